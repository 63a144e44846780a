/*
 * Computes where a carousel's content must stand to bring each child to the middle of the view,
 * which of those positions is nearest to a given one, and how large a child is drawn by its
 * distance from the centre. The functions keep no state.
 */
#include "game/shop/CarouselLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qx {

// Positions fall along the row, as the content moves left to show later children. With a view of
// 600, widths 200 and 100 and spacing 20, the first is 300 - 100 = 200 and the second 200 - (20 +
// 50 + 100) = 30.
std::vector<float> RowCentringPositions(float viewWidth, const std::vector<float>& childWidths, float spacing) {
  std::vector<float> positions;
  positions.reserve(childWidths.size());
  for (size_t i = 0; i < childWidths.size(); ++i) {
    if (i == 0) {
      positions.push_back(viewWidth / 2 - childWidths[0] / 2);
    } else {
      positions.push_back(positions.back() - (spacing + childWidths[i] / 2 + childWidths[i - 1] / 2));
    }
  }
  return positions;
}

// The signs are opposite to the row's, so positions rise. With a view of 600, two heights of 200
// and spacing 20 they are -200 and 20.
std::vector<float> ColumnCentringPositions(float viewHeight, const std::vector<float>& childHeights,
                                           float spacing) {
  std::vector<float> positions;
  positions.reserve(childHeights.size());
  for (size_t i = 0; i < childHeights.size(); ++i) {
    if (i == 0) {
      positions.push_back(childHeights[0] / 2 - viewHeight / 2);
    } else {
      positions.push_back(positions.back() + spacing + childHeights[i] / 2 + childHeights[i - 1] / 2);
    }
  }
  return positions;
}

// With equal cells the step is constant, cellSize + spacing; a count of zero or less gives an
// empty list.
std::vector<float> GridCentringPositions(ScrollDirection dir, float viewSize, float cellSize, float spacing,
                                         int count) {
  std::vector<float> positions;
  for (int i = 0; i < count; ++i) {
    if (dir == ScrollDirection::Horizontal) {
      positions.push_back(i == 0 ? viewSize / 2 - cellSize / 2 : positions.back() - (cellSize + spacing));
    } else {
      positions.push_back(i == 0 ? cellSize / 2 - viewSize / 2 : positions.back() + cellSize + spacing);
    }
  }
  return positions;
}

NearestPosition FindNearestPosition(const std::vector<float>& positions, float position) {
  NearestPosition nearest;
  float best = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < positions.size(); ++i) {
    const float distance = std::abs(positions[i] - position);
    // The strict comparison keeps the lower index when two positions are equally near. An empty
    // list returns the default NearestPosition.
    if (distance < best) {
      best = distance;
      nearest.index = static_cast<int>(i);
      nearest.position = positions[i];
    }
  }
  return nearest;
}

float CentreDistance(float offset, float size) {
  // A size that cannot be divided by counts as a full step away, which MagnifiedScale turns into
  // the plain scale of 1.
  if (size == 0.0f || !std::isfinite(size)) return 1.0f;
  return std::abs(offset / size);
}

float MagnifiedScale(float distance, float maxScale) {
  // With maxScale 1.5 a centred child gets 1.5, one at distance 0.5 gets 1.25, and from distance 1
  // on the clamp holds it at 1.
  return (1.0f - std::clamp(distance, 0.0f, 1.0f)) * (maxScale - 1.0f) + 1.0f;
}

}  // namespace qx
