#pragma once
// Small helpers of the panels: show an object, write a text or a picture of the scene, each only when
// the reference is set.

#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace qx {

inline void SetText(const Ref<Text>& target, std::string value) {
  if (Text* found = target.Get()) found->text = std::move(value);
}

// The sprite at a resource path; a missing picture keeps the one the scene gave.
void SetSprite(const Ref<Image>& target, const std::string& path);

inline void ShowObject(const Ref<Object>& target, bool shown) {
  if (Object* found = target.Get()) found->SetActive(shown);
}

// The object of a referenced component.
template <class T>
void ShowObject(const Ref<T>& target, bool shown) {
  if (T* found = target.Get()) found->object().SetActive(shown);
}

}  // namespace qx
