#include "engine/ui/GlyphAtlas.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace qx {

namespace {
// Empty pixels around each glyph, so bilinear sampling never reaches a neighbour.
constexpr int kPadding = 1;
// A start screen's texts fit in a quarter of the first height the atlas had; more text grows it.
constexpr int kFirstHeight = 256;
}  // namespace

namespace {
std::vector<uint8_t> BlankRows(int height) {
  std::vector<uint8_t> rgba(static_cast<size_t>(GlyphAtlas::kWidth) * static_cast<size_t>(height) * 4, 0);
  for (size_t i = 0; i < rgba.size(); i += 4) rgba[i] = rgba[i + 1] = rgba[i + 2] = 255;
  return rgba;
}
}  // namespace

// The texture holds the only copy of the pixels: glyphs are written into it in place, and its version
// moves once a batch of them is drawn (see texture()).
GlyphAtlas::GlyphAtlas() : height_(kFirstHeight) {
  texture_ = std::make_shared<Texture>(kWidth, height_, BlankRows(height_));
  texture_->wrap = TextureWrap::Clamp;
  textureStale_ = false;
}

GlyphAtlas::~GlyphAtlas() = default;

const std::shared_ptr<Texture>& GlyphAtlas::texture() {
  if (textureStale_) {
    texture_->MarkChanged();
    textureStale_ = false;
  }
  return texture_;
}

const AtlasGlyph* GlyphAtlas::Find(uint64_t key) const {
  auto found = glyphs_.find(key);
  return found == glyphs_.end() ? nullptr : &found->second.glyph;
}

bool GlyphAtlas::Reserve(const glm::ivec2& size, glm::ivec2& origin) {
  const glm::ivec2 padded = size + 2 * kPadding;
  if (shelfStart_.x + padded.x > kWidth) {
    shelfStart_ = {0, shelfStart_.y + shelfHeight_};
    shelfHeight_ = 0;
  }
  if (shelfStart_.y + padded.y > height_) return false;
  origin = shelfStart_ + kPadding;
  shelfStart_.x += padded.x;
  shelfHeight_ = std::max(shelfHeight_, padded.y);
  return true;
}

void GlyphAtlas::Grow() {
  // Rows are kept bottom first, so the old rows stay where they are and only their v changes.
  const int oldHeight = height_;
  height_ *= 2;
  std::vector<uint8_t> grown = BlankRows(height_);
  const std::vector<uint8_t>& old = texture_->pixels();
  std::copy(old.begin(), old.begin() + static_cast<ptrdiff_t>(static_cast<size_t>(kWidth) * oldHeight * 4),
            grown.begin());
  // Our own size and byte count, so it cannot be refused.
  (void)texture_->SetPixels(kWidth, height_, std::move(grown));
  RecomputeTexCoords();
  textureStale_ = true;
  ++generation_;
}

void GlyphAtlas::Restart() {
  glyphs_.clear();
  std::vector<uint8_t>& pixels = texture_->editablePixels();
  for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 0;
  shelfStart_ = {0, 0};
  shelfHeight_ = 0;
  textureStale_ = true;
  ++generation_;
}

void GlyphAtlas::RecomputeTexCoords() {
  const glm::vec2 extent(static_cast<float>(kWidth), static_cast<float>(height_));
  for (auto& [key, slot] : glyphs_) {
    slot.glyph.uvMin = glm::vec2(slot.origin) / extent;
    slot.glyph.uvMax = glm::vec2(slot.origin + slot.glyph.size) / extent;
  }
}

const AtlasGlyph* GlyphAtlas::Place(uint64_t key, const glm::ivec2& size, const glm::ivec2& bearing,
                                    const std::vector<uint8_t>& coverage) {
  if (size.x < 0 || size.y < 0 ||
      coverage.size() != static_cast<size_t>(size.x) * static_cast<size_t>(size.y)) {
    return nullptr;
  }
  if (size.x + 2 * kPadding > kWidth || size.y + 2 * kPadding > kMaxHeight) return nullptr;
  glm::ivec2 origin(0);
  if (size.x > 0 && size.y > 0) {
    while (!Reserve(size, origin)) {
      if (height_ < kMaxHeight) {
        Grow();
      } else if (!glyphs_.empty()) {
        Restart();
      } else {
        return nullptr;
      }
    }
    std::vector<uint8_t>& pixels = texture_->editablePixels();
    for (int row = 0; row < size.y; ++row) {
      // Bitmaps come top row first; the atlas keeps the bottom row first.
      const size_t atlasRow = static_cast<size_t>(origin.y + size.y - 1 - row);
      for (int column = 0; column < size.x; ++column) {
        const size_t pixel = (atlasRow * kWidth + static_cast<size_t>(origin.x + column)) * 4;
        pixels[pixel + 3] =
            coverage[static_cast<size_t>(row) * static_cast<size_t>(size.x) + static_cast<size_t>(column)];
      }
    }
    textureStale_ = true;
  }
  Slot& slot = glyphs_[key];
  slot.origin = origin;
  slot.glyph.size = size;
  slot.glyph.bearing = bearing;
  const glm::vec2 extent(static_cast<float>(kWidth), static_cast<float>(height_));
  slot.glyph.uvMin = glm::vec2(origin) / extent;
  slot.glyph.uvMax = glm::vec2(origin + size) / extent;
  return &slot.glyph;
}

}  // namespace qx
