#pragma once
// A corner of a camera-facing quad (particles) or a glyph (world text), in world space.

#include <glm/glm.hpp>

#include "engine/core/Color.h"

namespace qx {

struct SpriteVertex {
  glm::vec3 position{0.0f};
  glm::vec2 uv{0.0f};
  Color color{1.0f};
};

}  // namespace qx
