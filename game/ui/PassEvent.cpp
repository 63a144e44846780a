/*
 * Hands pointer and drag events received by a tutorial's input area to the bound object. Each
 * event type goes through the same search, which picks the receiver by the handler interface it
 * implements.
 */
#include "game/ui/PassEvent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Object.h"

namespace qx {

QX_REGISTER_COMPONENT(PassEvent) {}

namespace {

// The first enabled component of the bound object that takes this kind of notification.
template <class Handler>
void Forward(const Ref<Object>& bound, PointerEventData& eventData, void (Handler::*method)(PointerEventData&)) {
  // The reference is resolved for each event, so an object that is unbound or inactive by then
  // simply gets nothing.
  Object* target = bound.Get();
  if (!target || !target->activeInHierarchy()) return;
  for (const auto& component : target->components()) {
    // Casts across from the component to the interface, giving null if the component does not
    // implement it. A disabled handler is passed over and the search goes on.
    auto* handler = dynamic_cast<Handler*>(component.get());
    if (!handler || !component->IsActiveAndEnabled()) continue;
    (handler->*method)(eventData);
    // One receiver per event. Since each kind is searched for separately, a press and a drag can
    // reach different components of the same object.
    return;
  }
}

}  // namespace

void PassEvent::OnPointerClick(PointerEventData& e) { Forward(boundObject, e, &IPointerClickHandler::OnPointerClick); }
void PassEvent::OnPointerDown(PointerEventData& e) { Forward(boundObject, e, &IPointerDownHandler::OnPointerDown); }
void PassEvent::OnPointerUp(PointerEventData& e) { Forward(boundObject, e, &IPointerUpHandler::OnPointerUp); }
void PassEvent::OnBeginDrag(PointerEventData& e) { Forward(boundObject, e, &IBeginDragHandler::OnBeginDrag); }
void PassEvent::OnDrag(PointerEventData& e) { Forward(boundObject, e, &IDragHandler::OnDrag); }
void PassEvent::OnEndDrag(PointerEventData& e) { Forward(boundObject, e, &IEndDragHandler::OnEndDrag); }

}  // namespace qx
