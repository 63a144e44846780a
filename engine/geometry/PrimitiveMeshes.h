#pragma once
// CPU data of the built-in shapes, shared by the renderer (which uploads it) and the physics (which builds
// convex hulls from it). Every shape fits the unit box [-0.5, 0.5]^3 centred on the origin:
//   Cube      edge 1
//   Sphere    radius 0.5 (latitude-longitude rings)
//   Cylinder  radius 0.5, height 1 along +Y
//   Triangle  right-angle prism: cross-section (-0.5,-0.5) (0.5,-0.5) (-0.5,0.5) in XY, depth 1 along Z
//   ETriangle equilateral prism: side 1, base on y = -sqrt(3)/4, apex (0, sqrt(3)/4), depth 1 along Z
//   Quad      1 x 1 in the XY plane, facing -Z
// Faces are flat-shaded where the shape has edges. For every triangle (a, b, c), cross(b - a, c - a)
// points out of the shape (clockwise seen from outside, in the engine's left-handed frame).

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace qx {

enum class PrimitiveType { Cube, Sphere, Cylinder, Triangle, ETriangle, Quad };

struct MeshData {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;  // unit length, one per position
  // In [0, 1], one per position. A flat face seen from outside has u to the right and v up (the top
  // and bottom faces have +X to the right); round surfaces run u around and v up.
  std::vector<glm::vec2> uvs;
  std::vector<uint32_t> indices;  // three per triangle
};

// Built once on first use; the reference stays valid for the whole run.
const MeshData& PrimitiveMesh(PrimitiveType type);

// "Cube", "Sphere", "Cylinder", "Triangle", "ETriangle", "Quad", in any letter case.
std::optional<PrimitiveType> PrimitiveTypeFromName(std::string_view name);
std::string_view PrimitiveTypeName(PrimitiveType type);

struct MeshVolume {
  float volume = 0.0f;
  glm::vec3 centroid{0.0f};
};
// Volume and centre of volume of a closed mesh with outward winding (zero volume for an open one).
MeshVolume ComputeMeshVolume(const MeshData& mesh);

}  // namespace qx
