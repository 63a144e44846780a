/*
 * Checks the level reward, the interval cursor and how stored lists of used levels are spread over
 * the pools. GameConfig's members are static and outlive each test, so tests that write them hold
 * a ScopedGameConfig, whose own restoring is checked last.
 */
#include "game/core/GameConfig.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "support/ScopedGameConfig.h"

namespace qx {
namespace {

TEST(GameConfig, LevelRewardAddsAFifthOfTheScoreRoundedDown) {
  struct Case {
    int score;
    int reward;
  };
  // The reward starts at 100: a score of 49 adds 9, the fraction dropped, and 50 adds 10.
  for (const Case& c : {Case{0, 100}, Case{4, 100}, Case{12, 102}, Case{49, 109}, Case{50, 110}}) {
    EXPECT_EQ(GameConfig::GetLevelReward(c.score), c.reward) << "score " << c.score;
  }
}

TEST(GameConfig, InterstitialIntervalCursorWrapsAround) {
  ScopedGameConfig restore;
  GameConfig::InterstitialIntervalIndex = 0;

  std::vector<int> cursor;
  for (int i = 0; i < 4; ++i) {
    // The interval is 2 at both positions, so its value cannot show that the cursor moved; the
    // index is recorded for that.
    EXPECT_EQ(GameConfig::GetInterstitialInterval(), 2);
    GameConfig::NextInterstitialInterval();
    cursor.push_back(GameConfig::InterstitialIntervalIndex);
  }
  EXPECT_EQ(cursor, (std::vector<int>{1, 0, 1, 0}));
}

TEST(GameConfig, StoredSubLevelListsFillOnePoolPerRange) {
  ScopedGameConfig restore;
  const auto pickFirst = [](int, int) { return 0; };
  // Puts one level in use beforehand, so the first case also shows that loading an empty list
  // clears it.
  GameConfig::SubLevelLibraries[0].Pick(pickFirst);

  struct Case {
    std::vector<std::vector<int>> stored;
    std::vector<std::vector<int>> used;
  };
  const Case cases[] = {
      {{}, {{}, {}}},                                // nothing stored yet
      {{{4, 17}}, {{4, 17}, {}}},                    // an older save with fewer libraries
      {{{4, 17}, {190}, {1, 2}}, {{4, 17}, {190}}},  // a list for no library
  };
  for (const Case& c : cases) {
    GameConfig::LoadSubLevelUsedLibrary(c.stored);
    EXPECT_EQ(GameConfig::SubLevelUsedLibrary(), c.used);
    // Free and used levels together must still fill the range, so loading neither loses a level
    // nor counts one twice.
    for (std::size_t i = 0; i < GameConfig::SubLevelLibraries.size(); ++i) {
      const LevelLibraryPool& pool = GameConfig::SubLevelLibraries[i];
      EXPECT_EQ(pool.Free().size() + pool.Used().size(),
                static_cast<std::size_t>(GameConfig::SubLevelLibraryRanges[i].Size()));
    }
  }
}

TEST(ScopedGameConfig, PutsChangedMembersBack) {
  const std::vector<int> bossUsed = GameConfig::BossLevelLibrary.Used();
  {
    ScopedGameConfig restore;
    GameConfig::Language = Language::CN;
    GameConfig::TestMode = !GameConfig::TestMode;
    GameConfig::TrialOfferCounter = 42;
    GameConfig::BossLevelOverrides[7] = 3;
    GameConfig::BossLevelLibrary.Pick([](int, int) { return 0; });
  }
  // Apart from the boss list, these are fixed values, not ones saved above, so they must already
  // hold when the test starts.
  EXPECT_EQ(GameConfig::Language, Language::EN);
  EXPECT_FALSE(GameConfig::TestMode);
  EXPECT_EQ(GameConfig::TrialOfferCounter, 0);
  EXPECT_TRUE(GameConfig::BossLevelOverrides.empty());
  EXPECT_EQ(GameConfig::BossLevelLibrary.Used(), bossUsed);
}

}  // namespace
}  // namespace qx
