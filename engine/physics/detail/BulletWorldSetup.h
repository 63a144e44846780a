#pragma once
// The Bullet world with the engine's settings, shared by the physics world and its raw twin in the
// benchmark, so that both step the same simulation.

#include <btBulletDynamicsCommon.h>

namespace qx::detail {

inline constexpr float kGravity = -9.81f;
inline constexpr float kFriction = 0.6f;
// Below these speeds for kSleepDelay seconds an island goes to sleep.
inline constexpr float kLinearSleepSpeed = 0.15f;
inline constexpr float kAngularSleepSpeed = 0.2f;
inline constexpr float kSleepDelay = 0.5f;

struct BulletWorldSetup {
  BulletWorldSetup();
  BulletWorldSetup(const BulletWorldSetup&) = delete;
  BulletWorldSetup& operator=(const BulletWorldSetup&) = delete;

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

// Friction, sleep speeds and the like of every body.
void ApplyBodyDefaults(btRigidBody& body);

// Continuous collision for a body whose shape holds a sphere of `innerRadius` (0 switches it off).
void SetContinuous(btRigidBody& body, float innerRadius);

}  // namespace qx::detail
