/*
 * Turns a built-in mesh's name into a collision shape, choosing an exact box or sphere where one
 * fits and a convex hull otherwise. The name is resolved each time DescribeShape runs, so SetMesh
 * accepts any string, and a bad one shows up only then, as a warning and a description left at its
 * defaults.
 */
#include "engine/physics/MeshCollider.h"

#include <set>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"

namespace qx {
namespace {

// A bad name in a template would otherwise be reported for every instance of it.
void WarnOnce(const std::string& mesh) {
  static std::set<std::string> reported;
  // insert reports false in second for a name already in the set, which all mesh colliders share.
  if (!reported.insert(mesh).second) return;
  Log::Warning(
      "MeshCollider: mesh \"" + mesh +
      "\" is not a convex built-in mesh (Cube, Sphere, Cylinder, Triangle, ETriangle); it has no shape");
}

}  // namespace

QX_REGISTER_COMPONENT(MeshCollider) { MeshCollider::DescribeFields(type); }

void MeshCollider::DescribeFields(ComponentTypeBuilder<MeshCollider>& type) {
  type.Field("isTrigger", static_cast<bool MeshCollider::*>(TriggerField()))
      .Field("mesh", &MeshCollider::mesh_)
      .Field("convex", &MeshCollider::convex_);
}

void MeshCollider::SetMesh(std::string mesh) {
  mesh_ = std::move(mesh);
  MarkShapeChanged();
}

detail::ShapeDesc MeshCollider::DescribeShape() const {
  detail::ShapeDesc shape;
  const auto type = PrimitiveTypeFromName(mesh_);
  if (!type || *type == PrimitiveType::Quad) {
    WarnOnce(mesh_);
    return shape;
  }
  switch (*type) {
    case PrimitiveType::Cube:
      shape.kind = detail::ShapeKind::Box;
      shape.size = glm::vec3(1.0f);
      break;
    case PrimitiveType::Sphere:
      shape.kind = detail::ShapeKind::Sphere;
      // Half of 1, so the sphere is as wide as the cube's edges are long.
      shape.radius = 0.5f;
      break;
    default:
      shape.kind = detail::ShapeKind::Hull;
      shape.hull = *type;
      break;
  }
  return shape;
}

}  // namespace qx
