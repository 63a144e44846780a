#pragma once
// The serialized fields of Image, for Image and every image type derived from it.

#include <type_traits>

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace qx {

template <class T>
requires std::is_base_of_v<Image, T>
void DescribeImageFields(ComponentTypeBuilder<T>& type) {
  type.Field("sprite", &Image::sprite)
      .Field("color", &Image::color)
      .Field("material", &Image::material)
      .Field("raycastTarget", &Image::raycastTarget)
      .Field("imageType", &Image::type)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillAmount", &Image::fillAmount)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("preserveAspect", &Image::preserveAspect);
}

}  // namespace qx
