#pragma once
// What a collider asks the physics world to build, in its object's local units (before scale).

#include <glm/glm.hpp>

#include "engine/geometry/PrimitiveMeshes.h"

namespace qx::detail {

enum class ShapeKind { None, Box, Sphere, Capsule, Hull };

struct ShapeDesc {
  ShapeKind kind = ShapeKind::None;
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};  // box edges
  float radius = 0.5f;   // sphere and capsule
  float height = 2.0f;   // capsule, end to end
  int axis = 1;          // capsule: 0 = X, 1 = Y, 2 = Z
  PrimitiveType hull = PrimitiveType::Cylinder;
};

}  // namespace qx::detail
