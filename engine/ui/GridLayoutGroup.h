#pragma once
// Children in a grid of equal cells of `cellSize`, `spacing` apart, filled from `startCorner` along
// `startAxis` first. The number of cells per line comes from the room inside the padding, or is fixed
// by `constraint`. The block of used cells is placed by the alignment.

#include <array>

#include "engine/render/NamedEnumCodec.h"
#include "engine/ui/LayoutGroup.h"

namespace qx {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

inline constexpr std::array<EnumName<GridCorner>, 4> kGridCornerNames{{
    {GridCorner::UpperLeft, "UpperLeft"},
    {GridCorner::UpperRight, "UpperRight"},
    {GridCorner::LowerLeft, "LowerLeft"},
    {GridCorner::LowerRight, "LowerRight"},
}};
inline constexpr std::array<EnumName<GridAxis>, 2> kGridAxisNames{{
    {GridAxis::Horizontal, "Horizontal"},
    {GridAxis::Vertical, "Vertical"},
}};
inline constexpr std::array<EnumName<GridConstraint>, 3> kGridConstraintNames{{
    {GridConstraint::Flexible, "Flexible"},
    {GridConstraint::FixedColumnCount, "FixedColumnCount"},
    {GridConstraint::FixedRowCount, "FixedRowCount"},
}};
template <>
struct FieldCodec<GridCorner> : NamedEnumCodec<GridCorner, kGridCornerNames> {};
template <>
struct FieldCodec<GridAxis> : NamedEnumCodec<GridAxis, kGridAxisNames> {};
template <>
struct FieldCodec<GridConstraint> : NamedEnumCodec<GridConstraint, kGridConstraintNames> {};

class GridLayoutGroup final : public LayoutGroup {
 public:
  glm::vec2 cellSize{100.0f, 100.0f};
  glm::vec2 spacing{0.0f};
  GridCorner startCorner = GridCorner::UpperLeft;
  GridAxis startAxis = GridAxis::Horizontal;
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;

  void SetLayout() override;
};

}  // namespace qx
