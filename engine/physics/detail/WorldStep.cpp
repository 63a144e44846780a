/*
 * Advances the physics world by one step and carries state between Bullet and the engine's
 * objects. Step fixes the order: queued forces become velocity changes, Bullet simulates, bodies
 * live at the start are stamped, final poses go to the transforms, and contacts are collected and
 * dispatched last. The methods meet in the BodyRecord, which Bullet bodies carry as their user
 * pointer.
 */
#include "engine/physics/detail/WorldImpl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SafeNormalize.h"
#include "engine/physics/detail/BulletConvert.h"

namespace qx::detail {

void WorldImpl::Step(float seconds) {
  Sync();
  ApplyPendingForces();
  setup_.dispatcher.refreshed.clear();
  setup_.world.ForgetLiveBodies();
  ++steps_;
  // With zero substeps allowed, Bullet simulates exactly the given time in one go, with no
  // leftover time carried over and no interpolation.
  setup_.world.stepSimulation(seconds, 0, seconds);
  // Bullet leaves the bounds where the step began; a query needs them where it ended.
  boundsLag_ = true;
  NoteLiveBodies();
  WriteBack();
  contacts_.Collect(*this, setup_.dispatcher.refreshed, setup_.world.predictiveManifolds());
  contacts_.Dispatch();
}

void WorldImpl::ApplyPendingForces() {
  // A body not yet in the world keeps its forces for the step that finds it there.
  size_t kept = 0;
  for (BodyRecord* record : forced_) {
    if (record->rigidbody && !record->inWorld) {
      // Compacts in place, as kept never passes the read position: of A, B, C with only B in the
      // world, A and C move to the front and the resize leaves two.
      forced_[kept++] = record;
      continue;
    }
    record->forceQueued = false;
    if (!record->rigidbody) continue;
    Rigidbody& rigidbody = *record->rigidbody;
    btRigidBody& body = *record->body;
    // An impulse of 10 on mass 2 with a velocity change of 1 adds 6.
    const glm::vec3 change = rigidbody.pendingImpulse_ / rigidbody.mass() + rigidbody.pendingVelocityChange_;
    // Cleared for every kind of body, so a push on a non-dynamic one is dropped rather than saved
    // up.
    rigidbody.pendingImpulse_ = glm::vec3(0.0f);
    rigidbody.pendingVelocityChange_ = glm::vec3(0.0f);
    if (record->kind == BodyKind::Dynamic && change != glm::vec3(0.0f)) {
      body.setLinearVelocity(body.getLinearVelocity() + ToBt(change));
      // A sleeping body would ignore its new velocity.
      body.activate(true);
    }
  }
  forced_.resize(kept);
}

void WorldImpl::NoteLiveBodies() {
  for (const EngineDynamicsWorld::LiveBody& live : setup_.world.liveAtStart()) {
    // The tag must match before the user pointer may be cast to a BodyRecord.
    if (live.body->getUserIndex() != kBodyTag) continue;
    auto& record = *static_cast<BodyRecord*>(live.body->getUserPointer());
    record.liveStep = steps_;
    record.stepVelocity = record.kind == BodyKind::Dynamic ? ToGlm(live.velocity) : glm::vec3(0.0f);
    for (const ColliderRecord* solid : record.solids) contacts_.LookAgain(solid->order);
  }
}

void WorldImpl::WriteBack() {
  writtenBack_.clear();
  for (btRigidBody* body : setup_.world.activeAtEnd()) {
    if (body->getUserIndex() != kBodyTag) continue;
    auto* record = static_cast<BodyRecord*>(body->getUserPointer());
    if (record->rigidbody && record->inWorld && record->kind == BodyKind::Dynamic)
      writtenBack_.push_back(record);
  }
  // Bullet keeps its bodies in the order they last joined; a parent body goes before its children.
  std::sort(writtenBack_.begin(), writtenBack_.end(),
            [](const BodyRecord* a, const BodyRecord* b) { return a->order < b->order; });
  for (BodyRecord* record : writtenBack_) {
    // The body's pose is the object's pose times bodyFromObject, so the inverse takes that offset
    // off again.
    const btTransform objectPose = record->body->getWorldTransform() * record->bodyFromObject.inverse();
    const glm::vec3 position = ToGlm(objectPose.getOrigin());
    const glm::quat rotation = ToGlm(objectPose.getRotation());
    Transform& transform = record->rigidbody->transform();
    if (!IsFinite(position) || !std::isfinite(rotation.w)) {
      const HandleId id = transform.handle();
      Log::Once(LogLevel::Error,
                "physics:lost-pose:" + std::to_string(id.index) + ":" + std::to_string(id.generation),
                "physics: the body of \"" + transform.name() + "\" lost its pose; it is not written back");
      continue;
    }
    transform.SetWorldPoseSilently(position, rotation);
    record->setPosition = position;
    record->setRotation = rotation;
    if (transform.childCount() > 0) carriedSilently_ = true;
  }
}

}  // namespace qx::detail
