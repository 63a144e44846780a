#pragma once
// Lines and glyph positions of a text inside a rectangle, from font metrics alone (no bitmaps), so
// layout is the same headless and on screen. Lines break at "\n"; with wrapping on, a line that would
// pass the rectangle's width breaks after its last space, or between Chinese characters, or, in a word
// longer than the line, between letters. With truncation on, lines below the rectangle are dropped,
// but the first line is always kept so a label a little too short still reads.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RichText.h"

namespace qx {

class FontMetrics;

struct TextLayoutSettings {
  Rect rect;  // where the text goes, in the units of the font size
  float fontSize = 14.0f;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  bool truncate = true;
  float lineSpacing = 1.0f;  // times the font's line height
};

struct LaidGlyph {
  char32_t codepoint = 0;
  glm::vec2 pen{0.0f};  // where the glyph's origin sits on its baseline
  Color color{1.0f};
  int line = 0;
};

struct TextLayout {
  // Drawable characters only: no line breaks or spaces.
  std::vector<LaidGlyph> glyphs;
  std::vector<float> lineWidths;
  float height = 0.0f;  // of the kept lines, from the first line's top to the last one's bottom

  int lineCount() const { return static_cast<int>(lineWidths.size()); }
};

TextLayout LayOutText(const FontMetrics& font, const std::vector<StyledChar>& text,
                      const TextLayoutSettings& settings);

}  // namespace qx
