#pragma once
// A picture for UI images: a texture, or a part of one, with its size in pixels. "UIAssets/Icon" loads
// assets/UIAssets/Icon.png as a whole-texture sprite; the texture is the one Resources holds for the
// same path, so a sprite and a material naming the same file share it.

#include <memory>

#include <glm/glm.hpp>

#include "engine/assets/Resources.h"

namespace qx {

class Texture;

class Sprite : public Asset {
 public:
  // The whole texture.
  explicit Sprite(std::shared_ptr<Texture> texture);
  // `pixelRect` is (x, y, width, height) in texture pixels, from the bottom-left corner.
  Sprite(std::shared_ptr<Texture> texture, const glm::vec4& pixelRect);
  // A sprite of that size with no pixels (plain colour), for layouts and tests.
  explicit Sprite(const glm::vec2& size);

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  // Width and height in pixels.
  glm::vec2 size() const { return size_; }
  // Texture coordinates of the lower-left and upper-right corners.
  glm::vec2 uvMin() const { return uvMin_; }
  glm::vec2 uvMax() const { return uvMax_; }

 private:
  std::shared_ptr<Texture> texture_;
  glm::vec2 size_{0.0f};
  glm::vec2 uvMin_{0.0f};
  glm::vec2 uvMax_{1.0f};
};

}  // namespace qx
