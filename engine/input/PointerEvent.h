#pragma once
// One raw pointer event, as the window (or a script) hands it to the input system. Mouse and touch both
// arrive as these; the input system folds them into one pointer.

#include <cstdint>

#include <glm/vec2.hpp>

namespace qx {

enum class PointerAction {
  Move,
  Down,
  Up,
  Cancel,  // every held button lets go (focus lost, touch cancelled)
  Back,    // the device's back button: Esc on a keyboard; position and button are unused
};

enum class PointerDevice { Mouse, Touch };

// Button 0 is the primary button: the left mouse button, or the first finger on a touch screen.
inline constexpr int kPointerButtonCount = 3;

struct PointerEvent {
  PointerAction action = PointerAction::Move;
  // Screen pixels with the origin at the bottom-left corner and y pointing up.
  glm::vec2 position{0.0f};
  int button = 0;  // 0 primary, 1 secondary (right), 2 middle; touch is always 0
  PointerDevice device = PointerDevice::Mouse;
  int64_t finger = 0;  // which finger, for touch events
};

}  // namespace qx
