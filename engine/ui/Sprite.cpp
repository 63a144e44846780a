/*
 * Builds sprites from textures and registers the ".png" loader for them during static
 * initialisation. The loader fetches the texture through Resources and passes on its error if that
 * fails.
 */
#include "engine/ui/Sprite.h"

#include "engine/render/Texture.h"

namespace qx {
namespace {

const bool spriteLoaderRegistered = [] {
  Resources::RegisterLoader(
      typeid(Sprite), {".png"},
      [](const std::filesystem::path&, std::string_view path) -> Result<std::shared_ptr<Asset>> {
        auto texture = Resources::Load<Texture>(path);
        if (!texture) return MakeError(texture.error());
        return std::shared_ptr<Asset>(std::make_shared<Sprite>(texture.value()));
      });
  return true;
}();

glm::vec2 TextureSize(const Texture& texture) {
  return {static_cast<float>(texture.width()), static_cast<float>(texture.height())};
}

}  // namespace

Sprite::Sprite(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {
  if (texture_) size_ = TextureSize(*texture_);
}

Sprite::Sprite(std::shared_ptr<Texture> texture, const glm::vec4& pixelRect)
    : texture_(std::move(texture)), size_(pixelRect.z, pixelRect.w) {
  // Without a texture the size is kept and the coordinates stay at 0 to 1.
  if (!texture_) return;
  const glm::vec2 full = TextureSize(*texture_);
  // For a 64 by 64 texture, the rectangle (16, 0, 16, 32) becomes (0.25, 0) to (0.5, 0.5).
  uvMin_ = glm::vec2(pixelRect.x, pixelRect.y) / full;
  uvMax_ = glm::vec2(pixelRect.x + pixelRect.z, pixelRect.y + pixelRect.w) / full;
}

Sprite::Sprite(const glm::vec2& size) : size_(size) {}

}  // namespace qx
