#pragma once
// An axis-aligned rectangle: its lower-left corner and its size, y up.

#include <algorithm>

#include <glm/glm.hpp>

namespace qx {

struct Rect {
  glm::vec2 min{0.0f};
  glm::vec2 size{0.0f};

  static Rect FromMinMax(const glm::vec2& lo, const glm::vec2& hi) { return {lo, hi - lo}; }

  glm::vec2 max() const { return min + size; }
  glm::vec2 center() const { return min + size * 0.5f; }
  float xMin() const { return min.x; }
  float yMin() const { return min.y; }
  float xMax() const { return min.x + size.x; }
  float yMax() const { return min.y + size.y; }
  float width() const { return size.x; }
  float height() const { return size.y; }

  // Edges count as inside, so neighbouring rectangles leave no gap between them.
  bool Contains(const glm::vec2& point) const {
    return point.x >= xMin() && point.x <= xMax() && point.y >= yMin() && point.y <= yMax();
  }
  // Empty when they do not overlap.
  Rect Intersect(const Rect& other) const {
    const glm::vec2 lo = glm::max(min, other.min);
    const glm::vec2 hi = glm::max(lo, glm::min(max(), other.max()));
    return FromMinMax(lo, hi);
  }
  bool IsEmpty() const { return size.x <= 0.0f || size.y <= 0.0f; }

  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace qx
