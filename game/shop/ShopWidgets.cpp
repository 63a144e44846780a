/*
 * Loads a sprite by path and puts it on an image; an unset image is skipped before anything is
 * loaded.
 */
#include "game/shop/ShopWidgets.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace qx {

void ShowSprite(const Ref<Image>& target, const std::string& path, bool nativeSize) {
  Image* image = target.Get();
  if (!image) return;
  auto sprite = Resources::Load<Sprite>(path);
  if (!sprite) {
    Log::Error("shop: " + sprite.error());
    return;
  }
  image->sprite = sprite.value();
  // Follows the assignment because the native size is that of the new sprite.
  if (nativeSize) image->SetNativeSize();
}

}  // namespace qx
