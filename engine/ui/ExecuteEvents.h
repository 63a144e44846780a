#pragma once
// Delivering pointer notifications to objects. Execute calls every enabled component of an active
// object that takes the notification, in component order; ExecuteHierarchy goes up from an object to
// the first one that takes it. Both work from a snapshot, so a handler may add, remove or destroy
// components and objects.

#include <algorithm>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace qx {

class ExecuteEvents {
 public:
  template <class Handler>
  using Method = void (Handler::*)(PointerEventData&);

  template <class Handler>
  static bool CanHandle(const Object& object) {
    if (!object.activeInHierarchy() || object.IsDestroying()) return false;
    for (const auto& component : object.components()) {
      if (dynamic_cast<Handler*>(component.get()) && component->IsActiveAndEnabled()) return true;
    }
    return false;
  }

  // Whether any component took it.
  template <class Handler>
  static bool Execute(Object* object, PointerEventData& eventData, Method<Handler> method) {
    if (!object || !CanHandle<Handler>(*object)) return false;
    std::vector<Ref<Component>> targets;
    for (const auto& component : object->components()) {
      if (dynamic_cast<Handler*>(component.get())) targets.emplace_back(component.get());
    }
    bool handled = false;
    for (const Ref<Component>& target : targets) {
      Component* component = target.Get();
      if (!component || !component->IsActiveAndEnabled()) continue;
      (dynamic_cast<Handler*>(component)->*method)(eventData);
      handled = true;
    }
    return handled;
  }

  static Object* ParentOf(const Object& object) {
    Transform* parent = object.transform().parent();
    return parent ? &parent->object() : nullptr;
  }

  // The object itself or its nearest ancestor that takes the notification; null when none does.
  template <class Handler>
  static Object* GetEventHandler(Object* object) {
    for (Object* at = object; at; at = ParentOf(*at)) {
      if (CanHandle<Handler>(*at)) return at;
    }
    return nullptr;
  }

  // Delivers to GetEventHandler's object and returns it; null when no object took it.
  template <class Handler>
  static Object* ExecuteHierarchy(Object* object, PointerEventData& eventData, Method<Handler> method) {
    Object* handler = GetEventHandler<Handler>(object);
    if (handler) Execute<Handler>(handler, eventData, method);
    return handler;
  }

  // Passes a notification on to the first object under the pointer below `current` (skipping it and
  // its own parts) that takes it: an overlay can let a touch through to the control beneath. Hits above
  // `current` are left alone; when `current` is not under the pointer at all, every hit counts.
  template <class Handler>
  static Object* PassThrough(Object& current, PointerEventData& eventData, Method<Handler> method) {
    const auto isPartOfCurrent = [&](const RaycastResult& hit) {
      const Object* object = hit.object.Get();
      return object && object->transform().IsChildOf(current.transform());
    };
    auto from = std::find_if(eventData.hits.begin(), eventData.hits.end(), isPartOfCurrent);
    if (from == eventData.hits.end()) from = eventData.hits.begin();
    for (auto it = from; it != eventData.hits.end(); ++it) {
      Object* object = it->object.Get();
      if (!object || isPartOfCurrent(*it)) continue;
      Object* handler = GetEventHandler<Handler>(object);
      // The overlay's own ancestors lie under every point of it; they are not "beneath" it.
      if (!handler || current.transform().IsChildOf(handler->transform())) continue;
      Execute<Handler>(handler, eventData, method);
      return handler;
    }
    return nullptr;
  }
};

}  // namespace qx
