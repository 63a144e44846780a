// The stand-in services' records: analytics, attribution and social calls as JSON lines.
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/AnalyticsService.h"
#include "engine/platform/AttributionService.h"
#include "engine/platform/SocialService.h"
#include "support/TempFolder.h"

namespace qx {
namespace {

// A missing file gives an empty list, because the first getline fails. Callers therefore assert
// the size before they index.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(nlohmann::json::parse(line));  // throws, failing the test, on a line that is not JSON
  }
  return lines;
}

// Passed to a service as its clock, so that a whole record can be compared with a known one.
std::string FixedTime() { return "2024-01-02T03:04:05.006Z"; }

TEST(AnalyticsServiceTest, EachEventIsOneJsonLineWithTimeNameAndParams) {
  TempFolder folder;
  {
    // The inner scope destroys this service before the second one opens the same folder, as two
    // runs of the game would.
    AnalyticsService analytics(folder.path(), FixedTime);
    analytics.LogEvent("LevelStart");
    // The tag holds a quote and a line break. Written unescaped, the quote would end the string
    // early and the break would split the record over two lines, and ReadLines would throw on the
    // pieces.
    analytics.LogEvent("RewardedVideo", {{"tag", "Video\"Continue\nGame"}, {"level", "3"}});
  }
  {
    // A second run appends.
    AnalyticsService analytics(folder.path(), FixedTime);
    // The bytes 0xff and 0xfe never occur in UTF-8, and nlohmann's dump throws on such input by
    // default. The test asks only that the record is still written with a string there, not which
    // text it holds.
    analytics.LogEvent("Bytes", {{"raw", std::string("\xff\xfe", 2)}});
  }
  const auto lines = ReadLines(folder / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(
      lines[0],
      (nlohmann::json{{"time", FixedTime()}, {"name", "LevelStart"}, {"params", nlohmann::json::object()}}));
  EXPECT_EQ(lines[1]["params"]["tag"], "Video\"Continue\nGame");
  EXPECT_EQ(lines[1]["params"]["level"], "3");
  EXPECT_TRUE(lines[2]["params"]["raw"].is_string());
}

TEST(AnalyticsServiceTest, TheDefaultTimeIsUtcIso8601) {
  TempFolder folder;
  { AnalyticsService(folder.path()).LogEvent("Tick"); }
  const auto lines = ReadLines(folder / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 1u);
  // The real clock is used here, so only the form can be checked: three digits of milliseconds and
  // a closing Z.
  EXPECT_THAT(lines[0]["time"].get<std::string>(),
              ::testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}\\.[0-9]{3}Z"));
}

TEST(AnalyticsServiceTest, WithoutADirectoryNothingIsWritten) {
  AnalyticsService analytics({});
  analytics.LogEvent("LevelStart");
  // An empty folder path leaves the log without a file, yet the event still counts as appended.
  EXPECT_EQ(analytics.log().linesAppended(), 1);
  EXPECT_TRUE(analytics.log().path().empty());
}

TEST(AttributionServiceTest, RecordsItsCallsButNeverTheKey) {
  TempFolder folder;
  const SecretKey key{"XNEEo47IAnaPueKSakYFZH"};
  {
    AttributionService attribution(folder.path(), FixedTime);
    attribution.SetDeveloperKey(key);
    attribution.SetAppId("com.melvar.qx");
    attribution.Start(key, "AttributionCallbacks");
    EXPECT_TRUE(attribution.started());
  }
  std::ifstream in(folder / "attribution.jsonl");
  // The raw text is searched, so the key would be found in whatever field or line it stood. The
  // stream buffer iterators also keep the whitespace that formatted reading would skip.
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text.find(key.Reveal()), std::string::npos);
  const auto lines = ReadLines(folder / "attribution.jsonl");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1]["params"]["appId"], "com.melvar.qx");
  EXPECT_EQ(lines[2]["params"]["callbackObject"], "AttributionCallbacks");
}

TEST(SocialServiceTest, InitialisationCompletesOnTheNextPumpNeverInsideInit) {
  TempFolder folder;
  SocialService social(folder.path(), FixedTime);
  int completions = 0;
  social.Init([&] { ++completions; }, [](bool) {});
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(social.IsInitialized());
  social.Pump();
  // A second Pump must not run the callback again.
  social.Pump();
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(social.IsInitialized());
}

TEST(SocialServiceTest, AFailedInitialisationStillCompletesOnce) {
  SocialService social({});
  social.SetInitialisationFails(true);
  // Starts as the opposite of the expected value, so the last check cannot pass unless the
  // callback ran and looked at the state itself.
  bool initialisedAtCompletion = true;
  int completions = 0;
  social.Init(
      [&] {
        ++completions;
        initialisedAtCompletion = social.IsInitialized();
      },
      {});
  social.Pump();
  social.Pump();
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(initialisedAtCompletion);
}

}  // namespace
}  // namespace qx
