#pragma once
// A built-in mesh drawn with a material at the object's transform. Renderers that share a material and
// a mesh are drawn together in one call.

#include <string>

#include "engine/render/Renderer.h"

namespace qx {

class MeshRenderer : public Renderer {
 public:
  // A built-in mesh by name: "Cube", "Sphere", "Cylinder", "Triangle" (right-angle prism), "ETriangle"
  // (equilateral prism) or "Quad" (see engine/geometry/PrimitiveMeshes.h).
  std::string mesh = "Cube";

  ~MeshRenderer() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace qx
