#pragma once
// The blocks the electrostatic shells act on, and the velocity each shell gives them (the glass and TNT
// reaction is BlastReaction, ShellBlast.h). Every velocity replaces the block's own; a direction that
// cannot be had (a stopped shell, a block at the shell's centre) is the zero vector, so no NaN reaches
// the physics world.

#include <glm/glm.hpp>

#include "engine/physics/SafeNormalize.h"

namespace qx {

class Collider;
class Rigidbody;

// The rigid body of the collider's object when that object is tagged "Obstacles"; null otherwise. The
// ice shell pushes the same blocks.
Rigidbody* ObstacleBody(const Collider& collider);

// Along the shell's flight at `arcForce` m/s, whatever the block's mass.
inline glm::vec3 ArcVelocity(const glm::vec3& shellVelocity, float arcForce) {
  return SafeNormalize(shellVelocity) * arcForce;
}

// Toward the shell at `adsorptionForce` m/s.
inline glm::vec3 AdsorptionVelocity(const glm::vec3& blockPosition, const glm::vec3& shellPosition,
                                    float adsorptionForce) {
  return SafeNormalize(shellPosition - blockPosition) * adsorptionForce;
}

// Half the shell's velocity, same direction.
inline glm::vec3 DoubleVelocity(const glm::vec3& shellVelocity) { return 0.5f * shellVelocity; }

}  // namespace qx
