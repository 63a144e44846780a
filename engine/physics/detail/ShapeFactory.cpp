/*
 * Turns a shape description and a scale into a pair of Bullet shapes plus the offset, volume and
 * inner radius that the physics world needs. BuildShape rejects unusable input, hands over to one
 * builder per kind, then adds the scaled centre and stores the built figures. RescaleShape later
 * derives a new size from those stored figures rather than from the last rescale, so rounding does
 * not pile up over many calls. An empty result, with no simulated shape, means there is nothing to
 * collide with.
 */
#include "engine/physics/detail/ShapeFactory.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include <LinearMath/btConvexHullComputer.h>

#include <glm/gtc/constants.hpp>

#include "engine/physics/SafeNormalize.h"
#include "engine/physics/detail/BulletConvert.h"

namespace qx::detail {
namespace {

// In force from an inner radius of 0.2 upward, where a fifth of the radius reaches it; an inner
// radius of 0.1 gets a margin of 0.02 instead.
constexpr float kPreferredMargin = 0.04f;

// Bullet's margin must stay well inside small shapes.
float MarginFor(float innerRadius) { return std::min(kPreferredMargin, 0.2f * innerRadius); }

// A mirrored scale gives the same box, as only absolute half extents are used. Bullet's box takes
// its margin out of the inside, so both shapes have the same outer size.
BuiltShape BuildBox(const ShapeDesc& desc, const glm::vec3& scale) {
  const glm::vec3 half = 0.5f * glm::abs(desc.size * scale);
  const float inner = std::min({half.x, half.y, half.z});
  // Written as a negated comparison so that a value that is not a number is refused along with
  // zero.
  if (!(inner > 0.0f)) return {};
  BuiltShape built;
  auto simulated = std::make_unique<btBoxShape>(ToBt(half));
  simulated->setMargin(MarginFor(inner));
  auto exact = std::make_unique<btBoxShape>(ToBt(half));
  exact->setMargin(0.0f);
  built.simulated = std::move(simulated);
  built.exact = std::move(exact);
  built.volume = 8.0f * half.x * half.y * half.z;
  built.innerRadius = inner;
  return built;
}

// The largest axis decides: radius 0.5 at scale (1, 2, 3) gives a sphere of radius 1.5.
BuiltShape BuildSphere(const ShapeDesc& desc, const glm::vec3& scale) {
  const glm::vec3 size = glm::abs(scale);
  const float radius = std::abs(desc.radius) * std::max({size.x, size.y, size.z});
  if (!(radius > 0.0f)) return {};
  BuiltShape built;
  built.simulated = std::make_unique<btSphereShape>(radius);
  built.exact = std::make_unique<btSphereShape>(radius);
  built.volume = 4.0f / 3.0f * glm::pi<float>() * radius * radius * radius;
  built.innerRadius = radius;
  return built;
}

std::unique_ptr<btConvexShape> MakeCapsule(int axis, float radius, float cylinder) {
  if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
  if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
  return std::make_unique<btCapsuleShape>(radius, cylinder);
}

// The length follows the scale of the capsule's own axis, the radius the larger of the other two.
// With axis 1, radius 0.5, height 2 and scale (1, 2, 1), the radius stays 0.5, the height becomes
// 4 and the straight part 3. A height below twice the radius leaves a plain ball. The axis must be
// 0, 1 or 2, since it indexes the scale.
BuiltShape BuildCapsule(const ShapeDesc& desc, const glm::vec3& scale) {
  const glm::vec3 size = glm::abs(scale);
  const int axis = desc.axis;
  const float across = std::max(size[(axis + 1) % 3], size[(axis + 2) % 3]);
  const float radius = std::abs(desc.radius) * across;
  const float height = std::abs(desc.height) * size[axis];
  if (!(radius > 0.0f)) return {};
  // Our height runs end to end; Bullet's counts only the straight part between the round ends.
  const float cylinder = std::max(0.0f, height - 2.0f * radius);
  BuiltShape built;
  built.simulated = MakeCapsule(axis, radius, cylinder);
  built.exact = MakeCapsule(axis, radius, cylinder);
  built.volume = glm::pi<float>() * radius * radius * (cylinder + 4.0f / 3.0f * radius);
  built.innerRadius = radius;
  return built;
}

BuiltShape BuildHull(const ShapeDesc& desc, const glm::vec3& scale) {
  const MeshData& mesh = PrimitiveMesh(desc.hull);
  const MeshVolume shapeVolume = ComputeMeshVolume(mesh);
  const glm::vec3 centroid = shapeVolume.centroid * scale;
  // Flat-shaded meshes repeat each corner once per face; the hull needs each point once.
  std::map<std::tuple<float, float, float>, glm::vec3> unique;
  for (const glm::vec3& position : mesh.positions) {
    // Points are taken relative to the centre of volume, so the shape's origin is its centre of
    // mass; the centroid goes back into the offset below.
    const glm::vec3 point = position * scale - centroid;
    unique.emplace(std::make_tuple(point.x, point.y, point.z), point);
  }
  std::vector<float> coordinates;
  glm::vec3 low(1e30f);
  glm::vec3 high(-1e30f);
  for (const auto& [key, point] : unique) {
    coordinates.insert(coordinates.end(), {point.x, point.y, point.z});
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  const glm::vec3 extent = high - low;
  // Half of the smallest half extent, a cautious figure for hulls that narrow: extents of (1, 2,
  // 1) give 0.25.
  const float inner = 0.25f * std::min({extent.x, extent.y, extent.z});
  if (!(inner > 0.0f)) return {};

  // The simulated hull is shrunk by its margin so that hull plus margin is the mesh again.
  btConvexHullComputer shrunk;
  // The result is the distance the faces really moved, which Bullet may clamp below the one asked
  // for, so the margin is set from it and not from MarginFor.
  const float margin = shrunk.compute(coordinates.data(), sizeof(float) * 3, static_cast<int>(unique.size()),
                                      MarginFor(inner), 0.25f);
  // Fewer than four corners enclose no volume.
  if (shrunk.vertices.size() < 4) return {};
  auto simulated = std::make_unique<btConvexHullShape>();
  // The false puts off the bounds, which are then computed once for all points.
  for (int i = 0; i < shrunk.vertices.size(); ++i) simulated->addPoint(shrunk.vertices[i], false);
  simulated->recalcLocalAabb();
  simulated->setMargin(std::max(0.0f, margin));

  auto exact = std::make_unique<btConvexHullShape>();
  for (const auto& [key, point] : unique) exact->addPoint(ToBt(point), false);
  exact->recalcLocalAabb();
  exact->setMargin(0.0f);

  BuiltShape built;
  built.simulated = std::move(simulated);
  built.exact = std::move(exact);
  built.offset = centroid;
  built.volume = std::abs(shapeVolume.volume * scale.x * scale.y * scale.z);
  built.innerRadius = inner;
  return built;
}

}  // namespace

BuiltShape BuildShape(const ShapeDesc& desc, const glm::vec3& lossyScale) {
  if (!IsFinite(lossyScale) || !IsFinite(desc.center) || !IsFinite(desc.size) ||
      !std::isfinite(desc.radius) || !std::isfinite(desc.height)) {
    return {};
  }
  if (std::min({std::abs(lossyScale.x), std::abs(lossyScale.y), std::abs(lossyScale.z)}) < kMinShapeScale) {
    return {};
  }
  BuiltShape built;
  switch (desc.kind) {
    case ShapeKind::None:
      return {};
    case ShapeKind::Box:
      built = BuildBox(desc, lossyScale);
      break;
    case ShapeKind::Sphere:
      built = BuildSphere(desc, lossyScale);
      break;
    case ShapeKind::Capsule:
      built = BuildCapsule(desc, lossyScale);
      break;
    case ShapeKind::Hull:
      built = BuildHull(desc, lossyScale);
      break;
  }
  // Added rather than assigned, because a hull already carries its centroid here.
  if (built) built.offset += desc.center * lossyScale;
  built.kind = desc.kind;
  built.builtAt = lossyScale;
  built.builtOffset = built.offset;
  built.builtVolume = built.volume;
  built.builtInnerRadius = built.innerRadius;
  return built;
}

// Every refusal comes before the first change to a Bullet shape, so a false answer leaves the
// shape usable as it was.
bool RescaleShape(BuiltShape& shape, const glm::vec3& lossyScale) {
  if (!shape || !IsFinite(lossyScale)) return false;
  const glm::vec3 size = glm::abs(lossyScale);
  if (std::min({size.x, size.y, size.z}) < kMinShapeScale) return false;
  if (shape.kind != ShapeKind::Box && shape.kind != ShapeKind::Sphere && shape.kind != ShapeKind::Hull)
    return false;
  for (int axis = 0; axis < 3; ++axis) {
    // With equal signs on each axis every ratio below is positive. The divisor is never zero, as
    // BuildShape makes no shape below the smallest scale.
    if ((lossyScale[axis] < 0.0f) != (shape.builtAt[axis] < 0.0f)) return false;
  }
  glm::vec3 ratio = lossyScale / shape.builtAt;
  // A sphere stays round: its radius follows the largest axis.
  if (shape.kind == ShapeKind::Sphere) {
    const glm::vec3 built = glm::abs(shape.builtAt);
    // One ratio for all three axes: a sphere built at (1, 1, 1) and now at (1, 3, 2) gets 3.
    ratio = glm::vec3(std::max({size.x, size.y, size.z}) / std::max({built.x, built.y, built.z}));
  }
  const float smallest = std::min({ratio.x, ratio.y, ratio.z});
  shape.simulated->setLocalScaling(ToBt(ratio));
  shape.exact->setLocalScaling(ToBt(ratio));
  shape.offset = shape.builtOffset * ratio;
  shape.volume = shape.builtVolume * ratio.x * ratio.y * ratio.z;
  // The axis that shrank most limits the ball that still fits: ratios of (1, 0.5, 2) halve the
  // inner radius.
  shape.innerRadius = shape.builtInnerRadius * smallest;
  // The margin stays well inside a shape that shrank (a sphere's margin is its radius already).
  if (shape.kind == ShapeKind::Box) shape.simulated->setMargin(MarginFor(shape.innerRadius));
  if (shape.kind == ShapeKind::Hull) {
    shape.simulated->setMargin(std::min(shape.simulated->getMargin(), MarginFor(shape.innerRadius)));
  }
  return true;
}

}  // namespace qx::detail
