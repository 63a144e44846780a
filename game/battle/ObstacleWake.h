#pragma once
// The level manager's look at its obstacles: Bullet can leave a block resting against another with a
// reported speed that never moves it; switching the body kinematic and back clears that.

#include <glm/glm.hpp>

namespace qx {

// Frames between two looks.
inline constexpr int kWakeCheckInterval = 15;

// Unmoved since the last look (squared distance below 1e-10) while the body reports a squared speed
// above 0.1.
inline bool IsStuck(const glm::vec3& recorded, const glm::vec3& current, const glm::vec3& velocity) {
  const glm::vec3 moved = current - recorded;
  return glm::dot(moved, moved) < 1e-10f && glm::dot(velocity, velocity) > 0.1f;
}

// Any motion at all: a resting body reports exactly zero.
inline bool IsMoving(const glm::vec3& velocity, const glm::vec3& angularVelocity) {
  return glm::dot(velocity, velocity) > 0.0f || glm::dot(angularVelocity, angularVelocity) > 0.0f;
}

}  // namespace qx
