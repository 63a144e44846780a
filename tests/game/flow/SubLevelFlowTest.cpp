/*
 * Drives the sub-level flow through its states with a fake level, view and adverts, and checks
 * what gets built, shown, saved and credited on the way. StartPlaying puts the run into Playing;
 * from there ToWin leads to Win or, on the boss, to LevelUp, while ToDying leads to Dying or
 * straight to Lost. Win and Dying then move on with frame time, and Lost through a continue. The
 * tests read and write the same run data as the flow, so some set a state directly to reach the
 * point they need.
 */
#include "game/flow/SubLevelFlow.h"

#include <gtest/gtest.h>

#include "game/core/GameConst.h"
#include "tests/game/flow/FlowFakes.h"

namespace qx::test {
namespace {

class SubLevelFlowTest : public testing::Test, protected FlowHarness {
 protected:
  void StartPlaying() {
    flow.Play();
    // A failed ASSERT leaves this helper only; the test that called it goes on.
    ASSERT_EQ(run.state, GameState::Playing);
  }

  // The last shell fired while one is still in flight: the countdown starts.
  void RunOutOfShells() {
    level.aliveBalls = 1;
    flow.ToDying();
    ASSERT_EQ(run.state, GameState::Dying);
  }

  // With no ball alive and nothing moving, ToDying passes over Dying and its countdown.
  void Lose() {
    level.aliveBalls = 0;
    flow.ToDying();
    ASSERT_EQ(run.state, GameState::Lost);
  }

  // Clears every sub-level up to the boss and the boss itself, each with every shell left.
  void ClearLevel() {
    // Sub-levels count from 0 and the boss has the index subLevelCount, so the loop plays the ones
    // below it. Those wins need frames to reach the next sub-level; the boss win after the loop
    // goes to LevelUp within the call.
    for (int sub = 0; sub < level.subLevelCount; ++sub) {
      flow.ToWin(5, 5);
      ASSERT_EQ(run.state, GameState::Win);
      UntilStateChanges(run.winWait + 0.1f);
      ASSERT_EQ(run.state, GameState::Playing);
    }
    flow.ToWin(5, 5);
    ASSERT_EQ(run.state, GameState::LevelUp);
  }
};

TEST_F(SubLevelFlowTest, WinWaitBuildsTheNextSubLevelOnce) {
  StartPlaying();
  // The Play from StartPlaying is already recorded, so the next sub-level appears as calls[1].
  ASSERT_EQ(level.calls.size(), 1u);
  flow.ToWin(3, 5);
  EXPECT_EQ(run.state, GameState::Win);
  // The index moves on at the win itself, before the next sub-level is built.
  EXPECT_EQ(run.currentsubLevel, 1);
  EXPECT_EQ(run.grade, ShotGrade::Spare);
  // Dividing by the 0.02 frame step gives the frames in winWait; stopping two short keeps rounding
  // from crossing it.
  Frames(static_cast<int>(run.winWait / 0.02f) - 2);
  EXPECT_EQ(level.calls.size(), 1u) << "nothing is built before winWait";
  Frames(200);
  ASSERT_EQ(level.calls.size(), 2u) << "one Play after winWait, however long the frames go on";
  EXPECT_EQ(level.calls[1].kind, "Play");
  EXPECT_EQ(level.calls[1].subLevel, 1);
  EXPECT_EQ(level.calls[1].extraBalls, 3) << "the shells left carry over";
  EXPECT_EQ(run.state, GameState::Playing);
}

TEST_F(SubLevelFlowTest, LevelUpSavesTheNewLevelAndCreditsTheRewardOnce) {
  StartPlaying();
  ClearLevel();
  EXPECT_EQ(player.currentLevel, 2);
  ASSERT_FALSE(view.savedLevels.empty());
  EXPECT_EQ(view.savedLevels.back(), 2) << "the new level is saved at once, before any animation";
  // Five strikes: 500 points, 100 + 500 / 5 diamonds.
  EXPECT_EQ(run.BigLevelScore, 500);
  EXPECT_EQ(run.LevelReward, 200);
  EXPECT_EQ(view.credited, std::vector<int>{200});
  EXPECT_EQ(view.shown.back(), "win sequence");

  flow.AddScore(50);  // a late block on the win screen changes the points, not the reward
  // Worked out again, the reward would be 100 + 550 / 5 = 210, so 200 shows that it was fixed at
  // the win.
  EXPECT_EQ(run.LevelReward, 200);
}

TEST_F(SubLevelFlowTest, NextLevelStartsFromZeroPointsAndOnlyOnce) {
  StartPlaying();
  ClearLevel();
  // Drops what the first level recorded, so that index 0 below belongs to NextLevel.
  level.calls.clear();
  view.levelScoreAtSubLevelStart.clear();
  flow.NextLevel();
  ASSERT_EQ(level.calls.size(), 1u);
  EXPECT_EQ(level.calls[0].kind, "NextLevel");
  EXPECT_EQ(level.calls[0].level, 2);
  EXPECT_EQ(level.calls[0].subLevel, 0);
  EXPECT_EQ(level.calls[0].extraBalls, 0);
  ASSERT_EQ(view.levelScoreAtSubLevelStart.size(), 1u);
  EXPECT_EQ(view.levelScoreAtSubLevelStart[0], 0) << "the new level's HUD does not show the last total";
  EXPECT_EQ(run.currentsubLevel, 0);
  EXPECT_EQ(run.state, GameState::Playing);

  flow.NextLevel();  // the spin wheel's close after the next button
  // The first call left LevelUp for Playing, so the second finds no finished level to leave.
  EXPECT_EQ(level.calls.size(), 1u);
}

TEST_F(SubLevelFlowTest, CountdownShowsAfterItsWaitAndLosesAtTheEnd) {
  StartPlaying();
  RunOutOfShells();
  level.moving = true;  // the scene never settles
  // Stops one frame short of countdownWait; the two frames after the checks end one frame past it.
  Frames(static_cast<int>(run.countdownWait / 0.02f) - 1);
  EXPECT_FALSE(view.timerShown) << "no timer before countdownWait";
  EXPECT_FALSE(view.timerSeconds.has_value());
  Frames(2);
  EXPECT_TRUE(view.timerShown);
  EXPECT_EQ(view.timerSeconds, 5);
  const float more = UntilStateChanges(10.0f);
  EXPECT_EQ(run.state, GameState::Lost);
  // The wait plus the time after it spans the last shell to the loss, about 7 seconds. The
  // tolerance absorbs the odd frame.
  EXPECT_NEAR(run.countdownWait + more, 7.0f, 0.1f);
  EXPECT_EQ(view.continueOffered, true);
  EXPECT_EQ(run.lostCount, 1);
}

TEST_F(SubLevelFlowTest, SettledSceneLosesBeforeTheCountdownEnds) {
  StartPlaying();
  RunOutOfShells();
  Frames(10);
  level.aliveBalls = 0;  // the shell has gone; the blocks left stand still
  const float passed = UntilStateChanges(10.0f);
  EXPECT_EQ(run.state, GameState::Lost);
  EXPECT_LT(passed, run.countdownWait + 0.1f) << "lost as soon as the countdown would show";
}

TEST_F(SubLevelFlowTest, NoShellAliveAndNothingMovingLosesAtOnce) {
  StartPlaying();
  Lose();
  EXPECT_EQ(view.savedLevels.size(), 1u) << "a loss saves";
  EXPECT_FALSE(view.timerShown);
}

TEST_F(SubLevelFlowTest, LastBlockFallingDuringTheCountdownWins) {
  StartPlaying();
  RunOutOfShells();
  Frames(150);
  ASSERT_TRUE(view.timerShown);
  flow.ToWin(0, 5);
  EXPECT_EQ(run.state, GameState::Win);
  EXPECT_FALSE(view.timerShown);
  EXPECT_FALSE(view.timerSeconds.has_value());
  // The win refills the countdown, so a later one starts from its full length.
  EXPECT_FLOAT_EQ(run.loseCountdown, run.loseTimer);
  EXPECT_EQ(run.grade, ShotGrade::Lucky);
}

TEST_F(SubLevelFlowTest, ContinueOfferFollowsTheLimit) {
  flow.maxContinueCount = 2;
  StartPlaying();
  // The offer fits the number of losses before the current one. On the second loss that is 1,
  // below the limit of 2; on the third it is 2, and the offer stops.
  const bool expected[] = {true, true, false, false};
  for (bool offered : expected) {
    Lose();
    EXPECT_EQ(view.continueOffered, offered) << "loss " << run.lostCount;
    run.state = GameState::Playing;  // as after a continue
  }
}

TEST_F(SubLevelFlowTest, ContinueVideoRewardedResumesTheSameSubLevelGradedGood) {
  StartPlaying();
  // One win first puts the continue at index 1, so a resume that went back to the start of the
  // level would show.
  flow.ToWin(5, 5);
  UntilStateChanges(5.0f);
  Lose();
  flow.ContinueGame();
  EXPECT_EQ(adverts.videoTags, std::vector<std::string>{std::string(GameConst::AdVideoContinueGame)});
  EXPECT_EQ(view.continues, 1);
  EXPECT_EQ(run.state, GameState::Lost) << "playing again only once the shells are back";
  EXPECT_FALSE(run.AlreadyRewardVideo) << "not the last sub-level";
  flow.ResumeAfterContinue();
  EXPECT_EQ(run.state, GameState::Playing);
  EXPECT_EQ(run.currentsubLevel, 1);
  flow.ToWin(5, 5);
  // Five left of five would be a Strike; the earlier loss holds it at Good.
  EXPECT_EQ(run.grade, ShotGrade::Good);
  EXPECT_NE(std::find(view.shown.begin(), view.shown.end(), "super fire filled"), view.shown.end());
  // Searching backwards from position 0 can match only at the start, so this tests a prefix.
  EXPECT_EQ(view.shown.back().rfind("grade", 0), 0u);
}

TEST_F(SubLevelFlowTest, ContinueOnTheBossSubLevelSparesTheNextInterstitial) {
  StartPlaying();
  // Jumps to the boss index without playing up to it.
  run.currentsubLevel = level.subLevelCount;
  Lose();
  flow.ContinueGame();
  EXPECT_TRUE(run.AlreadyRewardVideo);
}

TEST_F(SubLevelFlowTest, ContinueVideoClosedOrFailedLeavesTheLostPanel) {
  for (VideoOutcome outcome : {VideoOutcome::CloseOnly, VideoOutcome::ShowFailed}) {
    StartPlaying();
    Lose();
    adverts.outcome = outcome;
    view.shown.clear();
    flow.ContinueGame();
    EXPECT_EQ(run.state, GameState::Lost);
    EXPECT_EQ(view.continues, 0);
    EXPECT_EQ(view.shown, (std::vector<std::string>{"loading", "loaded"}));
    // The run is still Lost here; Ready lets StartPlaying begin again on the next pass.
    run.state = GameState::Ready;
  }
}

TEST_F(SubLevelFlowTest, LateContinueRewardAfterAnotherStateDoesNothing) {
  StartPlaying();
  Lose();
  adverts.outcome = VideoOutcome::Pending;
  flow.ContinueGame();
  run.state = GameState::Playing;  // the player went on some other way
  // The held reward arrives when the run is no longer Lost, so it has to be dropped.
  adverts.rewarded(std::nullopt);
  EXPECT_EQ(view.continues, 0);
}

TEST_F(SubLevelFlowTest, LevelStartInterstitialGate) {
  struct Case {
    bool alreadyRewardVideo;
    int levelsSince;
    int backToMain;
    std::vector<std::string> tags;
    int levelsAfter;
    int backToMainAfter;
  };
  const std::string succeed(GameConst::AdVideoManySucceedLevel), failed(GameConst::AdVideoManyFailedLevel);
  // Two levels or three returns to the main menu are enough for an interstitial; one and two are
  // not. The flag in the first row skips it and leaves both counters at 5. When both are due, only
  // the level counter goes back to 0, so the other stays at 3 and is still due at a later start.
  const Case cases[] = {
      {true, 5, 5, {}, 5, 5},
      {false, 2, 3, {succeed}, 0, 3},  // both due: one interstitial, the level-count one
      {false, 0, 3, {failed}, 0, 0},
      {false, 1, 2, {}, 1, 2},
  };
  for (const Case& c : cases) {
    ScopedGameConfig restore;
    GameConfig::LevelsSinceInterstitial = c.levelsSince;
    GameConfig::BackToMainCount = c.backToMain;
    run.AlreadyRewardVideo = c.alreadyRewardVideo;
    adverts.interstitialTags.clear();
    flow.StartLevel();
    EXPECT_EQ(adverts.interstitialTags, c.tags);
    EXPECT_EQ(GameConfig::LevelsSinceInterstitial, c.levelsAfter);
    EXPECT_EQ(GameConfig::BackToMainCount, c.backToMainAfter);
    // The flag spares one start at most: it is false afterwards, whether it was set or not.
    EXPECT_FALSE(run.AlreadyRewardVideo);
    EXPECT_EQ(run.state, GameState::Playing) << "the sub-level began after the interstitial closed";
  }
}

TEST_F(SubLevelFlowTest, AddScoreKeepsTheRunningTotalTheBestAndTheLevelsPoints) {
  // The running total goes 30, 130, 135. The best stays at 120 after the first add, then follows
  // the total, while BigLevelScore starts again and ends at 5.
  player.BestScore = 120;
  flow.AddScore(30);
  flow.AddScore(100);
  EXPECT_EQ(run.score, 130);
  EXPECT_EQ(run.BigLevelScore, 130);
  EXPECT_EQ(player.BestScore, 130);
  run.BigLevelScore = 0;  // a new level
  flow.AddScore(5);
  EXPECT_EQ(run.BigLevelScore, 5);
  EXPECT_EQ(player.BestScore, 135) << "the best follows the running total, not the level's points";
}

}  // namespace
}  // namespace qx::test
