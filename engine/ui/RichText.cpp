/*
 * Turns marked-up text into one coloured character per visible code point. ParseRichText first has
 * FindPairedTags list the well-formed tags that have a partner, then walks the text once, swapping
 * colours on a stack at each tag and copying the rest. Tags left out of that list need no special
 * handling, since they are copied like other characters. PlainText skips the parsing.
 */
#include "engine/ui/RichText.h"

#include <optional>

namespace qx {
namespace {

struct Tag {
  size_t begin = 0;
  size_t end = 0;  // one past the '>'
  bool opens = false;
  Color color{1.0f};
  bool paired = false;
};

char32_t Lower(char32_t c) { return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c; }

// Only the text is lowered, so `word` must be given in lower case. `at` must not lie past the end
// of the text, or the unsigned subtraction would wrap.
bool StartsWithNoCase(std::u32string_view text, size_t at, std::u32string_view word) {
  if (text.size() - at < word.size()) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    if (Lower(text[at + i]) != word[i]) return false;
  }
  return true;
}

std::optional<int> HexDigit(char32_t c) {
  c = Lower(c);
  if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
  if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a' + 10);
  return std::nullopt;
}

// "#RRGGBB" or "#RRGGBBAA", optionally in double quotes.
std::optional<Color> ParseHexColor(std::u32string_view value) {
  // The size test keeps a lone quote from counting as both the opening and the closing one.
  if (value.size() >= 2 && value.front() == U'"' && value.back() == U'"')
    value = value.substr(1, value.size() - 2);
  if (value.empty() || value.front() != U'#') return std::nullopt;
  value.remove_prefix(1);
  if (value.size() != 6 && value.size() != 8) return std::nullopt;
  Color color{1.0f};
  for (size_t channel = 0; channel * 2 < value.size(); ++channel) {
    const auto high = HexDigit(value[channel * 2]);
    const auto low = HexDigit(value[channel * 2 + 1]);
    if (!high || !low) return std::nullopt;
    // Two digits make one channel: "#FF8000" gives 1.0, 128 / 255 = 0.502 and 0.0. With six digits
    // the fourth channel is never written and alpha stays 1.
    color[static_cast<int>(channel)] = static_cast<float>(*high * 16 + *low) / 255.0f;
  }
  return color;
}

std::optional<Tag> ReadTag(std::u32string_view text, size_t at) {
  static constexpr std::u32string_view kOpen = U"<color=";
  static constexpr std::u32string_view kClose = U"</color>";
  if (StartsWithNoCase(text, at, kClose)) return Tag{at, at + kClose.size(), false};
  if (!StartsWithNoCase(text, at, kOpen)) return std::nullopt;
  const size_t valueStart = at + kOpen.size();
  const size_t closing = text.find(U'>', valueStart);
  if (closing == std::u32string_view::npos) return std::nullopt;
  const auto color = ParseHexColor(text.substr(valueStart, closing - valueStart));
  if (!color) return std::nullopt;
  return Tag{at, closing + 1, true, *color};
}

std::vector<Tag> FindPairedTags(std::u32string_view text) {
  std::vector<Tag> tags;
  for (size_t at = text.find(U'<'); at != std::u32string_view::npos; at = text.find(U'<', at + 1)) {
    if (auto tag = ReadTag(text, at)) {
      tags.push_back(*tag);
      // Resumes just past the tag, as the loop searches from at + 1. After a '<' that starts no
      // tag it moves on by one character, so "<<color=#FF0000>" still finds the second '<'.
      at = tag->end - 1;
    }
  }
  std::vector<size_t> open;
  for (size_t i = 0; i < tags.size(); ++i) {
    if (tags[i].opens) {
      open.push_back(i);
    } else if (!open.empty()) {
      // A closing tag takes the nearest opening tag still free. In
      // "<color=#FF0000>a<color=#00FF00>b</color>" the green one is paired and the red one stays
      // as text.
      tags[open.back()].paired = true;
      tags[i].paired = true;
      open.pop_back();
    }
  }
  std::erase_if(tags, [](const Tag& tag) { return !tag.paired; });
  return tags;
}

}  // namespace

std::vector<StyledChar> PlainText(std::u32string_view text, const Color& baseColor) {
  std::vector<StyledChar> styled;
  styled.reserve(text.size());
  for (char32_t c : text) styled.push_back({c, baseColor});
  return styled;
}

std::vector<StyledChar> ParseRichText(std::u32string_view text, const Color& baseColor) {
  const std::vector<Tag> tags = FindPairedTags(text);
  std::vector<StyledChar> styled;
  styled.reserve(text.size());
  // The base colour sits at the bottom. Because the tags are balanced, pop_back never reaches it
  // and back() is always valid.
  std::vector<Color> colors{baseColor};
  size_t next = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (next < tags.size() && tags[next].begin == i) {
      const Tag& tag = tags[next++];
      if (tag.opens) {
        // Alpha is multiplied by the base alpha, not by that of the enclosing tag, so nesting does
        // not compound it.
        colors.push_back({glm::vec3(tag.color), tag.color.a * baseColor.a});
      } else {
        colors.pop_back();
      }
      i = tag.end - 1;
      continue;
    }
    styled.push_back({text[i], colors.back()});
  }
  return styled;
}

}  // namespace qx
