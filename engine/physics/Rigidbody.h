#pragma once
// A body simulated by the physics world. Its shape is the solid colliders on its object and on the
// descendants that have no Rigidbody of their own; with none it still falls, touching nothing.
//
// Units: kilograms, metres, seconds; velocities in world space (angular in radians per second).
// Forces of every mode are gathered and applied at the start of the next fixed step, with the mass the
// body has then; a body on an inactive object takes none. Moving the object's transform (or an
// ancestor's) teleports the body and keeps its velocity. Writing a velocity or adding a force wakes the
// body; a sleeping body reports exactly zero velocities. A kinematic body is moved only by its transform
// and reports zero velocities.

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace qx {

template <class T>
class ComponentTypeBuilder;
class PhysicsWorld;

namespace detail {
struct BodyRecord;
class WorldImpl;
}  // namespace detail

enum class ForceMode {
  Force = 0,           // N, acting for one fixed step: impulse = force x 0.02 s
  Impulse = 1,         // N s
  VelocityChange = 2,  // m/s, whatever the mass
  Acceleration = 5,    // m/s^2, acting for one fixed step, whatever the mass
};

enum class CollisionDetectionMode {
  Discrete = 0,
  // The continuous modes all sweep the body between steps, so a fast body cannot pass a thin one.
  Continuous = 1,
  ContinuousDynamic = 2,
  ContinuousSpeculative = 3,
};

class Rigidbody final : public Component {
 public:
  // Masses below this (zero, negative) are raised to it: a body always has inertia, and zero is not
  // a way to make a body static (use isKinematic, or no Rigidbody at all).
  static constexpr float kMinMass = 1e-3f;

  ~Rigidbody() override;

  float mass() const;
  void SetMass(float mass);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool useGravity);
  // Becoming kinematic drops the body's velocities.
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool kinematic);
  // Linear damping: each fixed step the velocity is divided by (1 + drag x 0.02).
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  CollisionDetectionMode collisionDetectionMode() const { return collisionDetectionMode_; }
  void SetCollisionDetectionMode(CollisionDetectionMode mode);

  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& velocity);
  glm::vec3 angularVelocity() const;
  void SetAngularVelocity(const glm::vec3& velocity);
  // The world point the body turns about.
  glm::vec3 worldCenterOfMass() const;

  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  // A push away from `position` (upwardsModifier metres below it for the direction only), of strength
  // `force` at the position falling linearly to zero at `radius` from the body's centre of mass; no push
  // beyond it. A radius of zero or less pushes with full strength at any distance. A body at the
  // position itself gets no push.
  void AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);

  // Puts the body to sleep at once: velocities become zero and gathered forces are dropped. Touching
  // an awake body, a force or a velocity write wakes it.
  void Sleep();
  bool IsSleeping() const;
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;

  static void DescribeFields(ComponentTypeBuilder<Rigidbody>& type);

 private:
  friend class detail::WorldImpl;

  void Detach();

  float mass_ = 1.0f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  CollisionDetectionMode collisionDetectionMode_ = CollisionDetectionMode::Discrete;

  // Held here while the world has no body for it (not yet built, or its object is inactive).
  glm::vec3 velocity_{0.0f};
  glm::vec3 angularVelocity_{0.0f};
  bool sleeping_ = false;
  // Gathered until the next step: mass-scaled impulse (N s) and mass-free velocity change (m/s).
  glm::vec3 pendingImpulse_{0.0f};
  glm::vec3 pendingVelocityChange_{0.0f};
  uint32_t settingsVersion_ = 0;

  PhysicsWorld* world_ = nullptr;
  detail::BodyRecord* record_ = nullptr;
};

}  // namespace qx
