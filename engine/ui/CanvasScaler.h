#pragma once
// How a canvas scales with the screen. With ScaleWithScreenSize the canvas keeps the reference
// resolution's proportions: its scale factor blends the width ratio and the height ratio of screen to
// reference, on a logarithmic scale, by matchWidthOrHeight (0 follows the width, 1 the height).

#include <array>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/NamedEnumCodec.h"

namespace qx {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

inline constexpr std::array<EnumName<CanvasScaleMode>, 2> kCanvasScaleModeNames{{
    {CanvasScaleMode::ConstantPixelSize, "ConstantPixelSize"},
    {CanvasScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"},
}};
template <>
struct FieldCodec<CanvasScaleMode> : NamedEnumCodec<CanvasScaleMode, kCanvasScaleModeNames> {};

// Screen pixels per canvas unit for a screen and a reference resolution (both in pixels).
float ScaleForScreen(const glm::vec2& screen, const glm::vec2& reference, float matchWidthOrHeight);

class CanvasScaler : public Component {
 public:
  CanvasScaleMode uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
  glm::vec2 referenceResolution{720.0f, 1280.0f};
  float matchWidthOrHeight = 0.0f;
  // Used by ConstantPixelSize.
  float scaleFactor = 1.0f;

  float ScaleFactorFor(const glm::vec2& screen) const;
};

}  // namespace qx
