/*
 * Converts bytes to Base64 text and back, three bytes to four characters at a time. Both
 * directions pack a group into the low 24 bits of a uint32_t, first byte highest, and work from
 * kAlphabet, which the decoder uses through an inverse table built at compile time. Decoding stops
 * at the first error and returns no partial result.
 */
#include "engine/core/Base64.h"

#include <array>

namespace qx {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t kNotInAlphabet = -1;

constexpr std::array<int8_t, 256> MakeDecodeTable() {
  std::array<int8_t, 256> table{};
  table.fill(kNotInAlphabet);
  // The cast to uint8_t keeps the index from going negative where char is signed; the decoder's
  // lookup does the same.
  for (size_t i = 0; i < kAlphabet.size(); ++i)
    table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
  return table;
}

constexpr std::array<int8_t, 256> kDecodeTable = MakeDecodeTable();

Error BadCharacter(size_t offset) {
  return MakeError("Base64 text has a character outside the alphabet at offset " + std::to_string(offset));
}

}  // namespace

std::string Base64Encode(std::span<const uint8_t> bytes) {
  std::string text;
  // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
  text.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    uint32_t group = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
    text += kAlphabet[(group >> 18) & 63];
    text += kAlphabet[(group >> 12) & 63];
    text += kAlphabet[(group >> 6) & 63];
    text += kAlphabet[group & 63];
  }
  size_t left = bytes.size() - i;
  if (left > 0) {
    // One or two bytes remain, and the missing ones count as zero. The single byte 0x4D gives
    // sextets 19 and 16, so "TQ==".
    uint32_t group = uint32_t{bytes[i]} << 16;
    if (left == 2) group |= uint32_t{bytes[i + 1]} << 8;
    text += kAlphabet[(group >> 18) & 63];
    text += kAlphabet[(group >> 12) & 63];
    text += left == 2 ? kAlphabet[(group >> 6) & 63] : '=';
    text += '=';
  }
  return text;
}

Result<std::vector<uint8_t>> Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) {
    return MakeError("Base64 text is truncated: its length " + std::to_string(text.size()) +
                     " is not a multiple of 4");
  }
  std::vector<uint8_t> bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (size_t start = 0; start < text.size(); start += 4) {
    const bool lastGroup = start + 4 == text.size();
    int padding = 0;
    // A '=' in third place counts as padding only if the fourth is one too. Any other '=' reaches
    // the table lookup and is refused there as a bad character.
    if (lastGroup) padding = (text[start + 3] == '=') + (text[start + 2] == '=' && text[start + 3] == '=');
    uint32_t group = 0;
    for (size_t j = 0; j < 4; ++j) {
      uint32_t sextet = 0;
      if (j < 4 - static_cast<size_t>(padding)) {
        int8_t value = kDecodeTable[static_cast<uint8_t>(text[start + j])];
        if (value == kNotInAlphabet) return BadCharacter(start + j);
        sextet = static_cast<uint32_t>(value);
      }
      group = (group << 6) | sextet;
    }
    bytes.push_back(static_cast<uint8_t>(group >> 16));
    if (padding < 2) bytes.push_back(static_cast<uint8_t>(group >> 8));
    if (padding < 1) bytes.push_back(static_cast<uint8_t>(group));
    // Bits that the padding leaves over must be zero, or two texts would decode to the same bytes.
    const uint32_t unusedBits = padding == 2 ? (group & 0xFFFF) : padding == 1 ? (group & 0xFF) : 0;
    // "TQ==" gives the group 0x4D0000 and passes. "TR==" gives 0x4D1000, whose low 16 bits are not
    // zero, and is refused. The offset reported is the start of the group.
    if (unusedBits != 0) {
      return MakeError("Base64 text has stray bits before its padding at offset " + std::to_string(start));
    }
  }
  return bytes;
}

}  // namespace qx
