// Every character the game can show must have a glyph of its own in the chosen font, or the player
// sees boxes. The texts live as string literals in the game's text and catalogue sources; this reads
// those sources as UTF-8 and checks each character of each literal.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Font.h"
#include "engine/ui/Utf8.h"

namespace qx {
namespace {

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// The contents of the string literals of a C++ source, escapes resolved as far as texts use them;
// comments and character literals are skipped.
std::vector<std::string> StringLiterals(const std::string& source) {
  std::vector<std::string> literals;
  size_t i = 0;
  const auto at = [&](size_t k) { return k < source.size() ? source[k] : '\0'; };
  while (i < source.size()) {
    const char c = source[i];
    if (c == '/' && at(i + 1) == '/') {
      i = source.find('\n', i);
      if (i == std::string::npos) break;
    } else if (c == '/' && at(i + 1) == '*') {
      i = source.find("*/", i + 2);
      if (i == std::string::npos) break;
      i += 2;
    } else if (c == '\'') {
      for (++i; i < source.size() && source[i] != '\''; ++i) {
        if (source[i] == '\\') ++i;
      }
      ++i;
    } else if (c == 'R' && at(i + 1) == '"') {
      const size_t open = source.find('(', i);
      const std::string close = ")" + source.substr(i + 2, open - i - 2) + "\"";
      const size_t end = source.find(close, open);
      literals.push_back(source.substr(open + 1, end - open - 1));
      i = end + close.size();
    } else if (c == '"') {
      std::string literal;
      for (++i; i < source.size() && source[i] != '"'; ++i) {
        if (source[i] != '\\') {
          literal += source[i];
          continue;
        }
        const char escaped = at(++i);
        literal += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
      }
      literals.push_back(literal);
      ++i;
    } else {
      ++i;
    }
  }
  return literals;
}

TEST(GlyphCoverageTest, EveryCharacterOfTheGamesTextsHasAGlyph) {
  const auto& font = Font::Default();
  ASSERT_TRUE(font) << font.error();
  const std::filesystem::path gameCore = std::filesystem::path(QX_TEST_SOURCE_DIR) / ".." / "game" / "core";
  std::vector<std::filesystem::path> sources{gameCore / "GameConstTexts.cpp"};
  ASSERT_TRUE(std::filesystem::exists(sources.front())) << sources.front();
  for (const auto& entry : std::filesystem::directory_iterator(gameCore)) {
    const std::string name = entry.path().filename().string();
    if (name.find("Catalogue") != std::string::npos && entry.path().extension() == ".cpp")
      sources.push_back(entry.path());
  }

  std::set<char32_t> checked;
  size_t chinese = 0;
  for (const auto& source : sources) {
    for (const std::string& literal : StringLiterals(ReadFile(source))) {
      for (char32_t c : DecodeUtf8(literal)) {
        if (c < 0x20 || !checked.insert(c).second) continue;
        EXPECT_NE(c, kReplacementCharacter)
            << source.filename() << " holds text that is not UTF-8: " << literal;
        EXPECT_TRUE(font.value()->HasGlyph(c))
            << "U+" << std::hex << static_cast<uint32_t>(c) << " (" << EncodeUtf8(std::u32string(1, c))
            << ") of " << source.filename() << " has no glyph in " << font.value()->file();
        if (c >= 0x4E00 && c <= 0x9FFF) ++chinese;
      }
    }
  }
  // Guards the reading itself: the Chinese texts alone use well over a hundred characters.
  EXPECT_GT(chinese, 100u);
  EXPECT_TRUE(checked.count(U'A') && checked.count(U'z'));
}

TEST(GlyphCoverageTest, TheDefaultFontMeasuresBothScripts) {
  const auto& font = Font::Default();
  ASSERT_TRUE(font) << font.error();
  const Font& face = *font.value();
  EXPECT_GT(face.Advance(U'中', 20), face.Advance(U'i', 20))
      << "Chinese characters are wider than a narrow letter";
  EXPECT_NEAR(face.Advance(U'中', 40), 2 * face.Advance(U'中', 20), 1e-4f) << "metrics scale with the size";
  EXPECT_GT(face.Ascender(20), 0.0f);
  EXPECT_GT(face.Descender(20), 0.0f);
  EXPECT_GE(face.LineHeight(20), face.Ascender(20));
}

}  // namespace
}  // namespace qx
