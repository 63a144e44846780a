#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"

namespace qx {

QX_REGISTER_COMPONENT(CanvasScaler) {
  type.Field("uiScaleMode", &CanvasScaler::uiScaleMode)
      .Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
      .Field("scaleFactor", &CanvasScaler::scaleFactor);
}

namespace {
// A scale of zero or less would fold the canvas to nothing and make every conversion divide by zero.
constexpr float kSmallestScale = 1e-4f;
}  // namespace

float ScaleForScreen(const glm::vec2& screen, const glm::vec2& reference, float matchWidthOrHeight) {
  if (reference.x <= 0.0f || reference.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) return 1.0f;
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // Blending the logarithms keeps a screen twice as wide and half as tall at scale 1 with match 0.5.
  const float logWidth = std::log2(screen.x / reference.x);
  const float logHeight = std::log2(screen.y / reference.y);
  return std::max(std::exp2(logWidth + (logHeight - logWidth) * match), kSmallestScale);
}

float CanvasScaler::ScaleFactorFor(const glm::vec2& screen) const {
  if (uiScaleMode == CanvasScaleMode::ConstantPixelSize) return std::max(scaleFactor, kSmallestScale);
  return ScaleForScreen(screen, referenceResolution, matchWidthOrHeight);
}

}  // namespace qx
