/*
 * Describes the button's fields for registration and turns clicks of pointer button 0 into
 * onClick, provided the control is interactable at that moment.
 */
#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"
#include "engine/ui/detail/SelectableFields.h"

namespace qx {

QX_REGISTER_COMPONENT(Button) {
  detail::DescribeSelectable(type);
  type.Field("onClick", &Button::onClick);
}

void Button::Press() {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button == 0) Press();
}

}  // namespace qx
