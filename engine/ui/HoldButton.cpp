/*
 * Turns pointer events into a single hold. OnPointerDown opens it, Update reports it, and each way
 * of ending it goes through EndHold, which does nothing when no hold is open.
 */
#include "engine/ui/HoldButton.h"

#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/detail/SelectableFields.h"

namespace qx {

QX_REGISTER_COMPONENT(HoldButton) {
  detail::DescribeSelectable(type);
  type.Field("onPointerDown", &HoldButton::onPointerDown)
      .Field("onHold", &HoldButton::onHold)
      .Field("onPointerUp", &HoldButton::onPointerUp);
}

void HoldButton::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  // A second press during a hold is ignored, so each onPointerDown is matched by one onPointerUp.
  if (eventData.button != 0 || !IsInteractable() || held_) return;
  held_ = true;
  releaseAfterHold_ = false;
  pressFrame_ = Time::frameCount();
  onPointerDown.Invoke();
}

void HoldButton::OnPointerUp(PointerEventData& eventData) {
  Selectable::OnPointerUp(eventData);
  if (eventData.button != 0 || !held_) return;
  if (pressFrame_ == Time::frameCount()) {
    releaseAfterHold_ = true;
  } else {
    EndHold();
  }
}

void HoldButton::Update() {
  if (held_) onHold.Invoke();
}

void HoldButton::LateUpdate() {
  if (releaseAfterHold_) EndHold();
}

void HoldButton::OnDisable() {
  EndHold();
  Selectable::OnDisable();
}

void HoldButton::EndHold() {
  if (!held_) return;
  // The state is cleared before the event fires, so a listener that disables the button comes back
  // here and returns at once.
  held_ = false;
  releaseAfterHold_ = false;
  onPointerUp.Invoke();
}

}  // namespace qx
