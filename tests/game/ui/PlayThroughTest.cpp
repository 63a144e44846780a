// The real qx program played from outside, as a player would: through the pointer, from START through
// every sub-level of level 1 to the win panel and its continue; then a new process on the same data
// folder goes on at level 2 with the diamonds earned. The presses are those the autoplay driver made in
// a first run, replayed as a pointer script by a second process with the same seed.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/SettingsStore.h"
#include "game/core/GameConfig.h"
#include "game/core/GameConst.h"
#include "tests/support/RunQx.h"
#include "tests/support/TempFolder.h"

namespace qx::test {
namespace {

constexpr int kFrames = 12000;  // 200 s of play at 60 frames a second: level 1 and the win panel
constexpr const char* kSeed = "2";

struct Saved {
  int level = 0;
  int diamonds = 0;
};

Saved ReadSaved(const std::filesystem::path& dataDir) {
  auto store = SettingsStore::Open(dataDir / "settings.db");
  EXPECT_TRUE(store) << (store ? "" : store.error());
  if (!store) return {};
  return {store.value()->GetInt(GameConst::KeyCurrentLevel, 0),
          store.value()->GetInt(GameConst::KeyDiamondCount, -1)};
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(PlayThroughTest, LevelOneToTheWinPanelThenLevelTwoInANewProcess) {
  TempFolder folder;
  const auto script = folder / "presses.json";
  const std::string common =
      "--headless --seed " + std::string(kSeed) + " --frames " + std::to_string(kFrames);

  QxRun played = RunQx(folder, common + " --autoplay --autoplay-levels 1 --record-pointer " +
                                   script.string() + " --data-dir " + (folder / "played").string());
  ASSERT_EQ(played.status, 0) << played.output;
  ASSERT_NE(played.output.find("1 levels completed"), std::string::npos) << played.output;

  QxRun replayed = RunQx(folder, common + " --pointer-script " + script.string() + " --data-dir " +
                                     (folder / "replayed").string());
  ASSERT_EQ(replayed.status, 0) << replayed.output;
  const Saved afterLevelOne = ReadSaved(folder / "replayed");
  EXPECT_EQ(afterLevelOne.level, 2);
  EXPECT_GE(afterLevelOne.diamonds, GameConfig::LevelRewardBase) << "the level reward";
  EXPECT_EQ(afterLevelOne.diamonds, ReadSaved(folder / "played").diamonds)
      << "the presses replay the same game";

  // The win panel came up, and its continue began level 2's first sub-level.
  const std::string events = ReadFile(folder / "replayed" / "analytics.jsonl");
  const size_t won = events.find("\"OnSucceed\"");
  ASSERT_NE(won, std::string::npos);
  EXPECT_NE(events.find("\"OnMainMenuShow\"", won), std::string::npos)
      << "no sub-level began after the win panel";

  QxRun again = RunQx(folder, "--headless --frames 120 --data-dir " + (folder / "replayed").string());
  ASSERT_EQ(again.status, 0) << again.output;
  const Saved restarted = ReadSaved(folder / "replayed");
  EXPECT_EQ(restarted.level, 2);
  EXPECT_EQ(restarted.diamonds, afterLevelOne.diamonds);
}

// A soak: the driver plays on through losses, retries and level ups for 50 sub-levels or more, and the
// program ends cleanly (under the sanitizers in CI, with no report).
TEST(PlayThroughTest, AutoplayClearsFiftySubLevels) {
  TempFolder folder;
  QxRun run =
      RunQx(folder, "--headless --autoplay --seed 5 --frames 90000 --data-dir " + (folder / "data").string());
  ASSERT_EQ(run.status, 0) << run.output;
  const size_t report = run.output.find("autoplay: ");
  ASSERT_NE(report, std::string::npos) << run.output;
  EXPECT_GE(std::stoi(run.output.substr(report + 10)), 50) << run.output.substr(report);
  EXPECT_GE(ReadSaved(folder / "data").level, 6);
}

}  // namespace
}  // namespace qx::test
