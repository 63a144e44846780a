#include "engine/physics/detail/BulletWorldSetup.h"

namespace qx::detail {

BulletWorldSetup::BulletWorldSetup() {
  // Bullet keeps the delay in a global; every world of the run uses the same value.
  gDeactivationTime = kSleepDelay;
  world.setGravity(btVector3(0.0f, kGravity, 0.0f));
  // Static objects only change when the engine moves them, and it updates their bounds itself then.
  world.setForceUpdateAllAabbs(false);
}

void ApplyBodyDefaults(btRigidBody& body) {
  body.setFriction(kFriction);
  body.setRestitution(0.0f);
  body.setSleepingThresholds(kLinearSleepSpeed, kAngularSleepSpeed);
}

void SetContinuous(btRigidBody& body, float innerRadius) {
  // Sweep only when a step moves the body farther than its own inner radius, with a sphere a little
  // smaller than that radius so that resting contacts do not stop it.
  body.setCcdMotionThreshold(innerRadius);
  body.setCcdSweptSphereRadius(0.9f * innerRadius);
}

}  // namespace qx::detail
