#pragma once
// Small setters the shop panels use on widgets that the scene may leave unset.

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace qx {

template <class T>
void SetShown(const Ref<T>& target, bool shown) {
  if (T* found = target.Get()) {
    if constexpr (std::is_same_v<T, Object>) {
      found->SetActive(shown);
    } else {
      found->object().SetActive(shown);
    }
  }
}

inline void SetText(const Ref<Text>& target, const std::string& value) {
  if (Text* text = target.Get()) text->text = value;
}

}  // namespace qx

namespace qx {

class Image;

// The image shows the sprite at the resource path (at its native size when asked); a missing sprite
// leaves the image as it was and logs which one.
void ShowSprite(const Ref<Image>& target, const std::string& path, bool nativeSize);

}  // namespace qx
