#pragma once
// What a pointer event tells its handlers. Positions are screen pixels, origin bottom-left, y up.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"

namespace qx {

class Graphic;
class Object;

// A graphic under the pointer.
struct RaycastResult {
  Ref<Object> object;
  Ref<Graphic> graphic;
  int canvasOrder = 0;  // draw position of its canvas, back to front
  int drawOrder = 0;    // draw position within its canvas
  glm::vec2 screenPosition{0.0f};

  bool isValid() const { return object.IsAlive(); }
};

struct PointerEventData {
  int button = 0;
  glm::vec2 position{0.0f};
  // Movement since the last frame.
  glm::vec2 delta{0.0f};
  glm::vec2 pressPosition{0.0f};
  // Everything under the pointer this frame, topmost first.
  std::vector<RaycastResult> hits;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;

  // The object the pointer is over (the topmost hit), and it with its ancestors, innermost first.
  Ref<Object> pointerEnter;
  std::vector<Ref<Object>> hovered;
  // The object that took the press (a down or click handler), and the raw hit under the press.
  Ref<Object> pointerPress;
  Ref<Object> rawPointerPress;
  // The object that takes the drag.
  Ref<Object> pointerDrag;

  bool eligibleForClick = false;
  bool dragging = false;
  int clickCount = 0;
  double clickTime = 0.0;
  // A handler that took the event marks it, so others that share it can tell.
  bool used = false;

  void Use() { used = true; }
};

}  // namespace qx
