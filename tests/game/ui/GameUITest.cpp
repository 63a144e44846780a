/*
 * Drives the main UI controller through a battle without aiming real shots: tests set the shell
 * count, empty the stack or register a shell by hand, then step frames and read the resulting
 * state. Wins lead through the sub-levels to the boss and the level-up, while running out of
 * shells leads through Dying to Lost. The remaining tests cover the super fire's charge and
 * choice, and the held fire button. Frame counts are worked out from the controller's own waits at
 * 0.02 s a frame.
 */
#include "game/ui/GameUI.h"

#include <gtest/gtest.h>

#include <string>

#include "game/battle/BlockRemoval.h"
#include "game/core/EventMessenger.h"
#include "game/core/GameConst.h"
#include "tests/game/battle/BattleScene.h"

namespace qx::test {
namespace {

class GameUITest : public BattleSceneFixture {
 protected:
  void SetUp() override {
    BattleSceneFixture::SetUp();
    LoadBattle();
  }

  // Wins the current sub-level by destroying its blocks. The shell count is set first, because
  // running out of shells is what leads to Dying. The two frames let the destruction and the
  // controller's check go through.
  void ClearSubLevel(int shellsLeft) {
    cannon().noOfBalls = shellsLeft;
    for (auto& [id, obstacle] : world().currentObstacles) {
      if (Object* block = obstacle.Get()) block->scene().Destroy(block);
    }
    StepFrames(2);
  }

  // Counts the fire-held broadcasts while it exists.
  struct FireCounter {
    int heard = 0;
    void OnFire() { ++heard; }
  };
};

TEST_F(GameUITest, SubLevelsRunToTheBossThenTheLevelIsUp) {
  ui().Play();
  ASSERT_EQ(ui().state, GameState::Playing);
  // The loop wins each ordinary sub-level and the boss is won after it. The score of 5 * 100 below
  // therefore rests on four sub-levels plus the boss, at 100 a win.
  for (int subLevel = 0; subLevel < world().subLevelCount; ++subLevel) {
    ClearSubLevel(5);
    ASSERT_EQ(ui().state, GameState::Win);
    EXPECT_EQ(ui().currentsubLevel, subLevel + 1);
    // The wait turned into frames, with two to spare: a wait of 1 s would give 50 + 2 = 52.
    StepFrames(static_cast<int>(ui().winWait / 0.02f) + 2);
    ASSERT_EQ(ui().state, GameState::Playing) << "the next sub-level began";
  }
  EXPECT_EQ(world().CurrentPrefabName(), "B0");
  ClearSubLevel(5);
  EXPECT_EQ(ui().state, GameState::LevelUp);
  // The level number has already moved on at the level-up; NextLevel then resets the sub-level and
  // the score.
  EXPECT_EQ(ui().currentLevel, 2);
  EXPECT_EQ(ui().BigLevelScore, 5 * 100);
  EXPECT_FLOAT_EQ(ui().superFireCharge, static_cast<float>(GameConfig::SuperFireChargeMax))
      << "four wins charge it; the fifth changes nothing";

  ui().NextLevel();
  EXPECT_EQ(ui().state, GameState::Playing);
  EXPECT_EQ(ui().currentsubLevel, 0);
  EXPECT_EQ(ui().BigLevelScore, 0);
  EXPECT_EQ(world().CurrentPrefabName(), "L4") << "level 2 starts at its first sub-level";
}

TEST_F(GameUITest, CountdownLosesWhenTheShellsRanOut) {
  ui().Play();
  cannon().noOfBalls = 0;
  Object& shell = scene().CreateObject("Shell");  // still in flight
  // A shell registered as alive keeps the scene from counting as settled, so the full countdown
  // has to run.
  world().cacheAliveBalls[shell.id()] = &shell;
  StepFrames(1);
  ASSERT_EQ(ui().state, GameState::Dying);
  const int countdownFrames = static_cast<int>((ui().countdownWait + ui().loseTimer) / 0.02f);
  // Stops five frames short of the computed end, and the next ten frames go five past it, so the
  // loss is pinned to within five frames either way.
  StepFrames(countdownFrames - 5);
  EXPECT_EQ(ui().state, GameState::Dying);
  StepFrames(10);
  EXPECT_EQ(ui().state, GameState::Lost);
  EXPECT_EQ(ui().lostCount, 1);
}

TEST_F(GameUITest, SettledSceneLosesBeforeTheCountdownEnds) {
  ui().Play();
  cannon().noOfBalls = 0;
  Object& shell = scene().CreateObject("Shell");
  world().cacheAliveBalls[shell.id()] = &shell;
  StepFrames(1);
  ASSERT_EQ(ui().state, GameState::Dying);
  // With no shell registered any more, the blocks at rest are enough to lose.
  world().cacheAliveBalls.clear();
  StepFrames(static_cast<int>(ui().countdownWait / 0.02f) + 100);
  EXPECT_EQ(ui().state, GameState::Lost) << "no shell alive, blocks left at rest";
}

TEST_F(GameUITest, SuperFireOverSpendsTheChargeUnlessItWasABonus) {
  ui().superFireCharge = 4.0f;
  ui().IsSuperFireState = true;
  // While this id is set it is chosen over the ordinary super fire. OnSuperFireOver clears it and
  // leaves the charge alone; the second call finds it empty and takes the charge to zero.
  ui().AdditionalSuperFireId = "SF_03";
  EXPECT_EQ(ui().CurrentSuperFireInfo().Id, "SF_03");
  ui().OnSuperFireOver();
  EXPECT_FALSE(ui().IsSuperFireState);
  EXPECT_FLOAT_EQ(ui().superFireCharge, 4.0f) << "a bonus shot keeps the earned charge";
  EXPECT_TRUE(ui().AdditionalSuperFireId.empty());
  EXPECT_EQ(ui().CurrentSuperFireInfo().Id, GameConfig::DefaultSuperFireId);

  ui().IsSuperFireState = true;
  ui().OnSuperFireOver();
  EXPECT_FLOAT_EQ(ui().superFireCharge, 0.0f);
}

TEST_F(GameUITest, UnknownSuperFireFallsBackToTheDefault) {
  ui().CurrentSuperFireId = "SF_99";
  EXPECT_EQ(ui().CurrentSuperFireInfo().Id, GameConfig::DefaultSuperFireId);
}

TEST_F(GameUITest, HeldFireIsBroadcastEveryFrame) {
  FireCounter counter;
  EventMessenger::AddListener(GameConst::EventOnFireDownStay,
                              Delegate<void()>(&counter, &FireCounter::OnFire));
  ui().OnFireTouchDown();
  StepFrames(3);
  ui().OnFireTouchUp();
  StepFrames(3);
  // Removal takes an equal delegate, built from the same object and method. It must happen before
  // the counter goes out of scope, as the subscription points at this local.
  EventMessenger::RemoveListener(GameConst::EventOnFireDownStay,
                                 Delegate<void()>(&counter, &FireCounter::OnFire));
  // Three frames held and three released: a count of 6 would mean the release was missed.
  EXPECT_EQ(counter.heard, 3);
}

}  // namespace
}  // namespace qx::test
