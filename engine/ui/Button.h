#pragma once
// A control that calls onClick when it is pressed and released under the pointer while interactable.

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace qx {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UIEvent<> onClick;

  // As a click would, when interactable.
  void Press();

  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace qx
