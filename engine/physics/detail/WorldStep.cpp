#include "engine/physics/detail/WorldImpl.h"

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
  setup_.world.stepSimulation(seconds, 0, seconds);
  // Bullet leaves the bounds where the step began; a query needs them where it ended.
  boundsLag_ = true;
  WriteBack();
  contacts_.Collect(*this, setup_.dispatcher.refreshed, setup_.world.predictiveManifolds());
  contacts_.Dispatch();
}

void WorldImpl::ApplyPendingForces() {
  for (auto& record : bodies_) {
    record->liveInStep = false;
    if (!record->rigidbody || !record->inWorld) continue;
    Rigidbody& rigidbody = *record->rigidbody;
    btRigidBody& body = *record->body;
    const glm::vec3 change = rigidbody.pendingImpulse_ / rigidbody.mass() + rigidbody.pendingVelocityChange_;
    rigidbody.pendingImpulse_ = glm::vec3(0.0f);
    rigidbody.pendingVelocityChange_ = glm::vec3(0.0f);
    if (record->kind == BodyKind::Dynamic && change != glm::vec3(0.0f)) {
      body.setLinearVelocity(body.getLinearVelocity() + ToBt(change));
      body.activate(true);
    }
    record->stepVelocity =
        record->kind == BodyKind::Dynamic ? ToGlm(body.getLinearVelocity()) : glm::vec3(0.0f);
    record->liveInStep = body.isActive();
    if (record->liveInStep) {
      for (const ColliderRecord* solid : record->solids) contacts_.LookAgain(solid->order);
    }
  }
}

void WorldImpl::WriteBack() {
  for (auto& record : bodies_) {
    if (!record->rigidbody || !record->inWorld || record->kind != BodyKind::Dynamic ||
        !record->body->isActive()) {
      continue;
    }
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
