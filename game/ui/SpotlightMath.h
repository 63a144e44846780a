#pragma once
// The numbers of the tutorial's spotlight, in canvas units: how wide it opens and where it closes to
// (the radius follows with SmoothDamp, engine/anim/SmoothDamp.h).

#include <array>

#include <glm/glm.hpp>

namespace qx {

// Half the diagonal of the target rectangle, from its bottom-left and top-right corners.
float SpotlightTargetRadius(const glm::vec2& bottomLeft, const glm::vec2& topRight);

// The opening radius: at least `current`, and far enough from `center` to reach every corner of the
// canvas, so the first frame leaves the whole screen uncovered.
float SpotlightOpeningRadius(float current, const glm::vec2& center, const std::array<glm::vec2, 4>& canvasCorners);

}  // namespace qx
