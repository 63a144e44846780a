#pragma once
// UTF-8 to code points and back. Text comes from data files and translations, so malformed input is
// expected: every invalid or truncated sequence, overlong form, surrogate or value above U+10FFFF reads
// as one U+FFFD and decoding goes on with the next byte.

#include <string>
#include <string_view>

namespace qx {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace qx
