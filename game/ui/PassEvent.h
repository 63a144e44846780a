#pragma once
// The input area of a tutorial step: every pointer and drag notification it takes goes on, with the
// same event data, to the object it is bound to (the control the step points at), so the control
// works through the overlay.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"

namespace qx {

class PassEvent : public Component,
                  public IPointerClickHandler,
                  public IPointerDownHandler,
                  public IPointerUpHandler,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler {
 public:
  Ref<Object> boundObject;

  void Bind(Object* target) { boundObject = Ref<Object>(target); }

  void OnPointerClick(PointerEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
};

}  // namespace qx
