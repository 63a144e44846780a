/*
 * Checks the built-in meshes for layout, size, winding and volume. One parameterized test walks
 * each mesh twice, first over the vertices for bounds, normals and texture coordinates, then over
 * the triangles for winding. It then compares the computed volume and centroid with values known
 * from geometry. Separate tests cover how texture coordinates lie on front faces and how shape
 * names are parsed.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

#include "engine/geometry/PrimitiveMeshes.h"

namespace qx {
namespace {

struct MeshCase {
  PrimitiveType type;
  float volume;  // of the closed shapes; 0 for the quad
  glm::vec3 centroid;
};

class PrimitiveMeshTest : public ::testing::TestWithParam<MeshCase> {};

TEST_P(PrimitiveMeshTest, FitsTheUnitBoxAndWindsOutward) {
  const MeshData& mesh = PrimitiveMesh(GetParam().type);
  ASSERT_FALSE(mesh.indices.empty());
  // The index list is read in threes below, so a remainder would make the last triangle read past
  // its end.
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
  ASSERT_EQ(mesh.uvs.size(), mesh.positions.size());
  // Start far outside any mesh and the wrong way round, so the first vertex replaces both.
  glm::vec3 low(1e9f), high(-1e9f);
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    low = glm::min(low, mesh.positions[i]);
    high = glm::max(high, mesh.positions[i]);
    EXPECT_NEAR(glm::length(mesh.normals[i]), 1.0f, 1e-5f);
    EXPECT_GE(mesh.uvs[i].x, 0.0f);
    EXPECT_LE(mesh.uvs[i].x, 1.0f);
    EXPECT_GE(mesh.uvs[i].y, 0.0f);
    EXPECT_LE(mesh.uvs[i].y, 1.0f);
  }
  // Centred: the bounds are symmetric about the origin (a prism's depth and width span the unit).
  EXPECT_NEAR(low.x, -0.5f, 1e-5f);
  EXPECT_NEAR(high.x, 0.5f, 1e-5f);
  // Only symmetry is required in y, because not every shape is one unit high: the equilateral
  // prism reaches about 0.433 each way.
  EXPECT_NEAR(low.y, -high.y, 1e-5f);
  EXPECT_LE(high.y, 0.5f + 1e-5f);
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    ASSERT_LT(mesh.indices[i + 2], mesh.positions.size());
    const glm::vec3& a = mesh.positions[mesh.indices[i]];
    const glm::vec3& b = mesh.positions[mesh.indices[i + 1]];
    const glm::vec3& c = mesh.positions[mesh.indices[i + 2]];
    // The cross product points along the side from which the corners run counter-clockwise in
    // right-handed axes. Swapping two corners would flip it and make the dot product below
    // negative.
    const glm::vec3 face = glm::cross(b - a, c - a);
    // The winding agrees with the vertex normals, which point away from the inside.
    EXPECT_GT(glm::dot(face, mesh.normals[mesh.indices[i]]), 0.0f) << "triangle " << i / 3;
  }
  const MeshVolume volume = ComputeMeshVolume(mesh);
  // Allows 3 percent, as flat facets only approximate a sphere or cylinder. The floor of 0.01
  // keeps the quad, whose volume is 0, from having no tolerance at all: it gets 0.0003.
  EXPECT_NEAR(volume.volume, GetParam().volume, 0.03f * std::max(GetParam().volume, 0.01f));
  EXPECT_NEAR(volume.centroid.x, GetParam().centroid.x, 1e-4f);
  EXPECT_NEAR(volume.centroid.y, GetParam().centroid.y, 1e-4f);
  EXPECT_NEAR(volume.centroid.z, GetParam().centroid.z, 1e-4f);
}

// About 0.433, which is also the volume of a prism one unit deep.
const float kEquilateral = std::sqrt(3.0f) / 4.0f;  // the area of the unit triangle

// Sphere and cylinder have a radius of 0.5. The right triangle has its square corner at (-0.5,
// -0.5), and averaging its corners gives -1/6 in x and y. The equilateral one is centred by its
// bounds, so its centroid, a third of the height above the base, is at -0.433 + 0.289 = -0.144, or
// -sqrt(3)/12.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PrimitiveMeshTest,
    ::testing::Values(MeshCase{PrimitiveType::Cube, 1.0f, {0, 0, 0}},
                      MeshCase{PrimitiveType::Sphere, glm::pi<float>() / 6.0f, {0, 0, 0}},
                      MeshCase{PrimitiveType::Cylinder, glm::pi<float>() / 4.0f, {0, 0, 0}},
                      MeshCase{PrimitiveType::Triangle, 0.5f, {-1.0f / 6.0f, -1.0f / 6.0f, 0}},
                      MeshCase{PrimitiveType::ETriangle, kEquilateral, {0, -std::sqrt(3.0f) / 12.0f, 0}},
                      MeshCase{PrimitiveType::Quad, 0.0f, {0, 0, 0}}),
    [](const ::testing::TestParamInfo<MeshCase>& param) {
      return std::string(PrimitiveTypeName(param.param.type));
    });

TEST(PrimitiveMeshUvTest, FlatFacesReadUprightFromTheFront) {
  // The quad and the cube's front face look toward -Z, at a viewer who has +X to the right.
  for (PrimitiveType type : {PrimitiveType::Quad, PrimitiveType::Cube}) {
    const MeshData& mesh = PrimitiveMesh(type);
    int seen = 0;
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
      // Keeps only the front face; the cube's other five faces are not checked here.
      if (mesh.normals[i] != glm::vec3(0, 0, -1)) continue;
      const glm::vec3& p = mesh.positions[i];
      // The texture follows the position: the corner at x 0.5, y -0.5 must have (1, 0).
      EXPECT_EQ(mesh.uvs[i], glm::vec2(p.x > 0 ? 1.0f : 0.0f, p.y > 0 ? 1.0f : 0.0f))
          << PrimitiveTypeName(type);
      ++seen;
    }
    // Without this count, a mesh with no front-facing vertex would skip every check above and
    // pass. Four means one vertex for each corner.
    EXPECT_EQ(seen, 4) << PrimitiveTypeName(type);
  }
}

TEST(PrimitiveTypeNameTest, NamesReadInAnyCase) {
  EXPECT_EQ(PrimitiveTypeFromName("ETriangle"), PrimitiveType::ETriangle);
  EXPECT_EQ(PrimitiveTypeFromName("cylinder"), PrimitiveType::Cylinder);
  EXPECT_EQ(PrimitiveTypeFromName("CUBE"), PrimitiveType::Cube);
  // Unknown and empty names must give no type instead of falling back to some default shape.
  EXPECT_FALSE(PrimitiveTypeFromName("Capsule"));
  EXPECT_FALSE(PrimitiveTypeFromName(""));
  EXPECT_EQ(PrimitiveTypeName(PrimitiveType::Quad), "Quad");
}

}  // namespace
}  // namespace qx
