/*
 * Ties a collider's time in the physics world to its enabled state: OnEnable adds it to the
 * current world, while OnDisable and the destructor both go through Detach, which may run twice
 * because it clears its pointers.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/WorldImpl.h"

namespace qx {
namespace {
uint64_t nextCreationOrder = 1;
}

Collider::Collider() : creationOrder_(nextCreationOrder++) {}

Collider::~Collider() { Detach(); }

void Collider::SetIsTrigger(bool trigger) { isTrigger_ = trigger; }

Rigidbody* Collider::attachedRigidbody() const {
  // The walk starts at the collider's own object, so a body there wins over one on a parent;
  // disabled bodies are passed over.
  for (const Transform* at = &transform(); at; at = at->parent()) {
    for (const auto& component : at->object().components()) {
      auto* body = dynamic_cast<Rigidbody*>(component.get());
      if (body && body->IsActiveAndEnabled()) return body;
    }
  }
  return nullptr;
}

void Collider::OnEnable() {
  world_ = PhysicsWorld::Current();
  if (world_) world_->impl().Add(*this);
}

void Collider::OnDisable() { Detach(); }

void Collider::Detach() {
  if (world_ && record_) world_->impl().Remove(*this);
  world_ = nullptr;
  record_ = nullptr;
}

}  // namespace qx
