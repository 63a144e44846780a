#pragma once
// Hit testing: the graphics under a screen point, topmost first. A graphic is hit when it takes the
// pointer (raycastTarget), its rectangle holds the point, no mask above it clips the point away and the
// graphic itself lets the point count (a spotlight's hole does not). The topmost hit is the one drawn
// last: the canvas with the highest sortingOrder, and there the last graphic in draw order.

#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/PointerEventData.h"

namespace qx {

class Scene;

std::vector<RaycastResult> RaycastAll(const Scene& scene, const glm::vec2& screen);

}  // namespace qx
