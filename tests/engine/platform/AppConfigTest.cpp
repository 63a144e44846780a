/*
 * Pins how a JSON file becomes an AppConfig: which values stand when the file is missing or names
 * only some fields, which texts are refused, and what an error may say. The fixture gives each
 * test a temp folder and one file path in it; a test writes its text there, loads that path and
 * inspects the outcome. Two known keys act as markers, so a leak into an error or a log line shows
 * up in a plain substring search.
 */
#include "engine/platform/AppConfig.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "support/TempFolder.h"

namespace qx {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Keys of the right form that a test can look for in any text that leaks.
constexpr const char* kAdvertKey = "0badc0de";
constexpr const char* kDevKey = "Zz9Yy8Xx7Ww6Vv5Uu4Tt3S";

class AppConfigTest : public ::testing::Test {
 protected:
  std::filesystem::path Write(const std::string& text) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before a test loads it. Opening truncates, so one case leaves nothing behind for the
    // next.
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

  // Must stay above file, whose initialiser uses it: members are initialised in the order of their
  // declaration.
  TempFolder temp;
  std::filesystem::path file = temp / "config.json";
};

TEST_F(AppConfigTest, AMissingFileGivesTheShippedValues) {
  Result<AppConfig> config = AppConfig::Load(file);
  ASSERT_TRUE(config) << config.error();
  EXPECT_FALSE(config->noAdsMode);
  EXPECT_TRUE(config->interstitialEnabled);
  EXPECT_EQ(config->applicationId, "com.melvar.qx");
  // The sizes are compared, not the values, so a failure prints a number instead of a key.
  EXPECT_EQ(config->advertAppKey.Reveal().size(), 8u);
  EXPECT_EQ(config->attributionDevKey.Reveal().size(), 22u);
  EXPECT_THAT(config->privacyDocUrl, ::testing::StartsWith("https://"));
}

TEST_F(AppConfigTest, TheFileOverridesOnlyTheFieldsItNames) {
  Write(std::string(R"({"noAdsMode": true, "advertAppKey": ")") + kAdvertKey +
        R"(", "attributionDevKey": ")" + kDevKey + R"(", "privacyDocUrl": "https://example.org/p"})");
  Result<AppConfig> config = AppConfig::Load(file);
  ASSERT_TRUE(config) << config.error();
  EXPECT_TRUE(config->noAdsMode);
  EXPECT_TRUE(config->interstitialEnabled);
  EXPECT_EQ(config->advertAppKey.Reveal(), kAdvertKey);
  EXPECT_EQ(config->attributionDevKey.Reveal(), kDevKey);
  EXPECT_EQ(config->applicationId, "com.melvar.qx");
  EXPECT_EQ(config->privacyDocUrl, "https://example.org/p");
}

TEST_F(AppConfigTest, AMalformedFileIsAnErrorNamingFileAndFieldButNeverTheKey) {
  struct Case {
    std::string text;
    std::string expected;
  };
  // Nine characters, one more than the field takes, and all of them lower-case hexadecimal, so
  // only the length is wrong. It contains kAdvertKey whole, which lets the search for that marker
  // also catch a message quoting badKey.
  const std::string badKey = std::string(kAdvertKey) + "9";
  const Case cases[] = {
      {R"({"advertAppKey": ")" + badKey + R"("})", "field \"advertAppKey\" must be 8 lower-case hexadecimal"},
      {R"({"advertAppKey": "0BADC0DE"})", "field \"advertAppKey\""},
      {R"({"attributionDevKey": ")" + std::string(kDevKey) + R"(!"})", "field \"attributionDevKey\""},
      {R"({"attributionDevKey": 12})", "field \"attributionDevKey\""},
      {R"({"noAdsMode": "yes"})", "field \"noAdsMode\" must be true or false"},
      {R"({"applicationId": "qx"})", "field \"applicationId\""},
      {R"j({"privacyDocUrl": "javascript:alert(1)"})j", "field \"privacyDocUrl\""},
      {R"({"privacyDocUrl": "https://a b"})", "field \"privacyDocUrl\""},
      {R"({"noAdMode": true})", "unknown field \"noAdMode\""},
      {R"(["noAdsMode"])", "must hold one JSON object"},
      {R"({"noAdsMode": 1e400})", "is not valid JSON"},
      // The parser's own message would quote the text near the fault, here the key.
      {"{\n  \"advertAppKey\": \"" + badKey + "\" oops}", "is not valid JSON (line 2"},
  };
  for (const Case& c : cases) {
    Write(c.text);
    Result<AppConfig> config = AppConfig::Load(file);
    ASSERT_FALSE(config) << c.text;
    EXPECT_THAT(config.error(), HasSubstr(file.string())) << c.text;
    EXPECT_THAT(config.error(), HasSubstr(c.expected)) << c.text;
    EXPECT_THAT(config.error(), Not(HasSubstr(kAdvertKey))) << c.text;
    EXPECT_THAT(config.error(), Not(HasSubstr(kDevKey))) << c.text;
  }
}

TEST_F(AppConfigTest, OnAnErrorTheDefaultsStayWholeAndTheLogHasNoKey) {
  // The valid first field must not survive the bad second one.
  Write(std::string(R"({"advertAppKey": ")") + kAdvertKey + R"(", "noAdsMode": 1})");
  std::vector<std::string> lines;
  // Each line is copied into a string because a string_view does not own its text. The sink holds
  // a reference to the local vector, so it is removed before that vector goes away.
  int sink = Log::AddSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  AppConfig config = AppConfig::LoadOrDefaults(file);
  Log::RemoveSink(sink);
  EXPECT_EQ(config.advertAppKey, AppConfig{}.advertAppKey);
  EXPECT_FALSE(config.noAdsMode);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_THAT(lines[0], HasSubstr("field \"noAdsMode\""));
  EXPECT_THAT(lines[0], Not(HasSubstr(kAdvertKey)));
}

TEST_F(AppConfigTest, AKeyStreamsAsAMask) {
  std::ostringstream out;
  // A key of 8 characters and one of 22 must give the same text, so the mask does not betray the
  // length either.
  out << AppConfig{}.advertAppKey << " " << SecretKey(kDevKey);
  EXPECT_EQ(out.str(), std::string(SecretKey::kMask) + " " + SecretKey::kMask);
}

}  // namespace
}  // namespace qx
