/*
 * Checks the Base64 encoder and decoder against known pairs, against each other over raw byte
 * values, and against malformed text. Decoding returns a Result, so each test asserts success or
 * failure before it reads the value or the error. Refusals are matched by a fragment of the
 * message, which ties each bad input to its own reason.
 */
#include "engine/core/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qx {
namespace {

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Base64Test, EncodesTheRfcVectorsAndDecodesThemBack) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (auto [plain, encoded] : cases) {
    EXPECT_EQ(Base64Encode(Bytes(plain)), encoded);
    Result<std::vector<uint8_t>> decoded = Base64Decode(encoded);
    ASSERT_TRUE(decoded) << encoded << ": " << decoded.error();
    EXPECT_EQ(*decoded, Bytes(plain));
  }
}

TEST(Base64Test, EveryByteValueRoundTrips) {
  std::vector<uint8_t> all(256);
  for (int i = 0; i < 256; ++i) all[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
  // The lengths leave 2, 0 and 1 bytes over after whole groups of three, so one, no and two
  // padding characters are all covered. Only the longest contains the value 255.
  for (size_t length : {size_t{254}, size_t{255}, size_t{256}}) {
    std::vector<uint8_t> bytes(all.begin(), all.begin() + static_cast<long>(length));
    Result<std::vector<uint8_t>> decoded = Base64Decode(Base64Encode(bytes));
    ASSERT_TRUE(decoded) << decoded.error();
    EXPECT_EQ(*decoded, bytes);
  }
}

TEST(Base64Test, RefusesTextItDidNotWrite) {
  // Offsets count characters from zero: in "Zm9vYm!y" the '!' is at 6. In "Zh==" the 'h' stands
  // for 33, binary 100001, and its low four bits fall outside the single decoded byte, so they
  // must be zero, as in "Zg==". The last case passes its length because the text contains a NUL.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"Zm9vYg=", "truncated"},     // a padding character lost
      {"Zm9", "truncated"},         // cut inside a group
      {"Zm9v\nYmFy", "truncated"},  // white space
      {"Zm9vYm!y", "offset 6"},     // outside the alphabet
      {"Zg==Zm8=", "offset 2"},     // padding inside the text
      {"Z===", "offset 1"},         // three padding characters
      {"Zm=v", "offset 2"},         // padding before a data character
      {"Zh==", "stray bits"},       // non-zero bits under the padding
      {"Zm9=", "stray bits"},      {std::string_view("Zm\0v", 4), "offset 2"},
  };
  for (auto [text, expected] : cases) {
    Result<std::vector<uint8_t>> decoded = Base64Decode(text);
    ASSERT_FALSE(decoded) << text;
    EXPECT_NE(decoded.error().find(std::string(expected)), std::string::npos)
        << text << ": " << decoded.error();
  }
}

}  // namespace
}  // namespace qx
