#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "engine/ui/Utf8.h"

namespace qx {
namespace {

constexpr Color kBase{1, 1, 1, 0.5f};
constexpr Color kYellow{1, 223.0f / 255, 73.0f / 255, 0.5f};  // #FFDF49 at the base alpha
constexpr Color kRed{1, 0, 0, 0.5f};

// The visible text, and for each character 'b' (base colour), 'y' (#FFDF49), 'r' (red) or '?'.
std::pair<std::string, std::string> Render(std::string_view source) {
  std::string shown;
  std::string colors;
  for (const StyledChar& c : ParseRichText(DecodeUtf8(source), kBase)) {
    shown += EncodeUtf8(std::u32string(1, c.codepoint));
    const auto near = [&](const Color& other) { return glm::length(c.color - other) < 1e-4f; };
    colors += near(kBase) ? 'b' : near(kYellow) ? 'y' : near(kRed) ? 'r' : '?';
  }
  return {shown, colors};
}

struct TagRow {
  const char* source;
  const char* shown;
  const char* colors;          // null: every shown character in the base colour
  const char* lastColor = "";  // with null colors: the last character's colour instead
};

TEST(RichTextTest, ColourTagsColourTheirTextAndMalformedOnesStayAsWritten) {
  const TagRow rows[] = {
      {"3/<color=#FFDF49>5</color>", "3/5", "bby"},
      {"<color=#ffdf49>ab</color>c", "abc", "yyb"},
      {"<COLOR=#FF0000>x</Color>", "x", "r"},
      {"<color=\"#FF0000\">x</color>", "x", "r"},
      {"a<color=#FF0000>b<color=#FFDF49>c</color>d</color>e", "abcde", "bryrb"},
      // The alpha of the tag multiplies the text's own.
      {"<color=#FF000080>x</color>", "x", "?"},
      // Malformed: no partner, bad colour, unfinished, unknown tag.
      {"a</color>b", "a</color>b", nullptr},
      {"<color=#FF0000>open", "<color=#FF0000>open", nullptr},
      {"<color=#F00>x</color>", "<color=#F00>x</color>", nullptr},
      {"<color=red>x</color>", "<color=red>x</color>", nullptr},
      {"<color=#FF0000", "<color=#FF0000", nullptr},
      {"<b>x</b>", "<b>x</b>", nullptr},
      // One open too many: the unpaired outer tag shows, the inner pair works.
      {"<color=#FFDF49>a<color=#FF0000>b</color>", "<color=#FFDF49>ab", nullptr, "r"},
      {"钻石<color=#FFDF49>100</color>", "钻石100", "bbyyy"},
      {"", "", ""},
  };
  for (const TagRow& row : rows) {
    const auto [shown, colors] = Render(row.source);
    EXPECT_EQ(shown, row.shown) << row.source;
    std::string expected = row.colors ? row.colors : std::string(DecodeUtf8(row.shown).size(), 'b');
    if (!row.colors && *row.lastColor) expected.back() = *row.lastColor;
    EXPECT_EQ(colors, expected) << row.source;
  }
  const auto half = ParseRichText(U"<color=#FF000080>x</color>", kBase);
  ASSERT_EQ(half.size(), 1u);
  EXPECT_NEAR(half[0].color.a, 0.5f * 128.0f / 255.0f, 1e-4f);
}

TEST(Utf8Test, DecodingReplacesEachBadSequenceAndKeepsGoing) {
  struct Row {
    std::string bytes;
    std::u32string expected;
  };
  const Row rows[] = {
      {"abc", U"abc"},
      {"关卡 1", U"关卡 1"},
      {"\xF0\x9F\x92\x8E", U"\U0001F48E"},
      {"a\x80z", U"a\uFFFDz"},
      {"\xE5\x85", U"\uFFFD"},          // cut short at the end
      {"\xE5\x85z", U"\uFFFDz"},        // cut short before a plain letter
      {"\xC0\xAF", U"\uFFFD"},          // overlong "/"
      {"\xED\xA0\x80", U"\uFFFD"},      // a surrogate
      {"\xF4\x90\x80\x80", U"\uFFFD"},  // above U+10FFFF
      {"\xFF"
       "a",
       U"\uFFFDa"},
  };
  for (const Row& row : rows) EXPECT_EQ(DecodeUtf8(row.bytes), row.expected);
  EXPECT_EQ(EncodeUtf8(U"关卡 \U0001F48E"), "关卡 \xF0\x9F\x92\x8E");
  EXPECT_EQ(DecodeUtf8(EncodeUtf8(U"超级技能解锁")), U"超级技能解锁");
}

}  // namespace
}  // namespace qx
