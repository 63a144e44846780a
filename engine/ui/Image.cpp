/*
 * Turns a sprite and its fill settings into triangles. Without a sprite the same path draws plain
 * colour, using default texture coordinates and no texture.
 */
#include "engine/ui/Image.h"

#include "engine/render/Material.h"
#include "engine/ui/ImageFields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIMesh.h"

namespace qx {

QX_REGISTER_COMPONENT(Image) { DescribeImageFields(type); }

void Image::SetNativeSize() {
  if (!sprite) return;
  RectTransform& rect = rectTransform();
  // Both anchors are set to anchorMin, so they meet and the rectangle does not stretch with its
  // parent.
  rect.SetPlacement(rect.anchorMin(), rect.anchorMin(), sprite->size(), rect.anchoredPosition());
}

void Image::PopulateMesh(UIMesh& mesh) {
  RectTransform& rectangle = rectTransform();
  Rect area = rectangle.rect();
  // Fitted before filling, so the fill amount is measured on the fitted picture.
  if (preserveAspect && sprite) area = FitAspect(area, rectangle.pivot(), sprite->size());
  const UVRect uv = sprite ? UVRect{sprite->uvMin(), sprite->uvMax()} : UVRect{};
  if (type == ImageType::Filled) {
    AddFilledImage(mesh, area, uv, color, {fillMethod, fillOrigin, fillAmount, fillClockwise});
  } else {
    AddSimpleImage(mesh, area, uv, color);
  }
}

std::shared_ptr<Texture> Image::mainTexture() const { return sprite ? sprite->texture() : nullptr; }

}  // namespace qx
