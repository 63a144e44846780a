/*
 * Computes the spotlight's two radii from canvas points, keeping no state between calls.
 */
#include "game/ui/SpotlightMath.h"

#include <algorithm>

namespace qx {

float SpotlightTargetRadius(const glm::vec2& bottomLeft, const glm::vec2& topRight) {
  // A 6 by 8 rectangle has diagonal 10, so radius 5.
  return glm::distance(bottomLeft, topRight) / 2.0f;
}

float SpotlightOpeningRadius(float current, const glm::vec2& center, const std::array<glm::vec2, 4>& canvasCorners) {
  float radius = current;
  for (const glm::vec2& corner : canvasCorners) radius = std::max(radius, glm::distance(corner, center));
  return radius;
}

}  // namespace qx
