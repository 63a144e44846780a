#pragma once
// The glyph atlas shared by every font and text (see Font.h).

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

namespace qx {

class Texture;

// A glyph bitmap placed in the atlas.
struct AtlasGlyph {
  glm::ivec2 size{0};     // pixels
  glm::ivec2 bearing{0};  // the bitmap's left and top edge from the pen on the baseline, pixels, y up
  glm::vec2 uvMin{0.0f};  // lower-left corner in the atlas texture
  glm::vec2 uvMax{0.0f};
};

// One texture holding the glyphs of every font and size in use: white, with each glyph's coverage in
// alpha. It grows when it fills; when it cannot grow any more it starts over, and glyphs taken before
// must be fetched again (see generation).
class GlyphAtlas {
 public:
  static constexpr int kWidth = 1024;
  static constexpr int kMaxHeight = 4096;

  GlyphAtlas();
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // The texture with every glyph placed so far.
  const std::shared_ptr<Texture>& texture();
  // The same texture object, its pixels perhaps behind; for gathering draws, which bring it up to date
  // once at the end.
  const std::shared_ptr<Texture>& textureHandle() const { return texture_; }
  // Changes each time the atlas starts over or grows; texture coordinates from an older generation
  // are void.
  uint64_t generation() const { return generation_; }

  // Places a bitmap of `size` pixels, rows top first, one coverage byte per pixel; null when it can
  // never fit. May start the atlas over, which drops every glyph placed before; a returned glyph stays
  // valid until the next Place.
  const AtlasGlyph* Place(uint64_t key, const glm::ivec2& size, const glm::ivec2& bearing,
                          const std::vector<uint8_t>& coverage);
  const AtlasGlyph* Find(uint64_t key) const;
  size_t glyphCount() const { return glyphs_.size(); }

 private:
  struct Slot {
    glm::ivec2 origin;  // lower-left pixel of the bitmap
    AtlasGlyph glyph;
  };

  bool Reserve(const glm::ivec2& size, glm::ivec2& origin);
  void Restart();
  void Grow();
  void RecomputeTexCoords();

  int height_;
  std::unordered_map<uint64_t, Slot> glyphs_;
  glm::ivec2 shelfStart_{0};  // where the current shelf's next bitmap goes
  int shelfHeight_ = 0;
  std::shared_ptr<Texture> texture_;
  bool textureStale_ = true;
  uint64_t generation_ = 1;
};

}  // namespace qx
