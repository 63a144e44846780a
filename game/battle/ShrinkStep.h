#pragma once
// The shrink of taken blocks and glass pieces: each frame the scale moves the fraction
// min(1, frame time x rate) of the way to zero.

#include <algorithm>
#include <cmath>
#include <optional>

#include <glm/glm.hpp>

namespace qx {

// None when the result is not a finite vector (the caller then leaves the scale alone).
inline std::optional<glm::vec3> ShrinkStep(const glm::vec3& scale, float deltaTime, float rate) {
  const float fraction = std::min(1.0f, deltaTime * rate);
  const glm::vec3 next = scale * (1.0f - fraction);
  if (!std::isfinite(next.x) || !std::isfinite(next.y) || !std::isfinite(next.z)) return std::nullopt;
  return next;
}

}  // namespace qx
