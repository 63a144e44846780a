#pragma once
// A control held down by the pointer (the fire control): onPointerDown when the press begins on it,
// onHold on every frame while it is held (from the frame of the press, in the Update step), and
// onPointerUp when the press ends, wherever the pointer then is. Disabling or deactivating it while held
// ends the hold with onPointerUp, so it is never left held. A tap that goes down and up within one frame
// still holds for that frame: its onPointerUp waits for the LateUpdate step, so every Update of that frame
// sees it held and a quick tap is never lost.

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace qx {

class HoldButton : public Selectable {
 public:
  UIEvent<> onPointerDown;
  UIEvent<> onHold;
  UIEvent<> onPointerUp;

  bool isHeld() const { return held_; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void EndHold();

  bool held_ = false;
  bool releaseAfterHold_ = false;
  int pressFrame_ = -1;
};

}  // namespace qx
