#pragma once
// A collider shaped like one of the built-in meshes (engine/geometry/PrimitiveMeshes.h), named by
// `mesh`: "Cube" and "Sphere" collide as exact boxes and spheres, "Cylinder", "Triangle" and "ETriangle"
// as the convex hull of their mesh. The centre of mass of a hull is the centre of its volume. Only
// convex shapes are simulated; a "Quad" or an unknown name has no shape (logged once per name).

#include <string>

#include "engine/physics/Collider.h"

namespace qx {

class MeshCollider final : public Collider {
 public:
  const std::string& mesh() const { return mesh_; }
  void SetMesh(std::string mesh);

  detail::ShapeDesc DescribeShape() const override;
  static void DescribeFields(ComponentTypeBuilder<MeshCollider>& type);

 private:
  std::string mesh_ = "Cube";
  bool convex_ = true;  // kept for files that say so; every mesh collider is convex
};

}  // namespace qx
