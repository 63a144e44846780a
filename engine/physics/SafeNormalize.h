#pragma once
// The one safe unit direction of the engine and the game: a vector too short (or not finite) to have a
// direction gives the zero vector, never NaN.

#include <cmath>

#include <glm/glm.hpp>

namespace qx {

// Vectors shorter than this have no direction.
inline constexpr float kMinDirectionLength = 1e-5f;

inline glm::vec3 SafeNormalize(const glm::vec3& vector) {
  const float lengthSquared = glm::dot(vector, vector);
  if (!std::isfinite(lengthSquared) || lengthSquared <= kMinDirectionLength * kMinDirectionLength) {
    return glm::vec3(0.0f);
  }
  return vector / std::sqrt(lengthSquared);
}

inline bool IsFinite(const glm::vec3& vector) {
  return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

}  // namespace qx
