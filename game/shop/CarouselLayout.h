#pragma once
// The arithmetic of the snap-to-child carousel, without widgets. Positions are the content's local x (a
// row) or local y (a column) at which each child stands centred in the view: the content's origin sits
// at the left edge of the view with the children running right, or at its top edge running down.

#include <vector>

namespace qx {

enum class ScrollDirection { Horizontal = 0, Vertical = 1 };

// A row laid out by a horizontal layout group: child sizes along the row and the spacing between.
std::vector<float> RowCentringPositions(float viewWidth, const std::vector<float>& childWidths, float spacing);
// A column laid out by a vertical layout group.
std::vector<float> ColumnCentringPositions(float viewHeight, const std::vector<float>& childHeights,
                                           float spacing);
// A grid's cells of one size along the axis; count children. A row for Horizontal, a column else.
std::vector<float> GridCentringPositions(ScrollDirection dir, float viewSize, float cellSize, float spacing,
                                         int count);

struct NearestPosition {
  int index = -1;  // -1 for an empty table
  float position = 0.0f;
};
// The entry nearest to position; on equal distances the earlier child.
NearestPosition FindNearestPosition(const std::vector<float>& positions, float position);

// A child's distance from the view's centre in child sizes: offset is the child's centre less the view's
// centre along the axis, size the child's size along it. A child without a size counts as 1 away.
float CentreDistance(float offset, float size);
// The scale of a child at that distance: maxScale in the centre, falling linearly to 1 one child away.
float MagnifiedScale(float distance, float maxScale);

}  // namespace qx
