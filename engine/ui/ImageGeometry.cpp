/*
 * Builds the geometry of whole and partly filled pictures. Fill shapes are worked out in a unit
 * square, and UnitMapper turns each point into both a position and its texture coordinate, so a
 * partial fill cuts the picture instead of squeezing it. FitAspect adds no geometry; it only
 * shrinks a rectangle to a sprite's proportions.
 */
#include "engine/ui/ImageGeometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/UIMesh.h"

namespace qx {
namespace {

constexpr float kPi = 3.14159265358979f;

// A point given in the unit square [0, 1]^2 of the picture, placed in the rectangle and its texture.
struct UnitMapper {
  // Held by reference, so a mapper must not outlive the rectangle and coordinates it was made
  // from.
  const Rect& rect;
  const UVRect& uv;
  glm::vec2 Position(const glm::vec2& unit) const { return rect.min + unit * rect.size; }
  glm::vec2 TexCoord(const glm::vec2& unit) const { return uv.min + unit * (uv.max - uv.min); }
};

void AddUnitQuad(UIMesh& mesh, const UnitMapper& map, const glm::vec2& lo, const glm::vec2& hi,
                 const Color& color) {
  mesh.AddQuad(map.Position(lo), map.Position(hi), map.TexCoord(lo), map.TexCoord(hi), color);
}

float WrapDegrees(float degrees) {
  // fmod keeps the sign of its input: -90 stays -90 and needs a full turn added to become 270.
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  return wrapped;
}

// Where a ray from the centre at `degrees` leaves the square [-1, 1]^2.
glm::vec2 SquareEdgePoint(float degrees) {
  const float radians = degrees * kPi / 180.0f;
  const glm::vec2 direction(std::cos(radians), std::sin(radians));
  // Dividing by the larger component brings the point onto an edge: 45 degrees gives (0.707,
  // 0.707) and so the corner (1, 1).
  return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

void AddRadial(UIMesh& mesh, const UnitMapper& map, const Color& color, const FillSettings& fill,
               float amount) {
  // With y up, origins 0 to 3 start at the bottom, right, top and left; other values are clamped
  // to this range.
  static constexpr float kStartDegrees[] = {-90.0f, 0.0f, 90.0f, 180.0f};
  const float start = kStartDegrees[std::clamp(fill.origin, 0, 3)];
  const float sweep = amount * 360.0f;
  const float turn = fill.clockwise ? -1.0f : 1.0f;

  // Degrees travelled from the start to each rim point. Corners inside the sector need points of
  // their own, or a straight edge would cut them off. Half a picture clockwise from the top has
  // corners at 45 and 135 and ends at 180, so the list is 0, 45, 135, 180 and gives three
  // triangles.
  std::vector<float> travelled{0.0f};
  for (const float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
    const float along = WrapDegrees((corner - start) * turn);
    // A corner that the sector ends on exactly is its end point already.
    if (along > 0.0f && along < sweep - 1e-3f) travelled.push_back(along);
  }
  std::sort(travelled.begin(), travelled.end());
  // Added after sorting; the corners kept are all smaller, so the list stays in order.
  travelled.push_back(sweep);

  const auto toUnit = [](const glm::vec2& square) { return (square + 1.0f) * 0.5f; };
  const glm::vec2 center(0.5f);
  const uint32_t hub = mesh.AddVertex(map.Position(center), map.TexCoord(center), color);
  uint32_t previous = 0;
  for (size_t i = 0; i < travelled.size(); ++i) {
    const glm::vec2 unit = toUnit(SquareEdgePoint(start + travelled[i] * turn));
    const uint32_t rim = mesh.AddVertex(map.Position(unit), map.TexCoord(unit), color);
    if (i > 0) mesh.AddTriangle(hub, previous, rim);
    previous = rim;
  }
}

}  // namespace

Rect FitAspect(const Rect& rect, const glm::vec2& pivot, const glm::vec2& spriteSize) {
  if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || rect.IsEmpty()) return rect;
  const float spriteRatio = spriteSize.x / spriteSize.y;
  const float rectRatio = rect.width() / rect.height();
  Rect fitted = rect;
  // A sprite wider than the rectangle keeps the width and loses height. A 200 by 100 sprite in a
  // 100 by 100 rectangle becomes 50 high, and a pivot.y of 0.5 moves it up by 25.
  if (spriteRatio > rectRatio) {
    fitted.size.y = rect.width() / spriteRatio;
    fitted.min.y += (rect.height() - fitted.size.y) * pivot.y;
  } else {
    fitted.size.x = rect.height() * spriteRatio;
    fitted.min.x += (rect.width() - fitted.size.x) * pivot.x;
  }
  return fitted;
}

void AddSimpleImage(UIMesh& mesh, const Rect& rect, const UVRect& uv, const Color& color) {
  mesh.AddQuad(rect.min, rect.max(), uv.min, uv.max, color);
}

void AddFilledImage(UIMesh& mesh, const Rect& rect, const UVRect& uv, const Color& color,
                    const FillSettings& fill) {
  // Checked for finiteness first because clamp lets NaN through; a non-finite amount draws
  // nothing.
  const float amount = std::isfinite(fill.amount) ? std::clamp(fill.amount, 0.0f, 1.0f) : 0.0f;
  if (amount <= 0.0f) return;
  const UnitMapper map{rect, uv};
  switch (fill.method) {
    case FillMethod::Horizontal:
      if (fill.origin == 1) {
        AddUnitQuad(mesh, map, {1.0f - amount, 0.0f}, {1.0f, 1.0f}, color);
      } else {
        AddUnitQuad(mesh, map, {0.0f, 0.0f}, {amount, 1.0f}, color);
      }
      return;
    case FillMethod::Vertical:
      if (fill.origin == 1) {
        AddUnitQuad(mesh, map, {0.0f, 1.0f - amount}, {1.0f, 1.0f}, color);
      } else {
        AddUnitQuad(mesh, map, {0.0f, 0.0f}, {1.0f, amount}, color);
      }
      return;
    case FillMethod::Radial360:
      // A full circle covers the whole square, so one quad replaces the fan.
      if (amount >= 1.0f) {
        AddUnitQuad(mesh, map, {0.0f, 0.0f}, {1.0f, 1.0f}, color);
      } else {
        AddRadial(mesh, map, color, fill, amount);
      }
      return;
  }
}

}  // namespace qx
