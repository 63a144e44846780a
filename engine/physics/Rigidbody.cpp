/*
 * Component side of a simulated body: it keeps the settings and passes motion to a Bullet body
 * once its record has one. Until then velocity_, angularVelocity_ and sleeping_ hold the state,
 * and the getters fall back on them. Changed settings raise settingsVersion_, while velocities and
 * sleep act on Bullet at once. Forces are summed in two pending totals and queued with the world,
 * so they count only while the body is enabled in one.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SafeNormalize.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/WorldImpl.h"

namespace qx {
namespace {

// Returns true so that callers can chain it after their own test with && and leave in one line.
// Infinity is refused along with NaN.
bool Refuse(const Rigidbody& body, const char* what) {
  Log::Warning(std::string("Rigidbody on \"") + body.name() + "\": " + what + " is not a number; ignored");
  return true;
}

}  // namespace

QX_REGISTER_COMPONENT(Rigidbody) { Rigidbody::DescribeFields(type); }

void Rigidbody::DescribeFields(ComponentTypeBuilder<Rigidbody>& type) {
  type.Field("mass", &Rigidbody::mass_)
      .Field("useGravity", &Rigidbody::useGravity_)
      .Field("isKinematic", &Rigidbody::isKinematic_)
      .Field("drag", &Rigidbody::drag_)
      .Field("angularDrag", &Rigidbody::angularDrag_)
      .Field("collisionDetectionMode", &Rigidbody::collisionDetectionMode_);
}

Rigidbody::~Rigidbody() { Detach(); }

void Rigidbody::OnEnable() {
  world_ = PhysicsWorld::Current();
  if (world_) world_->impl().Add(*this);
}

void Rigidbody::OnDisable() {
  Detach();
  // Pushes not yet applied are dropped, so that they do not strike when the body is enabled again.
  pendingImpulse_ = glm::vec3(0.0f);
  pendingVelocityChange_ = glm::vec3(0.0f);
}

void Rigidbody::Detach() {
  if (world_ && record_) world_->impl().Remove(*this);
  world_ = nullptr;
  record_ = nullptr;
}

float Rigidbody::mass() const {
  // A file may hold any number; the body always simulates with a usable one.
  return std::isfinite(mass_) && mass_ > kMinMass ? mass_ : kMinMass;
}

void Rigidbody::SetMass(float mass) {
  if (!std::isfinite(mass) && Refuse(*this, "the mass")) return;
  mass_ = mass < kMinMass ? kMinMass : mass;
  ++settingsVersion_;
}

void Rigidbody::SetUseGravity(bool useGravity) {
  if (useGravity_ == useGravity) return;
  useGravity_ = useGravity;
  ++settingsVersion_;
  WakeUp();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  ++settingsVersion_;
  if (kinematic) {
    // A kinematic body reports zero velocity and takes no forces, so leftovers are cleared here;
    // otherwise they could resurface when it turns dynamic again.
    velocity_ = angularVelocity_ = glm::vec3(0.0f);
    pendingImpulse_ = pendingVelocityChange_ = glm::vec3(0.0f);
    if (record_ && record_->body) {
      record_->body->setLinearVelocity(btVector3(0, 0, 0));
      record_->body->setAngularVelocity(btVector3(0, 0, 0));
    }
  } else {
    // isKinematic_ is already false here, which WakeUp needs in order to activate the Bullet body.
    WakeUp();
  }
}

void Rigidbody::SetDrag(float drag) {
  if (!std::isfinite(drag) && Refuse(*this, "the drag")) return;
  drag_ = drag < 0.0f ? 0.0f : drag;
  ++settingsVersion_;
}

void Rigidbody::SetAngularDrag(float drag) {
  if (!std::isfinite(drag) && Refuse(*this, "the angular drag")) return;
  angularDrag_ = drag < 0.0f ? 0.0f : drag;
  ++settingsVersion_;
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
  collisionDetectionMode_ = mode;
  ++settingsVersion_;
}

glm::vec3 Rigidbody::velocity() const {
  if (isKinematic_ || IsSleeping()) return glm::vec3(0.0f);
  if (record_ && record_->body) return detail::ToGlm(record_->body->getLinearVelocity());
  return velocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
  if (!IsFinite(velocity) && Refuse(*this, "the velocity")) return;
  if (isKinematic_) return;
  velocity_ = velocity;
  if (record_ && record_->body) record_->body->setLinearVelocity(detail::ToBt(velocity));
  // Even a zero velocity wakes the body. Left asleep, it would report zero from velocity()
  // whatever was set.
  WakeUp();
}

glm::vec3 Rigidbody::angularVelocity() const {
  if (isKinematic_ || IsSleeping()) return glm::vec3(0.0f);
  if (record_ && record_->body) return detail::ToGlm(record_->body->getAngularVelocity());
  return angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& velocity) {
  if (!IsFinite(velocity) && Refuse(*this, "the angular velocity")) return;
  if (isKinematic_) return;
  angularVelocity_ = velocity;
  if (record_ && record_->body) record_->body->setAngularVelocity(detail::ToBt(velocity));
  WakeUp();
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
  const glm::vec3 position = transform().position();
  if (!record_ || !record_->body) return position;
  // Bullet places a body's origin at its centre of mass, so the object's pose times bodyFromObject
  // has that centre as its origin. The pose comes from the transform and thus includes moves not
  // yet synced.
  const btTransform pose = detail::ToBt(position, transform().rotation()) * record_->bodyFromObject;
  return detail::ToGlm(pose.getOrigin());
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  if (!IsFinite(force) && Refuse(*this, "the force")) return;
  // Out of the world (inactive, disabled) a body takes no forces, as it would take no contacts.
  if (isKinematic_ || !world_) return;
  switch (mode) {
    case ForceMode::Force:
      // A force lasts one fixed step: 10 N over 0.02 s adds an impulse of 0.2 N s. Force and
      // Impulse share this total; the two modes that ignore mass go into the velocity total.
      pendingImpulse_ += force * Time::fixedDeltaTime;
      break;
    case ForceMode::Impulse:
      pendingImpulse_ += force;
      break;
    case ForceMode::VelocityChange:
      pendingVelocityChange_ += force;
      break;
    case ForceMode::Acceleration:
      pendingVelocityChange_ += force * Time::fixedDeltaTime;
      break;
  }
  if (record_) world_->impl().QueueForces(*record_);
  WakeUp();
}

void Rigidbody::AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
  if ((!std::isfinite(force) || !IsFinite(position) || !std::isfinite(radius) ||
       !std::isfinite(upwardsModifier)) &&
      Refuse(*this, "an explosion value")) {
    return;
  }
  const glm::vec3 center = worldCenterOfMass();
  const float distance = glm::length(center - position);
  if (radius > 0.0f && distance > radius) return;
  // Falls off linearly to zero at the radius; a radius of zero or less means full strength at any
  // distance.
  const float strength = radius > 0.0f ? force * (1.0f - distance / radius) : force;
  // Lowering the source tilts the push upward without affecting the falloff. With force 100,
  // radius 10, the blast at the origin, the centre at (3, 0, 0) and upwardsModifier 4, the
  // strength is 70 and the direction (3, 4, 0) / 5, giving (42, 56, 0).
  const glm::vec3 from = position - glm::vec3(0.0f, upwardsModifier, 0.0f);
  AddForce(SafeNormalize(center - from) * strength, mode);
}

void Rigidbody::Sleep() {
  if (isKinematic_) return;
  velocity_ = angularVelocity_ = glm::vec3(0.0f);
  pendingImpulse_ = pendingVelocityChange_ = glm::vec3(0.0f);
  sleeping_ = true;
  if (record_ && record_->body) {
    btRigidBody& body = *record_->body;
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    // Sets the state outright, where Bullet's setActivationState would leave a body with
    // deactivation disabled as it is.
    body.forceActivationState(ISLAND_SLEEPING);
  }
}

bool Rigidbody::IsSleeping() const {
  if (isKinematic_) return false;
  if (record_ && record_->body) return record_->body->getActivationState() == ISLAND_SLEEPING;
  return sleeping_;
}

void Rigidbody::WakeUp() {
  sleeping_ = false;
  // The true activates the body even if its Bullet flags still mark it static or kinematic.
  if (record_ && record_->body && !isKinematic_) record_->body->activate(true);
}

}  // namespace qx
