/*
 * Checks where text layout breaks lines and puts glyphs, using a made-up font with simple
 * proportions so that expected positions can be worked out by hand. Lay() turns plain text into a
 * layout at size 10, Lines() folds the glyphs back into one string per line, and the tests compare
 * those strings, pen positions, widths and heights. The last test feeds in parsed rich text
 * instead, to see tag colours arrive on the glyphs.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"
#include "tests/engine/ui/UIFixture.h"

namespace qx::test {
namespace {

// At size 10: Latin letters advance 10, Chinese characters 20; ascender 8, descender 2, line height 12.
class FixedFont final : public FontMetrics {
 public:
  // The fullwidth comma "，" lies above 0x2E80 too, so it advances 20 like a Chinese character.
  float Advance(char32_t c, float size) const override { return (c >= 0x2E80 ? 2.0f : 1.0f) * size; }
  float Ascender(float size) const override { return 0.8f * size; }
  float Descender(float size) const override { return 0.2f * size; }
  float LineHeight(float size) const override { return 1.2f * size; }
};

// Settings come by value: the size set here overrides the caller's without changing its copy.
TextLayout Lay(std::u32string_view text, TextLayoutSettings settings) {
  settings.fontSize = 10;
  return LayOutText(FixedFont(), PlainText(text, kWhite), settings);
}

// The text of each line, as laid out (spaces are not glyphs, so they do not show).
std::vector<std::string> Lines(const TextLayout& layout) {
  std::vector<std::string> lines(static_cast<size_t>(layout.lineCount()));
  for (const LaidGlyph& glyph : layout.glyphs) {
    lines[static_cast<size_t>(glyph.line)] += EncodeUtf8(std::u32string(1, glyph.codepoint));
  }
  return lines;
}

TEST(TextLayoutTest, LinesBreakAtSpacesBetweenChineseCharactersOrInsideLongWords) {
  struct Row {
    std::u32string text;
    float width;
    bool wrap;
    std::vector<std::string> lines;
  };
  // A width that is met exactly still fits: "LEVEL 3/5" is 9 advances, 90 in 90. "hello world"
  // needs 110, so it stays whole at 120 and splits at 100. In the punctuation row "开始" fills the
  // 40, the comma would make it 60, and "始" goes down with it.
  const Row rows[] = {
      {U"hello world again", 120, true, {"helloworld", "again"}},
      {U"hello world again", 100, true, {"hello", "world", "again"}},
      {U"abcdefghijkl", 50, true, {"abcde", "fghij", "kl"}},
      {U"开始游戏开始", 50, true, {"开始", "游戏", "开始"}},
      // Closing punctuation never starts a line: the character before it moves down with it.
      {U"开始，游戏", 40, true, {"开", "始，", "游戏"}},
      {U"LEVEL 3/5 关卡", 90, true, {"LEVEL3/5", "关卡"}},
      {U"one\ntwo", 500, true, {"one", "two"}},
      {U"hello world again", 50, false, {"helloworldagain"}},
      {U"小关\n剩余", 500, false, {"小关", "剩余"}},
  };
  for (const Row& row : rows) {
    TextLayoutSettings settings;
    settings.rect = {{0, 0}, {row.width, 1000}};
    settings.wrap = row.wrap;
    EXPECT_EQ(Lines(Lay(row.text, settings)), row.lines) << EncodeUtf8(row.text) << " in " << row.width;
  }
}

TEST(TextLayoutTest, AlignmentPlacesTheBlockAndEachLine) {
  struct Row {
    TextAnchor alignment;
    glm::vec2 firstPen;
  };
  // "ab" is 20 wide; one line is 10 tall (8 above the baseline) in a 100 x 100 box at (0, 0).
  const Row rows[] = {
      {TextAnchor::UpperLeft, {0, 92}},     {TextAnchor::UpperRight, {80, 92}},
      {TextAnchor::MiddleCenter, {40, 47}}, {TextAnchor::LowerRight, {80, 2}},
      {TextAnchor::LowerLeft, {0, 2}},
  };
  for (const Row& row : rows) {
    TextLayoutSettings settings;
    settings.rect = {{0, 0}, {100, 100}};
    settings.alignment = row.alignment;
    const TextLayout layout = Lay(U"ab  ", settings);
    ASSERT_EQ(layout.glyphs.size(), 2u);
    // Baselines: 100 - 8 = 92 at the top, 2 at the bottom, and 55 - 8 = 47 in the middle, where
    // the block spans 45 to 55.
    ExpectNear(layout.glyphs[0].pen, row.firstPen);
    ExpectNear(layout.glyphs[1].pen, row.firstPen + glm::vec2(10, 0));
    EXPECT_FLOAT_EQ(layout.lineWidths[0], 20.0f) << "trailing spaces do not push a line";
  }

  TextLayoutSettings centred;
  centred.rect = {{0, 0}, {100, 100}};
  centred.alignment = TextAnchor::UpperCenter;
  const TextLayout twoLines = Lay(U"abcd\nab", centred);
  EXPECT_FLOAT_EQ(twoLines.glyphs[0].pen.x, 30.0f);
  // The newline makes no glyph, so index 4 is the second line's "a", at (100 - 20) / 2.
  EXPECT_FLOAT_EQ(twoLines.glyphs[4].pen.x, 40.0f) << "each line is centred on its own";
}

TEST(TextLayoutTest, LineSpacingAndTruncation) {
  TextLayoutSettings settings;
  settings.rect = {{0, 0}, {100, 100}};
  settings.lineSpacing = 1.5f;
  TextLayout layout = Lay(U"a\nb\nc", settings);
  ASSERT_EQ(layout.glyphs.size(), 3u);
  EXPECT_FLOAT_EQ(layout.glyphs[0].pen.y - layout.glyphs[1].pen.y, 18.0f);
  // The first line counts 8 + 2, each later one the spaced line height of 1.5 * 12 = 18.
  EXPECT_FLOAT_EQ(layout.height, 10.0f + 2 * 18.0f);

  settings.lineSpacing = 1.0f;
  settings.rect = {{0, 0}, {100, 25}};  // room for two lines of 10 + 12
  // Two lines need 22, a third would need 34.
  EXPECT_EQ(Lay(U"a\nb\nc", settings).lineCount(), 2);
  settings.rect = {{0, 0}, {100, 5}};
  EXPECT_EQ(Lay(U"a\nb\nc", settings).lineCount(), 1) << "the first line always shows";
  settings.truncate = false;
  EXPECT_EQ(Lay(U"a\nb\nc", settings).lineCount(), 3);
}

TEST(TextLayoutTest, GlyphsKeepTheirTagColours) {
  TextLayoutSettings settings;
  settings.rect = {{0, 0}, {500, 100}};
  // Lay() would force size 10 and plain text, so LayOutText() is called directly.
  const TextLayout layout =
      LayOutText(FixedFont(), ParseRichText(U"3/<color=#FF0000>5</color>", kWhite), settings);
  ASSERT_EQ(layout.glyphs.size(), 3u);
  EXPECT_EQ(layout.glyphs[0].color, kWhite);
  EXPECT_EQ(layout.glyphs[2].color, Color(1, 0, 0, 1));
  // Tags take no room: "5" follows "3/" at two advances of the default size 14.
  ExpectNear(layout.glyphs[2].pen - layout.glyphs[0].pen, {2 * 14.0f, 0});
}

}  // namespace
}  // namespace qx::test
