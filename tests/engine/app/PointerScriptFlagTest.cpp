// The qx program's --pointer-script flag: it names a file of scripted pointer events that the input
// system plays from the first frame on (a tap on the battle scene's START button starts a level, which
// the game's analytics log records); a file that cannot be read or parsed stops the program with one
// line that names it.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/app/CommandLine.h"
#include "tests/support/RunQx.h"
#include "tests/support/TempFolder.h"

namespace qx::test {
namespace {

TEST(PointerScriptFlag, TakesAPath) {
  auto parsed = ParseCommandLine({"--pointer-script", "taps.json", "--frames", "3"});
  ASSERT_TRUE(parsed.ok()) << parsed.error();
  EXPECT_EQ(parsed->pointerScript, "taps.json");
  EXPECT_FALSE(ParseCommandLine({"--pointer-script"}).ok());
  EXPECT_FALSE(ParseCommandLine({"--pointer-script", ""}).ok());
}

struct ScriptCase {
  const char* name;
  const char* content;  // null: no file at all
  int status;
  const char* message;  // expected in the output of a failed run
};

class PointerScriptRun : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(PointerScriptRun, PlaysAGoodScriptAndNamesABadOne) {
  const ScriptCase& c = GetParam();
  TempFolder folder;
  const auto script = folder / "taps.json";
  if (c.content) std::ofstream(script) << c.content;
  const QxRun run = RunQxOffscreen(folder, "--headless --frames 30 --pointer-script " + script.string() +
                                               " --data-dir " + (folder / "data").string());
  EXPECT_EQ(run.status, c.status) << run.output;
  if (c.status != 0) {
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(script.string()), std::string::npos) << "names the file";
    return;
  }
  std::ifstream analytics(folder / "data" / "analytics.jsonl");
  std::stringstream logged;
  logged << analytics.rdbuf();
  EXPECT_FALSE(logged.str().empty()) << "the tap on START began a sub-level";
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, PointerScriptRun,
    ::testing::Values(
        // The START button's centre on the default 540 x 960 screen.
        ScriptCase{"TapOnStart", R"([{"frame": 5, "action": "down", "x": 270, "y": 432},
                                     {"frame": 6, "action": "up", "x": 270, "y": 432}])",
                   0, ""},
        ScriptCase{"Missing", nullptr, 1, "--pointer-script: cannot read"},
        ScriptCase{"NotJson", "[{\"frame\": 5,", 1, "not valid JSON"},
        ScriptCase{"UnknownAction", R"([{"frame": 5, "action": "jump"}])", 1, "unknown action \"jump\""}),
    [](const ::testing::TestParamInfo<ScriptCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace qx::test
