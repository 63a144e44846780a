/*
 * Feeds payload texts to the two advert parsers and checks the value each returns together with
 * its oddities, the list of complaints about the text. ParsePlacement gives no placement when the
 * text is not a usable object, while ParseError falls back to code -1 and an empty description, so
 * there is an error in each case. A single bad field costs only that field, which takes its
 * default. Two tables cover ordinary and malformed fields; the last tests cover size and nesting.
 */
#include "game/core/AdPayload.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qx {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One payload and the exact result expected for it. The label is printed on failure and also names
// the test, so it must be unique.
struct PlacementCase {
  const char* label;
  std::string payload;
  // Empty when the payload as a whole is unusable: no text, broken JSON, invalid UTF-8, a list, a
  // bare number or an object without fields. One known field is enough to get a placement.
  std::optional<AdPlacement> placement;
  // Compared with its order: a complaint about the amount comes before those about the names, as
  // the MissingFields and NullFields cases show.
  std::vector<std::string> oddities;
  friend void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.label; }
};

class ParsePlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(ParsePlacementTest, ReadsTheFieldsOrTheirDefaults) {
  const PlacementPayload parsed = ParsePlacement(GetParam().payload);
  EXPECT_EQ(parsed.placement, GetParam().placement);
  EXPECT_EQ(parsed.oddities, GetParam().oddities);
}

// Shared by the cases where the text does not parse and those where it parses to something other
// than an object; the parser reports both alike.
const char* const kNotObject = "payload is not a JSON object";

// Amounts may be whole reals or text, so 5.0 gives 5 and " +7 " gives 7. An amount that cannot be
// used becomes 0 and is never rounded or clamped: 5.5 and 2147483648, one above the 32-bit
// maximum, both give 0, each with its own complaint. The smallest value, -2147483648, is still
// accepted. Numbers and booleans serve as names without complaint, but a list does not.
INSTANTIATE_TEST_SUITE_P(
    Payloads, ParsePlacementTest,
    ::testing::Values(
        PlacementCase{
            "Complete",
            R"({"placement_name":"Main","placement_reward_name":"Coins","placement_reward_amount":5})",
            AdPlacement{"Main", "Coins", 5},
            {}},
        PlacementCase{
            "AmountAsText",
            R"({"placement_name":"M","placement_reward_name":"C","placement_reward_amount":" +7 "})",
            AdPlacement{"M", "C", 7},
            {}},
        PlacementCase{"AmountAsWholeReal",
                      R"({"placement_name":"M","placement_reward_name":"C","placement_reward_amount":5.0})",
                      AdPlacement{"M", "C", 5},
                      {}},
        PlacementCase{
            "SmallestAmount",
            R"({"placement_name":"M","placement_reward_name":"C","placement_reward_amount":-2147483648})",
            AdPlacement{"M", "C", -2147483648},
            {}},
        PlacementCase{"NamesFromNumbers",
                      R"({"placement_name":3,"placement_reward_name":true,"placement_reward_amount":1})",
                      AdPlacement{"3", "true", 1},
                      {}},
        PlacementCase{"MissingFields",
                      R"({"placement_name":"M"})",
                      AdPlacement{"M", "", 0},
                      {"\"placement_reward_amount\" is missing", "\"placement_reward_name\" is missing"}},
        PlacementCase{"NullFields",
                      R"({"placement_name":null,"placement_reward_name":"C","placement_reward_amount":null})",
                      AdPlacement{"", "C", 0},
                      {"\"placement_reward_amount\" is null", "\"placement_name\" is null"}},
        PlacementCase{"FractionalAmount",
                      R"({"placement_name":"M","placement_reward_name":"C","placement_reward_amount":5.5})",
                      AdPlacement{"M", "C", 0},
                      {"\"placement_reward_amount\" is not an integer"}},
        PlacementCase{
            "AmountTooLarge",
            R"({"placement_name":"M","placement_reward_name":"C","placement_reward_amount":2147483648})",
            AdPlacement{"M", "C", 0},
            {"\"placement_reward_amount\" is out of the 32-bit range"}},
        PlacementCase{
            "AmountTextTooLarge",
            R"({"placement_name":"M","placement_reward_name":"C","placement_reward_amount":"99999999999999999999"})",
            AdPlacement{"M", "C", 0},
            {"\"placement_reward_amount\" is out of the 32-bit range"}},
        PlacementCase{"AmountNotNumeric",
                      R"({"placement_name":"M","placement_reward_name":"C","placement_reward_amount":"5x"})",
                      AdPlacement{"M", "C", 0},
                      {"\"placement_reward_amount\" is not an integer"}},
        PlacementCase{"AmountSignedTwice",
                      R"({"placement_name":"M","placement_reward_name":"C","placement_reward_amount":"+-5"})",
                      AdPlacement{"M", "C", 0},
                      {"\"placement_reward_amount\" is not an integer"}},
        PlacementCase{"NameIsAList",
                      R"({"placement_name":[1],"placement_reward_name":"C","placement_reward_amount":1})",
                      AdPlacement{"", "C", 1},
                      {"\"placement_name\" is not text"}},
        PlacementCase{"EmptyText", "", std::nullopt, {kNotObject}},
        PlacementCase{"NotJson", "reward!", std::nullopt, {kNotObject}},
        PlacementCase{"AList", "[1,2]", std::nullopt, {kNotObject}},
        PlacementCase{"ANumber", "5", std::nullopt, {kNotObject}},
        PlacementCase{"EmptyObject", "{}", std::nullopt, {"payload is an empty JSON object"}},
        PlacementCase{"BadUtf8", "{\"placement_name\":\"\xff\"}", std::nullopt, {kNotObject}}),
    [](const auto& testInfo) { return std::string(testInfo.param.label); });

struct ErrorCase {
  const char* label;
  std::string payload;
  AdError error;
  // Only the number of complaints is compared here, not their wording.
  size_t oddities;
  friend void PrintTo(const ErrorCase& c, std::ostream* out) { *out << c.label; }
};

class ParseErrorTest : public ::testing::TestWithParam<ErrorCase> {};

// The parsed error is compared directly, with no presence check, because ParseError returns a
// plain value even for broken text.
TEST_P(ParseErrorTest, AlwaysGivesAnError) {
  const ErrorPayload parsed = ParseError(GetParam().payload);
  EXPECT_EQ(parsed.error, GetParam().error);
  EXPECT_EQ(parsed.oddities.size(), GetParam().oddities);
}

// An empty text counts as an error without details and raises no complaint, unlike an empty
// placement payload. An empty object gives one complaint for the whole payload, not one for each
// missing field. A bad code does not cost the description: "abc" gives -1 and keeps "x".
INSTANTIATE_TEST_SUITE_P(
    Payloads, ParseErrorTest,
    ::testing::Values(
        ErrorCase{"Complete", R"({"error_code":509,"error_description":"No ads"})", {509, "No ads"}, 0},
        ErrorCase{"CodeAsText", R"({"error_code":"12","error_description":"x"})", {12, "x"}, 0},
        ErrorCase{"EmptyTextIsNoDetails", "", {-1, ""}, 0},
        ErrorCase{"NullCode", R"({"error_code":null,"error_description":"x"})", {-1, "x"}, 1},
        ErrorCase{"TextCode", R"({"error_code":"abc","error_description":"x"})", {-1, "x"}, 1},
        ErrorCase{"OnlyDescription", R"({"error_description":"x"})", {-1, "x"}, 1},
        ErrorCase{"EmptyObject", "{}", {-1, ""}, 1}, ErrorCase{"NotJson", "{\"error_code\":", {-1, ""}, 1}),
    [](const auto& testInfo) { return std::string(testInfo.param.label); });

TEST(AdPayloadTest, OversizedPayloadsAreNotRead) {
  // The description alone is as long as the limit, so the JSON around it pushes the text over. The
  // text is otherwise valid and has code 1, so getting -1 shows that it was refused for its
  // length.
  const std::string huge =
      R"({"error_code":1,"error_description":")" + std::string(kMaxAdPayloadBytes, 'x') + "\"}";
  const ErrorPayload parsed = ParseError(huge);
  // The extra parentheses keep the macro from splitting the braces at their comma.
  EXPECT_EQ(parsed.error, (AdError{-1, ""}));
  // Asserted, not just expected, because the next line reads the first element.
  ASSERT_EQ(parsed.oddities.size(), 1u);
  EXPECT_THAT(parsed.oddities[0], ::testing::HasSubstr("longer than"));
}

// Deep nesting could exhaust the stack of a parser that recurses for each level. The brackets are
// balanced, so both texts are valid JSON: the first is a list and gives no placement, the second
// is an object whose name field is unusable.
TEST(AdPayloadTest, DeeplyNestedPayloadsAreReadSafely) {
  const std::string deep = std::string(32000, '[') + std::string(32000, ']');
  EXPECT_FALSE(ParsePlacement(deep).placement.has_value());
  const std::string deepField =
      R"({"placement_name":)" + std::string(30000, '[') + std::string(30000, ']') + "}";
  const PlacementPayload parsed = ParsePlacement(deepField);
  ASSERT_TRUE(parsed.placement.has_value());
  // Contains is used because the other two fields are missing and bring complaints of their own.
  EXPECT_THAT(parsed.oddities, ::testing::Contains("\"placement_name\" is not text"));
  // An ordinary payload must still parse without complaint after the nested ones.
  EXPECT_THAT(ParseError(R"({"error_code":7,"error_description":"d"})").oddities, IsEmpty());
}

}  // namespace
}  // namespace qx
