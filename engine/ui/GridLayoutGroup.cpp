/*
 * Lays children out in equal cells. SetLayout first settles how many columns and rows the grid
 * has, then how many of them the children use, and aligns that used block inside the padding. Each
 * child's index then gives its cell, mirrored when filling starts from the right or the bottom.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace qx {

QX_REGISTER_COMPONENT(GridLayoutGroup) {
  type.Field("padding", &GridLayoutGroup::padding)
      .Field("childAlignment", &GridLayoutGroup::childAlignment)
      .Field("cellSize", &GridLayoutGroup::cellSize)
      .Field("spacing", &GridLayoutGroup::spacing)
      .Field("startCorner", &GridLayoutGroup::startCorner)
      .Field("startAxis", &GridLayoutGroup::startAxis)
      .Field("constraint", &GridLayoutGroup::constraint)
      .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

namespace {

// Rounds up for a non-negative `a` and positive `b`: 7 children in lines of 3 give (7 + 2) / 3 = 3
// lines.
int CeilDivide(int a, int b) { return (a + b - 1) / b; }

// Cells that fit along an axis of `room` units.
int CellsThatFit(float room, float cell, float gap) {
  const float pitch = cell + gap;
  // A pitch of zero or less cannot be divided into the room, so the line falls back to one cell.
  if (pitch <= 0.0f) return 1;
  // The small slack keeps a row that fits exactly from losing its last cell to rounding.
  return std::max(1, static_cast<int>(std::floor((room + gap + 0.001f) / pitch)));
}

}  // namespace

void GridLayoutGroup::SetLayout() {
  const std::vector<RectTransform*> children = LayoutChildren();
  if (children.empty()) return;
  const int count = static_cast<int>(children.size());
  const glm::vec2 inner = InnerSize();
  // Kept at 1 or more because it becomes a divisor below.
  const int fixedCount = std::max(1, constraintCount);

  int columns;
  int rows;
  switch (constraint) {
    case GridConstraint::FixedColumnCount:
      columns = fixedCount;
      rows = CeilDivide(count, columns);
      break;
    case GridConstraint::FixedRowCount:
      rows = fixedCount;
      columns = CeilDivide(count, rows);
      break;
    case GridConstraint::Flexible:
    default:
      columns = CellsThatFit(inner.x, cellSize.x, spacing.x);
      rows = CellsThatFit(inner.y, cellSize.y, spacing.y);
      break;
  }

  const bool rowsFirst = startAxis == GridAxis::Horizontal;
  // Cells filled before moving to the next line; it is at least 1 in each case above, so the
  // divisions and remainders by it are valid.
  const int perLine = rowsFirst ? columns : rows;
  int usedColumns;
  int usedRows;
  if (rowsFirst) {
    // Cells that would stay empty are left out of the block so that alignment works on what is
    // visible: 5 children with room for 3 columns and 10 rows use 3 columns and 2 rows.
    usedColumns = std::clamp(columns, 1, count);
    usedRows = std::clamp(rows, 1, CeilDivide(count, perLine));
  } else {
    usedRows = std::clamp(rows, 1, count);
    usedColumns = std::clamp(columns, 1, CeilDivide(count, perLine));
  }

  const glm::vec2 used(
      static_cast<float>(usedColumns) * cellSize.x + static_cast<float>(usedColumns - 1) * spacing.x,
      static_cast<float>(usedRows) * cellSize.y + static_cast<float>(usedRows - 1) * spacing.y);
  // The fraction shares out the room left beside the block. That room is negative when the block
  // is larger than the inner area, and the block then reaches past the padding.
  const glm::vec2 origin(padding.left + (inner.x - used.x) * AlignmentFraction(childAlignment, 0),
                         padding.top + (inner.y - used.y) * AlignmentFraction(childAlignment, 1));
  const bool fromRight = startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
  const bool fromBottom = startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;

  for (int i = 0; i < count; ++i) {
    // With 3 cells per line filled along rows, child 3 gets column 0, row 1; from the right, with
    // 3 used columns, its column becomes 2.
    int column = rowsFirst ? i % perLine : i / perLine;
    int row = rowsFirst ? i / perLine : i % perLine;
    if (fromRight) column = usedColumns - 1 - column;
    if (fromBottom) row = usedRows - 1 - row;
    const glm::vec2 position =
        origin + glm::vec2(static_cast<float>(column), static_cast<float>(row)) * (cellSize + spacing);
    PlaceChild(*children[static_cast<size_t>(i)], position, cellSize);
  }
}

}  // namespace qx
