/*
 * Decoding reads a lead byte, gathers the continuation bytes it promises and judges the finished
 * value once; encoding picks the byte count from the value's range. Neither reports an error: a
 * sequence or value that is not legal turns into kReplacementCharacter.
 */
#include "engine/ui/Utf8.h"

namespace qx {

namespace {

struct SequenceStart {
  int length = 0;  // 0: not a lead byte
  char32_t bits = 0;
  char32_t smallest = 0;  // below this the sequence is overlong
};

SequenceStart ReadLead(unsigned char lead) {
  if ((lead & 0xE0) == 0xC0) return {2, lead & 0x1Fu, 0x80};
  if ((lead & 0xF0) == 0xE0) return {3, lead & 0x0Fu, 0x800};
  if ((lead & 0xF8) == 0xF0) return {4, lead & 0x07u, 0x10000};
  return {};
}

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  decoded.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      decoded.push_back(lead);
      ++i;
      continue;
    }
    const SequenceStart start = ReadLead(lead);
    char32_t value = start.bits;
    // Counts the lead too, so a stray continuation byte (length 0) still moves on by one and the
    // loop cannot stall.
    size_t read = 1;
    // Stops before a byte that does not continue the sequence, leaving it to be decoded by itself:
    // E2 82 41 gives U+FFFD, then "A".
    while (read < static_cast<size_t>(start.length) && i + read < text.size() &&
           IsContinuation(text[i + read])) {
      // Six payload bits a step: E2 82 AC goes 0x2, 0x82, 0x20AC.
      value = (value << 6) | (static_cast<unsigned char>(text[i + read]) & 0x3Fu);
      ++read;
    }
    const bool valid = start.length > 0 && read == static_cast<size_t>(start.length) &&
                       value >= start.smallest && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
    decoded.push_back(valid ? value : kReplacementCharacter);
    i += read;
  }
  return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string encoded;
  encoded.reserve(text.size());
  for (char32_t c : text) {
    // Must come before the range tests, so the replacement is itself encoded, as EF BF BD.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacementCharacter;
    if (c < 0x80) {
      encoded.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      encoded.push_back(static_cast<char>(0xC0 | (c >> 6)));
      encoded.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      encoded.push_back(static_cast<char>(0xE0 | (c >> 12)));
      encoded.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      encoded.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      encoded.push_back(static_cast<char>(0xF0 | (c >> 18)));
      encoded.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      encoded.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      encoded.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return encoded;
}

}  // namespace qx
