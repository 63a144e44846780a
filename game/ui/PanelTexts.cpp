/*
 * Loads a sprite by path into an image. An unset target returns before anything is loaded, and a
 * failed load is logged.
 */
#include "game/ui/PanelTexts.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"

namespace qx {

void SetSprite(const Ref<Image>& target, const std::string& path) {
  Image* image = target.Get();
  if (!image) return;
  auto loaded = Resources::Load<Sprite>(path);
  if (!loaded) {
    Log::Error(loaded.error());
    return;
  }
  image->sprite = loaded.value();
}

}  // namespace qx
