#pragma once
// Turns the pointer's frames into UI notifications. Each frame, against the graphics under the pointer
// (topmost first, see GraphicRaycaster.h), in this order:
//   - enter and exit follow the topmost hit and its ancestors;
//   - a press goes to the nearest object up from the topmost hit that takes pointer-down (or, failing
//     that, click); the nearest that takes drags gets an initialize-potential-drag;
//   - once the pointer has moved pixelDragThreshold from the press, the drag object gets begin-drag,
//     then drag on every move; a pressed object that is not the drag object gets pointer-up and loses
//     its click;
//   - a release sends pointer-up to the pressed object, click when the pointer is still over it, and
//     end-drag to a dragging object. A press that ends without a release being seen (the source lost
//     it) gets the same, but no click.
// Targets are held by handle: one destroyed or deactivated midway simply gets nothing more.

#include <glm/glm.hpp>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerSource.h"

namespace qx {

class Object;
class Scene;

class EventSystem {
 public:
  float pixelDragThreshold = 10.0f;
  // Presses closer together than this (real time) on the same object count up clickCount.
  double multiClickSeconds = 0.3;

  void Process(Scene& scene, const PointerFrame& frame);
  // Forgets the press and the hover without notifying anyone (the scene is going away).
  void Reset();

  const PointerEventData& pointer() const { return data_; }
  // Whether the pointer was over a graphic that takes it in the last frame.
  bool IsPointerOverUI() const { return data_.pointerCurrentRaycast.isValid(); }

 private:
  void Press();
  void Release(bool mayClick);
  void UpdateHover();
  void UpdateDrag();

  PointerEventData data_;
  bool pressActive_ = false;
  Ref<Object> lastPress_;
};

}  // namespace qx
