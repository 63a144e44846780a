/*
 * Generates the vertex and index arrays of the built-in shapes in code and measures the volume of
 * a triangle mesh. Each shape function feeds a MeshBuilder, which derives the winding from an
 * outward direction, so callers may list corners either way round. PrimitiveMesh builds the whole
 * set on its first call and afterwards only indexes it by enum value. The name lookups share
 * kNames with it, so the order of that table ties the parts together.
 */
#include "engine/geometry/PrimitiveMeshes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>

namespace qx {
namespace {

// 24 columns are 15 degrees each. The loops that place vertices run to 24 inclusive, which gives
// 25 columns where the last repeats the first at the seam.
constexpr int kRoundSegments = 24;  // around the sphere and the cylinder
constexpr int kSphereRings = 16;

class MeshBuilder {
 public:
  // Appends without looking for an equal vertex, which keeps the three arrays the same length and
  // lets faces that meet at an edge have separate normals. The normal may have any length except
  // zero, which would normalize to NaN.
  uint32_t AddVertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv) {
    mesh_.positions.push_back(position);
    mesh_.normals.push_back(glm::normalize(normal));
    mesh_.uvs.push_back(uv);
    return static_cast<uint32_t>(mesh_.positions.size() - 1);
  }

  // Winds the triangle so that it faces `outward`; degenerate triangles (sphere poles) are dropped.
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c, const glm::vec3& outward) {
    const glm::vec3& pa = mesh_.positions[a];
    const glm::vec3 turn = glm::cross(mesh_.positions[b] - pa, mesh_.positions[c] - pa);
    // The cross product is twice the triangle's area long, so this compares a squared length. An
    // exact zero test would miss the poles, where the float cosine of pi/2 is tiny but not zero.
    if (glm::dot(turn, turn) < 1e-14f) return;
    // Exchanging two corners negates the cross product, which turns the face to the other side.
    if (glm::dot(turn, outward) < 0.0f) std::swap(b, c);
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
  }

  // A flat convex face given by its corners in order around it; its uvs are the corners projected onto
  // the face and stretched to [0, 1].
  void AddFlatFace(const std::vector<glm::vec3>& corners, const glm::vec3& normal) {
    const glm::vec3 n = glm::normalize(normal);
    // A helper nearly parallel to the normal would make the cross product vanish, so steep faces
    // use +Z instead of +Y. For n = (0, 0, -1) the helper is +Y, the tangent comes out as +X and
    // the bitangent as +Y.
    const glm::vec3 helper = std::abs(n.y) > 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // Seen from outside, looking along -n: u runs to the viewer's right, v up.
    const glm::vec3 tangent = glm::normalize(glm::cross(helper, -n));
    const glm::vec3 bitangent = glm::cross(-n, tangent);
    glm::vec2 low(1e9f);
    glm::vec2 high(-1e9f);
    std::vector<glm::vec2> projected;
    for (const glm::vec3& corner : corners) {
      projected.emplace_back(glm::dot(corner, tangent), glm::dot(corner, bitangent));
      low = glm::min(low, projected.back());
      high = glm::max(high, projected.back());
    }
    // The floor avoids a division by zero when all corners coincide along one axis.
    const glm::vec2 span = glm::max(high - low, glm::vec2(1e-6f));
    std::vector<uint32_t> ids;
    for (size_t i = 0; i < corners.size(); ++i)
      ids.push_back(AddVertex(corners[i], n, (projected[i] - low) / span));
    // A fan around the first corner, valid only because the face is convex. N corners give N - 2
    // triangles, so a 24-corner cap gives 22.
    for (size_t i = 1; i + 1 < ids.size(); ++i) AddTriangle(ids[0], ids[i], ids[i + 1], n);
  }

  // Moves the mesh out, so it has to be the last call on a builder.
  MeshData Take() { return std::move(mesh_); }

 private:
  MeshData mesh_;
};

// Each of the six faces gets its own four corners, 24 vertices in all, so that normals stay flat
// across the edges.
MeshData BuildCube() {
  MeshBuilder builder;
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {-1.0f, 1.0f}) {
      glm::vec3 normal(0.0f);
      normal[axis] = side;
      // The two axes that span the face, taken cyclically: for axis 1 (Y) they are 2 (Z) and 0
      // (X).
      const int u = (axis + 1) % 3;
      const int v = (axis + 2) % 3;
      std::vector<glm::vec3> corners;
      // The signs walk around the square. Listing them row by row instead would cross the diagonal
      // and break the triangle fan.
      for (auto [su, sv] : std::array<std::pair<float, float>, 4>{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}}) {
        glm::vec3 corner = normal * 0.5f;
        corner[u] = 0.5f * su;
        corner[v] = 0.5f * sv;
        corners.push_back(corner);
      }
      builder.AddFlatFace(corners, normal);
    }
  }
  return builder.Take();
}

// Lays out 17 rows of 25 vertices and joins neighbouring rows with two triangles per cell. Of the
// 768 triangles, the 48 collapsed ones at the poles are dropped by AddTriangle, which leaves 720.
MeshData BuildSphere() {
  MeshBuilder builder;
  std::vector<std::vector<uint32_t>> grid(kSphereRings + 1);
  for (int ring = 0; ring <= kSphereRings; ++ring) {
    // Runs from -pi/2 at ring 0 through the equator at ring 8 to +pi/2 at ring 16.
    const float latitude = glm::pi<float>() * (float(ring) / kSphereRings - 0.5f);
    for (int column = 0; column <= kRoundSegments; ++column) {
      const float longitude = glm::two_pi<float>() * float(column) / kRoundSegments;
      const glm::vec3 direction(std::cos(latitude) * std::cos(longitude), std::sin(latitude),
                                std::cos(latitude) * std::sin(longitude));
      const glm::vec2 uv(float(column) / kRoundSegments, float(ring) / kSphereRings);
      // The seam column is stored twice, with u = 0 and u = 1. Sharing one vertex there would
      // squeeze the whole texture backwards into the last cell.
      grid[ring].push_back(builder.AddVertex(direction * 0.5f, direction, uv));
    }
  }
  for (int ring = 0; ring < kSphereRings; ++ring) {
    for (int column = 0; column < kRoundSegments; ++column) {
      const uint32_t a = grid[ring][column], b = grid[ring][column + 1];
      const uint32_t c = grid[ring + 1][column + 1], d = grid[ring + 1][column];
      // The direction through the middle of the cell serves as the outward hint for both of its
      // triangles.
      const float midLatitude = glm::pi<float>() * ((ring + 0.5f) / kSphereRings - 0.5f);
      const float midLongitude = glm::two_pi<float>() * (column + 0.5f) / kRoundSegments;
      const glm::vec3 outward(std::cos(midLatitude) * std::cos(midLongitude), std::sin(midLatitude),
                              std::cos(midLatitude) * std::sin(midLongitude));
      builder.AddTriangle(a, b, c, outward);
      builder.AddTriangle(a, c, d, outward);
    }
  }
  return builder.Take();
}

// The wall shares vertices between neighbouring segments and has radial normals, so it shades
// smoothly. The caps add their own rim vertices through AddFlatFace, which keeps the edge sharp.
MeshData BuildCylinder() {
  MeshBuilder builder;
  std::vector<uint32_t> bottom;
  std::vector<uint32_t> top;
  for (int column = 0; column <= kRoundSegments; ++column) {
    const float angle = glm::two_pi<float>() * float(column) / kRoundSegments;
    const glm::vec3 radial(std::cos(angle), 0.0f, std::sin(angle));
    const float u = float(column) / kRoundSegments;
    bottom.push_back(builder.AddVertex(radial * 0.5f + glm::vec3(0, -0.5f, 0), radial, {u, 0.0f}));
    top.push_back(builder.AddVertex(radial * 0.5f + glm::vec3(0, 0.5f, 0), radial, {u, 1.0f}));
  }
  for (int column = 0; column < kRoundSegments; ++column) {
    const float angle = glm::two_pi<float>() * (column + 0.5f) / kRoundSegments;
    const glm::vec3 outward(std::cos(angle), 0.0f, std::sin(angle));
    builder.AddTriangle(bottom[column], bottom[column + 1], top[column + 1], outward);
    builder.AddTriangle(bottom[column], top[column + 1], top[column], outward);
  }
  for (float side : {-1.0f, 1.0f}) {
    std::vector<glm::vec3> rim;
    // Stops before the closing column, unlike the wall, because a cap needs each corner once and
    // has no texture seam.
    for (int column = 0; column < kRoundSegments; ++column) {
      const float angle = glm::two_pi<float>() * float(column) / kRoundSegments;
      rim.emplace_back(0.5f * std::cos(angle), 0.5f * side, 0.5f * std::sin(angle));
    }
    builder.AddFlatFace(rim, {0.0f, side, 0.0f});
  }
  return builder.Take();
}

// A prism of depth 1 along Z over a convex cross-section in the XY plane (corners in order around it).
MeshData BuildPrism(const std::vector<glm::vec2>& section) {
  MeshBuilder builder;
  glm::vec2 middle(0.0f);
  // The average of the corners lies inside a convex section, so it can tell the outer side of each
  // edge from the inner one.
  for (const glm::vec2& corner : section) middle += corner / float(section.size());
  for (size_t i = 0; i < section.size(); ++i) {
    const glm::vec2 a = section[i];
    const glm::vec2 b = section[(i + 1) % section.size()];
    // The edge turned by a right angle, flipped if it points towards the middle. From (-0.5, -0.5)
    // to (0.5, -0.5) it is (0, -1), which already points away from the right triangle's middle
    // (-1/6, -1/6) and is kept.
    glm::vec2 outward(b.y - a.y, a.x - b.x);
    if (glm::dot(outward, (a + b) * 0.5f - middle) < 0.0f) outward = -outward;
    builder.AddFlatFace({{a, -0.5f}, {b, -0.5f}, {b, 0.5f}, {a, 0.5f}}, {outward, 0.0f});
  }
  for (float side : {-1.0f, 1.0f}) {
    std::vector<glm::vec3> cap;
    for (const glm::vec2& corner : section) cap.emplace_back(corner, 0.5f * side);
    builder.AddFlatFace(cap, {0.0f, 0.0f, side});
  }
  return builder.Take();
}

// A single one-sided face in a plane through the origin, so ComputeMeshVolume gives zero for it.
MeshData BuildQuad() {
  MeshBuilder builder;
  builder.AddFlatFace({{-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}},
                      {0.0f, 0.0f, -1.0f});
  return builder.Take();
}

MeshData Build(PrimitiveType type) {
  // Half the height of an equilateral triangle with side 1, about 0.433, which centres the shape's
  // extent on y = 0.
  const float halfHeight = std::sqrt(3.0f) / 4.0f;
  switch (type) {
    case PrimitiveType::Cube:
      return BuildCube();
    case PrimitiveType::Sphere:
      return BuildSphere();
    case PrimitiveType::Cylinder:
      return BuildCylinder();
    case PrimitiveType::Triangle:
      return BuildPrism({{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}});
    case PrimitiveType::ETriangle:
      return BuildPrism({{-0.5f, -halfHeight}, {0.5f, -halfHeight}, {0.0f, halfHeight}});
    case PrimitiveType::Quad:
      return BuildQuad();
  }
  // Reached only for a value outside the enumerators; the result is an empty mesh.
  return {};
}

// Entries must stand in enumerator order, because PrimitiveTypeName uses the enum value as an
// index here. The table's size also sets the size of the mesh array, so a new shape needs an entry
// here and a case in Build.
constexpr std::array<std::pair<PrimitiveType, std::string_view>, 6> kNames{{
    {PrimitiveType::Cube, "Cube"},
    {PrimitiveType::Sphere, "Sphere"},
    {PrimitiveType::Cylinder, "Cylinder"},
    {PrimitiveType::Triangle, "Triangle"},
    {PrimitiveType::ETriangle, "ETriangle"},
    {PrimitiveType::Quad, "Quad"},
}};

// The size test comes first because this form of std::equal does not know where b ends. The casts
// are needed since std::tolower is undefined for negative char values.
bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

const MeshData& PrimitiveMesh(PrimitiveType type) {
  // A function-local static is initialised once even when several threads make the first call.
  // That call pays for all the shapes, whichever one was asked for.
  static const std::array<MeshData, kNames.size()> meshes = [] {
    std::array<MeshData, kNames.size()> built;
    for (const auto& [kind, name] : kNames) built[static_cast<size_t>(kind)] = Build(kind);
    return built;
  }();
  return meshes[static_cast<size_t>(type)];
}

// Ignores case but nothing else: "cube" matches, while "cub" or a name with a trailing space gives
// nullopt.
std::optional<PrimitiveType> PrimitiveTypeFromName(std::string_view name) {
  for (const auto& [kind, known] : kNames) {
    if (SameLetters(name, known)) return kind;
  }
  return std::nullopt;
}

std::string_view PrimitiveTypeName(PrimitiveType type) { return kNames[static_cast<size_t>(type)].second; }

// Triangles facing away from the origin add volume and those facing it subtract, so the origin
// need not lie inside a closed mesh. For the unit cube, each of the 12 triangles contributes 1/12,
// which sums to 1.
MeshVolume ComputeMeshVolume(const MeshData& mesh) {
  // Signed tetrahedra from the origin to each triangle: their sum is the enclosed volume.
  double volume = 0.0;
  glm::dvec3 moment(0.0);
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const glm::dvec3 a = mesh.positions[mesh.indices[i]];
    const glm::dvec3 b = mesh.positions[mesh.indices[i + 1]];
    const glm::dvec3 c = mesh.positions[mesh.indices[i + 2]];
    const double tetra = glm::dot(a, glm::cross(b, c)) / 6.0;
    volume += tetra;
    // A tetrahedron's centroid is the mean of its four corners, and the fourth is the origin,
    // hence the division by 4.
    moment += tetra * (a + b + c) / 4.0;
  }
  MeshVolume result;
  // Guards the division below; such a mesh reports zero volume and a centroid at the origin.
  if (std::abs(volume) < 1e-12) return result;
  result.volume = static_cast<float>(volume);
  result.centroid = glm::vec3(moment / volume);
  return result;
}

}  // namespace qx
