/*
 * Connects a component to its object, its scene's routines, its handle slot and the type registry.
 * SetEnabled shares the enableSent_ flag with the activation walks in Object, so OnEnable and
 * OnDisable alternate whichever side triggers them. Routines are filed under the component's
 * handle, which is also how they are stopped.
 */
#include "engine/core/Component.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"

namespace qx {

Component::Component() = default;

Component::~Component() { HandleTable::Release(handle_); }

Transform& Component::transform() const { return object_->transform(); }

const std::string& Component::name() const { return object_->name(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!object_ || object_->IsBuilding()) return;
  // The flag changes before the hook runs, so a SetEnabled or SetActive call made inside OnEnable
  // already finds it set and can send the matching OnDisable.
  if (enabled && awoken_ && object_->activeInHierarchy() && !enableSent_ && !destroying_) {
    enableSent_ = true;
    OnEnable();
  } else if (!enabled && enableSent_) {
    enableSent_ = false;
    OnDisable();
  }
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && !destroying_ && object_ && object_->activeInHierarchy() && !object_->IsBuilding();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!object_ || destroying_ || !object_->activeInHierarchy()) {
    // A host that is off or going cannot run anything; the routine never starts.
    return {};
  }
  return object_->scene().routines().Start(std::move(routine), handle_);
}

void Component::StopAllRoutines() {
  if (object_) object_->scene().routines().StopAllFor(handle_);
}

std::string Component::TypeName() const {
  const ComponentType* type = ComponentRegistry::FindByInstance(*this);
  return type ? type->name : std::string();
}

}  // namespace qx
