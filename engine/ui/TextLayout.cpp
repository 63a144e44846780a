/*
 * Breaks styled text into lines and gives each visible character a pen position in the rectangle.
 * LayOutText has LineBreaker split the text, drops lines that do not fit when truncating, then
 * aligns the block vertically and each line horizontally. The same breaker measures advances for
 * breaking, for line widths and for moving the pen, so the three agree.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/Font.h"
#include "engine/ui/LayoutGroup.h"

namespace qx {
namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Scripts written without spaces, where a line may break between any two characters.
bool IsWide(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FA1F);
}

// Punctuation that must not start a line.
bool NoBreakBefore(char32_t c) {
  static constexpr char32_t kClosers[] = {U'，', U'。', U'、', U'！', U'？', U'：', U'；',
                                          U'）', U'」', U'』', U'》', U'〉', U'】', U',',
                                          U'.',  U'!',  U'?',  U':',  U';',  U')'};
  return std::find(std::begin(kClosers), std::end(kClosers), c) != std::end(kClosers);
}

// A half-open range of character indices; the newline that ends a line belongs to no line.
struct Line {
  size_t begin = 0;
  size_t end = 0;
};

// Holds references only, so the font, text and settings must outlive it.
class LineBreaker {
 public:
  LineBreaker(const FontMetrics& font, const std::vector<StyledChar>& text,
              const TextLayoutSettings& settings)
      : font_(font), text_(text), settings_(settings) {}

  std::vector<Line> Break() {
    std::vector<Line> lines;
    size_t begin = 0;
    float width = 0.0f;
    for (size_t i = 0; i < text_.size(); ++i) {
      const char32_t c = text_[i].codepoint;
      if (c == U'\n') {
        lines.push_back({begin, i});
        begin = i + 1;
        width = 0.0f;
        continue;
      }
      const float advance = Advance(i);
      // A line takes at least one character, so a very narrow rectangle cannot stall the loop.
      // Spaces may run past the edge without causing a break, and the small margin absorbs
      // rounding.
      if (settings_.wrap && i > begin && !IsSpace(c) && width + advance > settings_.rect.width() + 1e-3f) {
        const size_t breakAt = LastBreakBefore(begin, i);
        lines.push_back({begin, breakAt});
        begin = breakAt;
        while (begin < i && IsSpace(text_[begin].codepoint)) ++begin;
        width = 0.0f;
        // Characters after the break move down, so their width is counted again. With advances of
        // 10 and a width of 40, "ab cd" overflows at 'd', breaks before 'c', and the new line
        // starts with 10.
        for (size_t j = begin; j < i; ++j) width += Advance(j);
      }
      width += advance;
    }
    // Runs for empty text and after a final newline too, so there is always at least one line.
    lines.push_back({begin, text_.size()});
    return lines;
  }

  float Advance(size_t i) const {
    const char32_t c = text_[i].codepoint;
    // Carriage returns take no room, so "\r\n" lays out like "\n".
    return c == U'\n' || c == U'\r' ? 0.0f : font_.Advance(c, settings_.fontSize);
  }

  // Width without the spaces at the end of the line.
  float Width(const Line& line) const {
    size_t end = line.end;
    while (end > line.begin && IsSpace(text_[end - 1].codepoint)) --end;
    float width = 0.0f;
    for (size_t i = line.begin; i < end; ++i) width += Advance(i);
    return width;
  }

 private:
  // The last place in (begin, at] where the line may break; `at` itself when there is none.
  size_t LastBreakBefore(size_t begin, size_t at) const {
    for (size_t j = at; j > begin; --j) {
      const char32_t before = text_[j - 1].codepoint;
      const char32_t after = text_[j].codepoint;
      // Goes further back, so that a closing mark stays with the character before it.
      if (NoBreakBefore(after)) continue;
      if (IsSpace(before) || IsWide(before) || IsWide(after)) return j;
    }
    // A word longer than the line is cut where it overflows.
    return at;
  }

  const FontMetrics& font_;
  const std::vector<StyledChar>& text_;
  const TextLayoutSettings& settings_;
};

}  // namespace

TextLayout LayOutText(const FontMetrics& font, const std::vector<StyledChar>& text,
                      const TextLayoutSettings& settings) {
  LineBreaker breaker(font, text, settings);
  std::vector<Line> lines = breaker.Break();
  const float ascender = font.Ascender(settings.fontSize);
  const float descender = font.Descender(settings.fontSize);
  const float step = font.LineHeight(settings.fontSize) * settings.lineSpacing;
  const auto heightOf = [&](size_t count) {
    // The first line takes ascender plus descender and each further one a step: with 10, 3 and 15,
    // three lines need 43.
    return count == 0 ? 0.0f : ascender + descender + step * static_cast<float>(count - 1);
  };
  if (settings.truncate) {
    // The first line is kept even if it is too tall. In the example above a height of 30 keeps two
    // lines, which need 28.
    size_t kept = 1;
    while (kept < lines.size() && heightOf(kept + 1) <= settings.rect.height() + 1e-3f) ++kept;
    lines.resize(std::min(kept, lines.size()));
  }

  TextLayout layout;
  layout.height = heightOf(lines.size());
  const Rect& rect = settings.rect;
  // The fraction shares out the spare height: 0 puts the block at the top, 1 at the bottom. If the
  // text is taller than the rectangle the spare height is negative, and at 1 it spills over the
  // top.
  const float top = rect.yMax() - (rect.height() - layout.height) * AlignmentFraction(settings.alignment, 1);
  const float alignX = AlignmentFraction(settings.alignment, 0);
  for (size_t index = 0; index < lines.size(); ++index) {
    const Line& line = lines[index];
    const float width = breaker.Width(line);
    layout.lineWidths.push_back(width);
    // The pen's y is the baseline, one ascender below the top of the line.
    glm::vec2 pen(rect.xMin() + (rect.width() - width) * alignX,
                  top - ascender - step * static_cast<float>(index));
    for (size_t i = line.begin; i < line.end; ++i) {
      const StyledChar& styled = text[i];
      // Blanks and carriage returns yield no glyph, but the pen still moves by their advance.
      if (!IsSpace(styled.codepoint) && styled.codepoint != U'\r') {
        layout.glyphs.push_back({styled.codepoint, pen, styled.color, static_cast<int>(index)});
      }
      pen.x += breaker.Advance(i);
    }
  }
  return layout;
}

}  // namespace qx
