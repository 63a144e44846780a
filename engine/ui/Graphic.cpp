/*
 * Gives canvas graphics their rectangle, their pointer test and a tint that fades in real time.
 * CrossFadeColor only records two colours and a start time; tint() works out the current colour
 * whenever it is asked, so no per-frame update is needed.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIShaders.h"

namespace qx {

void Graphic::Awake() { RectTransform::Of(object()); }

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(object()); }

Canvas* Graphic::canvas() const { return Canvas::Of(object()); }

bool Graphic::IsRaycastLocationValid(const glm::vec2& screen) {
  if (!material || !IsSpotlight(*material)) return true;
  Canvas* root = canvas();
  if (!root) return true;
  // The hole is tested in the root canvas's local space; a point that cannot be converted counts
  // as a hit.
  const auto canvasPoint =
      RectTransformUtility::ScreenPointToLocalPointInRectangle(root->rectTransform(), screen);
  return !canvasPoint || SpotlightCovers(*material, *canvasPoint);
}

void Graphic::CrossFadeColor(const Color& target, float duration) {
  // Read before the other fields change, because tint() depends on them; a fade that interrupts
  // another thus continues from the colour showing now.
  tintFrom_ = tint();
  tintTo_ = target;
  fadeStart_ = Time::unscaledTime();
  fadeDuration_ = std::max(duration, 0.0f);
}

Color Graphic::tint() const {
  // Also keeps a zero duration out of the division below.
  if (fadeDuration_ <= 0.0f) return tintTo_;
  const float t = static_cast<float>((Time::unscaledTime() - fadeStart_) / fadeDuration_);
  return glm::mix(tintFrom_, tintTo_, std::clamp(t, 0.0f, 1.0f));
}

}  // namespace qx
