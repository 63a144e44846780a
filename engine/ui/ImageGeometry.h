#pragma once
// The shapes an Image draws, as plain functions of its rectangle, so the geometry is tested without a
// canvas.
//
// A filled image shows `amount` (0 to 1) of itself: Horizontal from the left (origin 0) or the right
// (origin 1); Vertical from the bottom (0) or the top (1); Radial360 as a sector about the centre,
// starting at the bottom (0), right (1), top (2) or left (3) edge and turning clockwise or not. The
// sector's angle is measured in the picture's own square, so a quarter always reaches a corner.

#include <array>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/render/NamedEnumCodec.h"
#include "engine/ui/Rect.h"

namespace qx {

struct UIMesh;

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

inline constexpr std::array<EnumName<ImageType>, 2> kImageTypeNames{{
    {ImageType::Simple, "Simple"},
    {ImageType::Filled, "Filled"},
}};
inline constexpr std::array<EnumName<FillMethod>, 3> kFillMethodNames{{
    {FillMethod::Horizontal, "Horizontal"},
    {FillMethod::Vertical, "Vertical"},
    {FillMethod::Radial360, "Radial360"},
}};
template <>
struct FieldCodec<ImageType> : NamedEnumCodec<ImageType, kImageTypeNames> {};
template <>
struct FieldCodec<FillMethod> : NamedEnumCodec<FillMethod, kFillMethodNames> {};

struct UVRect {
  glm::vec2 min{0.0f};
  glm::vec2 max{1.0f};
};

struct FillSettings {
  FillMethod method = FillMethod::Radial360;
  int origin = 0;
  float amount = 1.0f;
  bool clockwise = true;
};

// The largest part of `rect` with the sprite's proportions, placed by the pivot in the spare room.
Rect FitAspect(const Rect& rect, const glm::vec2& pivot, const glm::vec2& spriteSize);

void AddSimpleImage(UIMesh& mesh, const Rect& rect, const UVRect& uv, const Color& color);
void AddFilledImage(UIMesh& mesh, const Rect& rect, const UVRect& uv, const Color& color,
                    const FillSettings& fill);

}  // namespace qx
