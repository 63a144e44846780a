/*
 * Checks the conversion of a guide progress map to JSON and back, both the stored layout and the
 * refusal of damaged input. One sample map feeds the round-trip, layout and null-path tests. A
 * table of damaged texts then goes to the reader, which has to return an error result that names
 * the offending key or field.
 */
#include "game/core/GuideInfoJson.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "game/core/GameConfig.h"

namespace qx {
namespace {

using nlohmann::json;

// The three guides cover the forms a template path can take: a configured step with a real path,
// one with no path and one with an empty text. The last two must stay distinct after a round trip.
GuideInfoMap SampleGuides() {
  GuideInfoMap guides;
  guides[101] = {101, GuideStateType::Finished, GameConfig::GuideSteps.at(0)};
  GuideStaticData bare;  // absent path, no next steps
  bare.Id = 7;
  bare.Order = 101;
  bare.Target = GuideTarget::None;
  guides[7] = {7, GuideStateType::WaitFinished, bare};
  GuideStaticData emptyPath = bare;
  emptyPath.Id = 8;
  emptyPath.TemplatePath = "";
  emptyPath.NextIds = {7, 8};
  guides[8] = {8, GuideStateType::Guiding, emptyPath};
  return guides;
}

TEST(GuideInfoJson, RoundTripThroughTextKeepsEveryStep) {
  const GuideInfoMap guides = SampleGuides();
  // Goes through text rather than handing over the JSON object, so keys and numbers are also
  // tested as they would be read from storage.
  const std::string text = GuideInfoMapToJson(guides).dump();

  Result<GuideInfoMap> back = GuideInfoMapFromJson(json::parse(text));

  ASSERT_TRUE(back) << back.error();
  EXPECT_EQ(*back, guides);
  EXPECT_FALSE(back->at(7).StaticData.TemplatePath.has_value());
  EXPECT_EQ(back->at(8).StaticData.TemplatePath, std::optional<std::string>(""));
}

TEST(GuideInfoJson, StoredFormIsKeyedByIdTextWithNumbersForEnumerations) {
  const json stored = GuideInfoMapToJson(SampleGuides());

  ASSERT_TRUE(stored.is_object());
  ASSERT_TRUE(stored.contains("101"));
  const json& guide = stored.at("101");
  EXPECT_EQ(guide.at("Id"), 101);
  // Enumerations are stored as bare numbers, so renumbering the enumerators would change the
  // meaning of text already stored.
  EXPECT_EQ(guide.at("GuideState"), static_cast<int>(GuideStateType::Finished));
  const json& step = guide.at("StaticData");
  EXPECT_EQ(step.at("StartTrigger"), static_cast<int>(GuideTrigger::StartPlayLevelOne));
  EXPECT_EQ(step.at("FinishTrigger"), static_cast<int>(GuideTrigger::EnterFire));
  EXPECT_EQ(step.at("Target"), static_cast<int>(GuideTarget::PlayCtrlPanel));
  EXPECT_EQ(step.at("NextIds"), json::array({101}));
  EXPECT_EQ(step.at("TemplatePath"), "UIPrefab/Guide/GuideStep1");
  // An absent path is left out, never written as an empty text or null.
  EXPECT_FALSE(stored.at("7").at("StaticData").contains("TemplatePath"));
  EXPECT_EQ(stored.at("8").at("StaticData").at("TemplatePath"), "");
}

TEST(GuideInfoJson, NullPathReadsAsAbsent) {
  json stored = GuideInfoMapToJson(SampleGuides());
  // The writer leaves an absent path out, but the reader has to accept an explicit null as the
  // same thing.
  stored["101"]["StaticData"]["TemplatePath"] = nullptr;

  Result<GuideInfoMap> back = GuideInfoMapFromJson(stored);

  ASSERT_TRUE(back) << back.error();
  EXPECT_FALSE(back->at(101).StaticData.TemplatePath.has_value());
}

struct DamageCase {
  // Becomes part of the test's name, so it may hold letters and digits only.
  std::string name;
  std::string text;
  std::string named;  // the error must name this
};

class DamagedGuideJson : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedGuideJson, IsAnErrorNamingThePlace) {
  // The texts are all valid JSON with wrong content; a syntax error would throw in the parser
  // before the reader is reached.
  Result<GuideInfoMap> read = GuideInfoMapFromJson(json::parse(GetParam().text));

  ASSERT_FALSE(read);
  EXPECT_NE(read.error().find(GetParam().named), std::string::npos) << read.error();
}

// A valid step, used by default so that a case about the key or the state has no second fault that
// could cause the error.
constexpr const char* kStep =
    R"({"Id":1,"Order":0,"StartTrigger":1,"FinishTrigger":2,"Target":1,"NextIds":[1]})";

// The state is pasted in as raw JSON: 9 becomes a number, while a text has to bring its own
// quotes.
std::string Guide(const std::string& key, const std::string& state, const std::string& step = kStep) {
  return R"({")" + key + R"(":{"Id":1,"GuideState":)" + state + R"(,"StaticData":)" + step + "}}";
}

// "10x" must be refused although it begins with a number, so the whole key has to be read. An
// Order of 1.5 is an error and is not cut to 1. The Id 5000000000 lies above 2147483647, the
// largest 32-bit signed integer, and must not wrap round. For a guide that is not an object, the
// error has to quote its key.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedGuideJson,
    testing::Values(
        DamageCase{"NotAnObject", "[1,2]", "object"}, DamageCase{"KeyNotANumber", Guide("abc", "1"), "abc"},
        DamageCase{"KeyWithTrailingText", Guide("10x", "1"), "10x"},
        DamageCase{"StateOutOfRange", Guide("1", "9"), "GuideState"},
        DamageCase{"StateAsText", Guide("1", R"("1")"), "GuideState"},
        DamageCase{"GuideNotAnObject", R"({"1":3})", "\"1\""},
        DamageCase{"StepMissing", R"({"1":{"Id":1,"GuideState":1}})", "StaticData"},
        DamageCase{"TriggerOutOfRange",
                   Guide("1", "1",
                         R"({"Id":1,"Order":0,"StartTrigger":3,"FinishTrigger":2,"Target":1,"NextIds":[]})"),
                   "StartTrigger"},
        DamageCase{
            "NextIdsNotNumbers",
            Guide("1", "1",
                  R"({"Id":1,"Order":0,"StartTrigger":1,"FinishTrigger":2,"Target":1,"NextIds":["a"]})"),
            "NextIds"},
        DamageCase{
            "PathNotText",
            Guide(
                "1", "1",
                R"({"Id":1,"Order":0,"StartTrigger":1,"FinishTrigger":2,"TemplatePath":5,"Target":1,"NextIds":[]})"),
            "TemplatePath"},
        DamageCase{
            "OrderNotWhole",
            Guide("1", "1",
                  R"({"Id":1,"Order":1.5,"StartTrigger":1,"FinishTrigger":2,"Target":1,"NextIds":[]})"),
            "Order"},
        DamageCase{
            "IdTooLarge",
            Guide(
                "1", "1",
                R"({"Id":5000000000,"Order":0,"StartTrigger":1,"FinishTrigger":2,"Target":1,"NextIds":[]})"),
            "Id"}),
    [](const auto& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace qx
