// Level 1's first sub-level played headless through the pointer, as a player would: aim at a block that
// is still in play, press, wait for the shell to settle, and go on until the level manager reports the
// sub-level cleared or the cannon has no shells left.

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/ui/AutoPlayer.h"
#include "tests/game/ui/ShippedBattleFixture.h"

namespace qx::test {
namespace {

using PlayLevelOneTest = ShippedBattleFixture;

constexpr int kSettleFrames = 150;  // 3 s for a shot to land and the blocks to fall

TEST_F(PlayLevelOneTest, FirstSubLevelEndsClearedOrOutOfShells) {
  StartLevel();
  ASSERT_EQ(ui().currentsubLevel, 0);
  const int granted = cannon().noOfBalls;
  ASSERT_GT(granted, 0);
  ASSERT_FALSE(world().currentObstacles.empty());

  int shots = 0;
  while (ui().state == GameState::Playing && cannon().noOfBalls > 0) {
    Object* target = LowestObstacle(world());
    if (!target) {
      StepFrames(1);
      continue;
    }
    Tap(ScreenPointOf(target->transform().position()));
    ++shots;
    for (int frame = 0; frame < kSettleFrames && ui().state == GameState::Playing; ++frame) StepFrames(1);
    ASSERT_LE(shots, granted) << "a press fired without paying a shell";
  }
  // Let a Dying countdown end the sub-level one way or the other.
  for (int frame = 0; frame < 400 && ui().state == GameState::Dying; ++frame) StepFrames(1);

  const bool cleared = ui().state == GameState::Win || ui().state == GameState::LevelUp;
  const bool outOfShells = cannon().noOfBalls == 0 && ui().state == GameState::Lost;
  EXPECT_TRUE(cleared || outOfShells) << "state " << ToString(ui().state) << " with " << cannon().noOfBalls
                                      << " shells left after " << shots << " shots";
  if (cleared) {
    EXPECT_TRUE(world().currentObstacles.empty() || ui().currentsubLevel > 0);
  }
  EXPECT_GT(shots, 0);
}

}  // namespace
}  // namespace qx::test
