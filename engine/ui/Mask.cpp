/*
 * Bounds the rectangle's four world corners by an axis-aligned box, after making sure the object
 * has a rectangle.
 */
#include "engine/ui/Mask.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace qx {

QX_REGISTER_COMPONENT(Mask) { type.Field("showMaskGraphic", &Mask::showMaskGraphic); }

void Mask::Awake() { RectTransform::Of(object()); }

Rect Mask::ScreenRect() const {
  const auto corners = RectTransform::Of(object()).GetWorldCorners();
  // Seeded from a real corner, since zero would stretch the box to the origin.
  glm::vec2 lo(corners[0]);
  glm::vec2 hi(corners[0]);
  for (const glm::vec3& corner : corners) {
    lo = glm::min(lo, glm::vec2(corner));
    hi = glm::max(hi, glm::vec2(corner));
  }
  return Rect::FromMinMax(lo, hi);
}

}  // namespace qx
