// The level bar through a level of five sub-levels: one marker per sub-level, the next level's badge
// and the boss label on the last one, and everything ahead again at a new level.

#include "game/ui/LevelBar.h"

#include <gtest/gtest.h>

#include <vector>

namespace qx::test {
namespace {

using M = SubLevelMark;

TEST(LevelBarTest, FollowsEachSubLevelOfALevel) {
  struct Row {
    std::vector<M> begun;    // the markers when the sub-level begins
    std::vector<M> cleared;  // after it was cleared
    bool boss;
  };
  const Row rows[] = {
      {{M::Current, M::Pending, M::Pending, M::Pending, M::Pending},
       {M::Done, M::Pending, M::Pending, M::Pending, M::Pending},
       false},
      {{M::Done, M::Current, M::Pending, M::Pending, M::Pending},
       {M::Done, M::Done, M::Pending, M::Pending, M::Pending},
       false},
      {{M::Done, M::Done, M::Current, M::Pending, M::Pending},
       {M::Done, M::Done, M::Done, M::Pending, M::Pending},
       false},
      {{M::Done, M::Done, M::Done, M::Current, M::Pending},
       {M::Done, M::Done, M::Done, M::Done, M::Pending},
       false},
      {{M::Done, M::Done, M::Done, M::Done, M::Current}, {M::Done, M::Done, M::Done, M::Done, M::Done}, true},
  };
  LevelBar bar;
  for (int sub = 0; sub < 5; ++sub) {
    bar.BeginSubLevel(sub, 4);
    EXPECT_EQ(bar.marks, rows[sub].begun) << "sub-level " << sub;
    EXPECT_EQ(bar.bossLabelShown, rows[sub].boss) << "sub-level " << sub;
    EXPECT_EQ(bar.levelToReached, rows[sub].boss) << "the next level is reached on the last sub-level";
    EXPECT_TRUE(bar.levelFromReached);
    bar.MarkDone(sub);
    EXPECT_EQ(bar.marks, rows[sub].cleared) << "sub-level " << sub;
  }
}

TEST(LevelBarTest, ALostSubLevelStaysCurrentAndANewLevelStartsOver) {
  LevelBar bar;
  bar.BeginSubLevel(0, 4);
  bar.MarkDone(0);
  bar.BeginSubLevel(1, 4);
  bar.BeginSubLevel(1, 4);  // continued after a loss
  EXPECT_EQ(bar.marks, (std::vector<M>{M::Done, M::Current, M::Pending, M::Pending, M::Pending}));

  bar.Reset();
  EXPECT_EQ(bar.marks, std::vector<M>(5, M::Pending));
  EXPECT_FALSE(bar.levelFromReached);
  EXPECT_FALSE(bar.levelToReached);
  bar.BeginSubLevel(0, 4);
  EXPECT_FALSE(bar.bossLabelShown);
}

TEST(LevelBarTest, ALevelOfOneSubLevelIsAllBoss) {
  LevelBar bar;
  bar.BeginSubLevel(0, 0);
  EXPECT_EQ(bar.marks, std::vector<M>{M::Current});
  EXPECT_TRUE(bar.bossLabelShown);
  bar.MarkDone(7);  // out of range: ignored
  EXPECT_EQ(bar.marks, std::vector<M>{M::Current});
}

}  // namespace
}  // namespace qx::test
