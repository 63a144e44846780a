#pragma once
// The geometry of one UI graphic: triangles in the local space of its rectangle, with texture
// coordinates (v up) and vertex colours.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"

namespace qx {

struct UIVertex {
  glm::vec2 position{0.0f};
  glm::vec2 uv{0.0f};
  Color color{1.0f};
};

struct UIMesh {
  std::vector<UIVertex> vertices;
  std::vector<uint32_t> indices;  // three per triangle

  void Clear() {
    vertices.clear();
    indices.clear();
  }
  uint32_t AddVertex(const glm::vec2& position, const glm::vec2& uv, const Color& color) {
    vertices.push_back({position, uv, color});
    return static_cast<uint32_t>(vertices.size() - 1);
  }
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
  // Corners given lower-left first, counter-clockwise.
  void AddQuad(const glm::vec2& min, const glm::vec2& max, const glm::vec2& uvMin, const glm::vec2& uvMax,
               const Color& color) {
    const uint32_t a = AddVertex(min, uvMin, color);
    const uint32_t b = AddVertex({min.x, max.y}, {uvMin.x, uvMax.y}, color);
    const uint32_t c = AddVertex(max, uvMax, color);
    const uint32_t d = AddVertex({max.x, min.y}, {uvMax.x, uvMin.y}, color);
    AddTriangle(a, b, c);
    AddTriangle(c, d, a);
  }
  size_t triangleCount() const { return indices.size() / 3; }
};

}  // namespace qx
