#pragma once
// Inline colour tags in UI text: <color=#RRGGBB>...</color> or <color=#RRGGBBAA>...</color>, nested
// freely. The tag's colour replaces the text colour's red, green and blue; the alphas multiply, so a
// fading text fades its coloured words too. A tag that is not well formed, or that has no partner, is
// shown as the plain text it is.

#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace qx {

struct StyledChar {
  char32_t codepoint = 0;
  Color color{1.0f};
};

std::vector<StyledChar> ParseRichText(std::u32string_view text, const Color& baseColor);
// Every character in the base colour, tags and all.
std::vector<StyledChar> PlainText(std::u32string_view text, const Color& baseColor);

}  // namespace qx
