/*
 * Tests the binary form of string-keyed maps, from encoding through decoding to the variant that
 * tells the two map types apart. Valid maps must come back equal. Broken input is made either by
 * cutting a valid encoding short or by hand, from a nine-byte header plus entry bytes, and must
 * end in an error instead of a map. Error cases compare a fragment of the message, so an input
 * refused for the wrong reason also fails the test.
 */
#include "engine/core/BinaryMaps.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace qx {
namespace {

using ::testing::HasSubstr;

// Encodes and decodes one map, and checks that the variant holds the same type that went in. The
// checks are EXPECT ones because a gtest ASSERT can only return from a function without a result.
template <class Map>
Map RoundTrip(const Map& map) {
  Result<std::vector<uint8_t>> bytes = EncodeBinaryMap(map);
  EXPECT_TRUE(bytes) << bytes.error();
  Result<BinaryMap> decoded = DecodeBinaryMap(*bytes);
  EXPECT_TRUE(decoded) << decoded.error();
  EXPECT_TRUE(std::holds_alternative<Map>(*decoded));
  return std::get<Map>(*decoded);
}

// Hand-built inputs: the header and then whatever the case needs.
std::vector<uint8_t> Header(uint8_t kind, uint32_t count) {
  // Three letters, a 1, the kind, then the entry count with its lowest byte first: a count of 2
  // becomes 2, 0, 0, 0. The cases below use kind 1 for single integers and kind 2 for lists.
  return {'Q',
          'X',
          'M',
          1,
          kind,
          static_cast<uint8_t>(count),
          static_cast<uint8_t>(count >> 8),
          static_cast<uint8_t>(count >> 16),
          static_cast<uint8_t>(count >> 24)};
}

void Append(std::vector<uint8_t>& bytes, std::initializer_list<uint8_t> more) {
  bytes.insert(bytes.end(), more.begin(), more.end());
}

TEST(BinaryMapsTest, BothKindsRoundTripWithAwkwardKeysAndExtremeValues) {
  // The NUL key is built with an explicit length of 10, since a plain literal would end the string
  // at "nul" and lose the case.
  StringIntMap counts = {{"", 0},
                         {"Level_01", 3},
                         {"min", INT_MIN},
                         {"max", INT_MAX},
                         {"quote\"semi;--\nline", -1},
                         {std::string("nul\0inside", 10), 7},
                         {"方块关卡", 12}};
  EXPECT_EQ(RoundTrip(counts), counts);

  StringIntListMap lists = {{"Collection_01", {0, 2, 5}}, {"empty", {}}, {"边界", {INT_MIN, INT_MAX}}};
  EXPECT_EQ(RoundTrip(lists), lists);
  EXPECT_EQ(RoundTrip(StringIntMap{}), StringIntMap{});
}

TEST(BinaryMapsTest, TheTwoKindsAreToldApart) {
  Result<std::vector<uint8_t>> bytes = EncodeBinaryMap(StringIntListMap{{"a", {1}}});
  ASSERT_TRUE(bytes);
  Result<BinaryMap> decoded = DecodeBinaryMap(*bytes);
  ASSERT_TRUE(decoded);
  EXPECT_TRUE(std::holds_alternative<StringIntListMap>(*decoded));
}

TEST(BinaryMapsTest, AKeyThatIsNotUtf8IsNotWritten) {
  // 0xC3 opens a two-byte UTF-8 sequence, but 0x28 is not a continuation byte. One bad key fails
  // the whole map, even with a good key beside it.
  Result<std::vector<uint8_t>> bytes = EncodeBinaryMap(StringIntMap{{"ok", 1}, {"\xC3\x28", 2}});
  ASSERT_FALSE(bytes);
  EXPECT_THAT(bytes.error(), HasSubstr("UTF-8"));
}

TEST(BinaryMapsTest, EveryTruncationOfAValidMapIsAnError) {
  Result<std::vector<uint8_t>> bytes =
      EncodeBinaryMap(StringIntListMap{{"Collection_01", {0, 2}}, {"b", {9}}});
  ASSERT_TRUE(bytes);
  // Runs from the empty prefix up to one byte short of the full encoding. The span views the first
  // `length` bytes in place, so no copy is made for each step.
  for (size_t length = 0; length < bytes->size(); ++length) {
    EXPECT_FALSE(DecodeBinaryMap(std::span(bytes->data(), length))) << "length " << length;
  }
}

TEST(BinaryMapsTest, HostileInputIsRefusedWithoutAllocatingForIt) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* expected;
  };
  std::vector<Case> cases;
  cases.push_back({"foreign header", {'P', 'K', 3, 4, 1, 0, 0, 0, 0}, "unknown header"});
  cases.push_back({"unknown kind", Header(7, 0), "unknown kind"});
  // The header promises entries but no bytes follow it, so the count can be refused by comparing
  // it with what is left.
  cases.push_back({"huge entry count", Header(1, 0xFFFFFFFF), "entry count is larger"});
  {
    std::vector<uint8_t> bytes = Header(1, 1);
    Append(bytes, {0xFF, 0xFF, 0xFF, 0x7F, 'a', 0, 0, 0, 0});  // a key length of 2 GiB
    cases.push_back({"huge key length", bytes, "key is cut off"});
  }
  {
    std::vector<uint8_t> bytes = Header(2, 1);
    Append(bytes, {1, 0, 0, 0, 'a', 0xFF, 0xFF, 0xFF, 0xFF});  // a list of four billion values
    cases.push_back({"huge list length", bytes, "value is cut off"});
  }
  {
    std::vector<uint8_t> bytes = Header(1, 1);
    Append(bytes, {3, 0, 0, 0, 0xED, 0xA0, 0x80, 1, 0, 0, 0});  // a UTF-16 surrogate in UTF-8 form
    cases.push_back({"surrogate key", bytes, "not valid UTF-8"});
  }
  {
    std::vector<uint8_t> bytes = Header(1, 1);
    Append(bytes, {2, 0, 0, 0, 0xC0, 0xAF, 1, 0, 0, 0});  // an overlong '/'
    cases.push_back({"overlong key", bytes, "not valid UTF-8"});
  }
  {
    std::vector<uint8_t> bytes = Header(1, 2);
    // Two entries of nine bytes each: a key length of 1, the key 'a', then the value, 1 in the
    // first and 2 in the second. Both are well formed alone; the clash of keys is the error.
    Append(bytes, {1, 0, 0, 0, 'a', 1, 0, 0, 0, 1, 0, 0, 0, 'a', 2, 0, 0, 0});
    cases.push_back({"repeated key", bytes, "appears twice"});
  }
  {
    // With a count of zero the map is complete after the header, so the single byte added next
    // belongs to nothing.
    std::vector<uint8_t> bytes = Header(1, 0);
    Append(bytes, {0});
    cases.push_back({"trailing byte", bytes, "bytes follow"});
  }
  cases.push_back({"empty", {}, "too short"});
  for (const Case& c : cases) {
    Result<BinaryMap> decoded = DecodeBinaryMap(c.bytes);
    // Stops at the first case that decodes, because there would be no error text to read; the name
    // tells which case it was.
    ASSERT_FALSE(decoded) << c.name;
    EXPECT_THAT(decoded.error(), HasSubstr(c.expected)) << c.name;
  }
}

}  // namespace
}  // namespace qx
