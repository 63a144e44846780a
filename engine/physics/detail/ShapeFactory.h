#pragma once
// Bullet shapes for a collider at a given lossy scale. Each collider gets two: the simulated shape (with
// Bullet's collision margin kept inside its surface) and an exact one without margin for the queries.

#include <memory>

#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>

#include "engine/physics/detail/ShapeDesc.h"

namespace qx::detail {

// Scale components smaller than this switch the shape off.
inline constexpr float kMinShapeScale = 1e-4f;

struct BuiltShape {
  std::unique_ptr<btCollisionShape> simulated;
  std::unique_ptr<btConvexShape> exact;
  // Where the shape's own frame sits in the collider object's frame (rotation of the object, world
  // units): the scaled centre, moved to the centre of volume for hulls.
  glm::vec3 offset{0.0f};
  float volume = 0.0f;
  float innerRadius = 0.0f;  // a sphere this large fits inside, for continuous collision

  // The kind and the figures at the scale the Bullet shapes were made at; a rescale works from these.
  ShapeKind kind = ShapeKind::None;
  glm::vec3 builtAt{1.0f};
  glm::vec3 builtOffset{0.0f};
  float builtVolume = 0.0f;
  float builtInnerRadius = 0.0f;

  explicit operator bool() const { return simulated != nullptr; }
};

// Empty when the scale is near zero or not finite, or the shape is degenerate.
BuiltShape BuildShape(const ShapeDesc& desc, const glm::vec3& lossyScale);

// Gives a built shape a new lossy scale in place (Bullet's local scaling), so that the body keeps its
// place in the world. False, with the shape unchanged, when it must be built again instead: capsules
// (their round ends do not scale per axis), a scale that mirrors an axis or switches the shape off.
bool RescaleShape(BuiltShape& shape, const glm::vec3& lossyScale);

}  // namespace qx::detail
