#pragma once
// Glyphs for text, read through FreeType. The default font is the system's CJK-capable sans-serif that
// fontconfig picks (Debian's fonts-wqy-microhei), so English and Chinese texts draw with one face.
// Every text shares one glyph atlas, UI texts and world-space texts alike.
//
// Layout sizes are in the caller's units: a glyph of font size `size` advances `Advance(c, size)` of
// them, measured from the font's outlines, so layout does not depend on the pixel size glyphs are drawn
// at. Drawing asks for glyph bitmaps at a pixel size (size times the text's scale on screen).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include <glm/glm.hpp>

#include "engine/core/Result.h"
#include "engine/ui/GlyphAtlas.h"

namespace qx {

// What text layout needs of a font.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  virtual float Advance(char32_t codepoint, float size) const = 0;
  // Above the baseline, positive.
  virtual float Ascender(float size) const = 0;
  // Below the baseline, positive.
  virtual float Descender(float size) const = 0;
  // From one baseline to the next.
  virtual float LineHeight(float size) const = 0;
};

class Font : public FontMetrics {
 public:
  // The system's CJK-capable font, opened on the first call and kept for the run. The error says what
  // is missing.
  static Result<std::shared_ptr<Font>> Default();
  // A face of a font file (a .ttc holds several).
  static Result<std::shared_ptr<Font>> Open(const std::filesystem::path& file, int faceIndex = 0);
  // The atlas all fonts draw from.
  static GlyphAtlas& Atlas();

  ~Font() override;
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::filesystem::path& file() const { return file_; }
  std::string familyName() const;
  // The font has a glyph of its own for the character (not the missing-glyph box).
  bool HasGlyph(char32_t codepoint) const;

  float Advance(char32_t codepoint, float size) const override;
  float Ascender(float size) const override;
  float Descender(float size) const override;
  float LineHeight(float size) const override;

  // The glyph at `pixelSize` pixels per em, from the atlas; rasterised on the first request. Null when
  // it cannot be drawn.
  const AtlasGlyph* Glyph(char32_t codepoint, int pixelSize);

  struct Face;

 private:
  Font(std::unique_ptr<Face> face, std::filesystem::path file);

  std::unique_ptr<Face> face_;
  std::filesystem::path file_;
  uint32_t serial_;
  mutable std::unordered_map<char32_t, float> advances_;  // in em, per character
};

}  // namespace qx
