// The HUD's composed texts in both languages.

#include "game/ui/HudTexts.h"

#include <gtest/gtest.h>

#include "tests/support/ScopedGameConfig.h"

namespace qx::test {
namespace {

TEST(HudTextsTest, EnglishAndChinese) {
  ScopedGameConfig config;
  struct Row {
    Language language;
    const char* levelNoLose;
    const char* scoreLose;
    const char* best;
    const char* guide;
  };
  // Both rows use the same numbers, so the expected texts differ by language alone.
  const Row rows[] = {
      {Language::EN, "LEVEL 3", "SCORE: 130", "best score: 2480", "5 SUBLEVELS"},
      {Language::CN, "关卡 3", "分数: 130", "最高分: 2480", "5 小关"},
  };
  for (const Row& row : rows) {
    // The text functions take no language argument, so the global setting has to be switched
    // before they are called.
    GameConfig::Language = row.language;
    EXPECT_EQ(LevelNoLoseText(3), row.levelNoLose);
    EXPECT_EQ(ScoreLoseText(130), row.scoreLose);
    EXPECT_EQ(BestScoreText(2480), row.best);
    EXPECT_EQ(TrialGuideDescText(5), row.guide);
  }
}

}  // namespace
}  // namespace qx::test
