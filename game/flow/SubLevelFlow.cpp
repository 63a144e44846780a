/*
 * Runs a sub-level as a state machine: Playing leads to Win, LevelUp or Dying, Dying to Lost or
 * back to a win, and a watched video takes Lost back to Playing. Play and NextLevel start a level,
 * ToWin and ToDying report how the shots went, and Update moves the timed states on. Progress lies
 * in run_ for the current run and in player_ for what is saved. The flow acts on the game through
 * view_, level_ and adverts_.
 */
#include "game/flow/SubLevelFlow.h"

#include <algorithm>
#include <string>

#include "game/core/GameConst.h"
#include "game/core/SecondaryAnalytics.h"
#include "game/flow/FlowRules.h"

namespace qx {

std::string SubLevelFlow::LevelText() const { return std::to_string(player_.currentLevel); }

void SubLevelFlow::StartLevel() {
  const int level = player_.currentLevel;
  SecondaryAnalytics::LevelStart(level);
  // Levels 1, 5, 10 and so on up to 50 get an event; 7 and 55 do not.
  if (level == 1 || (level <= 50 && level % 5 == 0))
    SecondaryAnalytics::LogEvent("Level" + std::to_string(level));
  // The first rule that applies: a rewarded video just watched, the completed levels, the returns to
  // the main menu.
  auto begin = [this] { BeginSubLevel(); };
  // Each branch ends in BeginSubLevel, directly or as the interstitial's completion. This one
  // leaves the counters alone, so an interstitial that was due is still due at the next start.
  if (run_.AlreadyRewardVideo) {
    begin();
  } else if (GameConfig::LevelsSinceInterstitial >= GameConfig::GetInterstitialInterval()) {
    GameConfig::LevelsSinceInterstitial = 0;
    GameConfig::NextInterstitialInterval();
    adverts_.ShowInterstitial(begin, GameConst::AdVideoManySucceedLevel, LevelText());
  } else if (GameConfig::BackToMainCount >= GameConfig::BackToMainInterstitialInterval) {
    GameConfig::BackToMainCount = 0;
    adverts_.ShowInterstitial(begin, GameConst::AdVideoManyFailedLevel, LevelText());
  } else {
    begin();
  }
  // The flag spares the player one interstitial check, so it is used up here whichever branch ran.
  run_.AlreadyRewardVideo = false;
}

void SubLevelFlow::Play() {
  StartLevel();
  level_.Play(player_.currentLevel, run_.currentsubLevel, run_.remainingBalls);
}

void SubLevelFlow::NextLevel() {
  // The next button, the end of the multiply reward and the spin wheel's close may all come; only the
  // first starts the level.
  if (run_.state != GameState::LevelUp) return;
  view_.ClearLevelUp();
  run_.currentsubLevel = 0;
  // Before the level starts, so its first sub-level does not show the last level's total.
  run_.BigLevelScore = 0;
  StartLevel();
  level_.NextLevel(player_.currentLevel, 0, 0);
}

void SubLevelFlow::BeginSubLevel() {
  SecondaryAnalytics::LevelStart(player_.currentLevel, LevelKind::SUB, std::to_string(run_.currentsubLevel),
                                 level_.CurrentPrefabName(), 0, 1);
  adverts_.LogEvent(GameConst::StatOnMainMenuShow);
  view_.RefreshHudForSubLevel();
  // Losses are counted per sub-level; the count decides both the grade and whether a continue is
  // offered.
  run_.lostCount = 0;
  run_.state = GameState::Playing;
  view_.ShowTrialCannonButton();
  if (player_.IsRandomScene) view_.LoadSceneBG();
  level_.BGColorChange();
  view_.FinishSubLevelStart();
}

void SubLevelFlow::Update(float deltaTime) {
  // One clock serves both timed states; ToDying and ToWin set it to zero on entry.
  run_.currentWaiting += deltaTime;
  // With a countdownWait of 2 and a loseTimer of 5, nothing shows for 2 seconds and the loss comes
  // about 7 seconds after ToDying, unless the scene settles earlier.
  if (run_.state == GameState::Dying && run_.currentWaiting >= run_.countdownWait) {
    view_.ShowTimer(true);
    run_.loseCountdown -= deltaTime;
    view_.ShowLoseTimerText(true, CountdownSeconds(run_.loseCountdown));
    // Checked every frame, so a scene that has settled loses before the countdown ends.
    if (run_.loseCountdown <= 0.0f || SettledWithObstaclesLeft()) ToLost();
  }
  if (run_.state == GameState::Win) {
    // Holds on every frame from here until the next sub-level begins, so HideGrade must accept
    // repeated calls.
    if (run_.currentWaiting >= run_.gradeShowTime) view_.HideGrade();
    // BeginSubLevel leaves the Win state, so the next sub-level is built once.
    if (run_.currentWaiting >= run_.winWait) {
      BeginSubLevel();
      level_.Play(player_.currentLevel, run_.currentsubLevel, run_.remainingBalls);
    }
  }
}

void SubLevelFlow::ToWin(int shellsLeft, int maxShells) {
  const std::string prefabName = level_.CurrentPrefabName();
  // The first clear of a level object creates its entry at zero, and the increment makes it 1.
  ++player_.PrefabBreakTimesDic[prefabName];
  view_.AdvanceTrial();
  // The last shells may still clear the sub-level during the countdown, so its display is taken
  // down and its time restored.
  if (run_.state == GameState::Dying) {
    view_.ShowLoseTimerText(false, 0);
    view_.ShowTimer(false);
    run_.loseCountdown = run_.loseTimer;
  }
  // Update hands these shells to the next sub-level as extra balls.
  run_.remainingBalls = shellsLeft;
  run_.currentWaiting = 0.0f;
  run_.grade = GradeFor(run_.lostCount, shellsLeft, maxShells);
  view_.ShowGrade(run_.grade);
  // The grade's numeric value is the index, so GradeScores must keep the order of ShotGrade. The
  // score is added before the level reward is worked out, so the last sub-level counts towards it.
  AddScore(GameConfig::GradeScores[static_cast<size_t>(run_.grade)]);
  view_.MarkSubLevelDone(run_.currentsubLevel);
  SecondaryAnalytics::LevelComplete(player_.currentLevel, LevelKind::SUB,
                                    std::to_string(run_.currentsubLevel), prefabName, 0, 1);
  // Sub-levels run from 0 to SubLevelCount inclusive: with a count of 3, clearing number 2 leads
  // to 3, and clearing 3 completes the level.
  if (run_.currentsubLevel < level_.SubLevelCount()) {
    run_.state = GameState::Win;
    ++run_.currentsubLevel;
  } else {
    run_.state = GameState::LevelUp;
    SecondaryAnalytics::LevelComplete(player_.currentLevel);
    ++player_.currentLevel;
    // Decided here, once, and credited at once: whatever the player presses on the win panel, or if
    // the game ends during the sequence, the reward is kept with the new level.
    run_.LevelReward = GameConfig::GetLevelReward(run_.BigLevelScore);
    view_.CreditDiamonds(run_.LevelReward);
    // Compares the level just reached: with a minimum of 5, completing level 4 already counts.
    if (player_.currentLevel >= GameConfig::InterstitialMinLevel) ++GameConfig::LevelsSinceInterstitial;
    view_.UpdateUnlockInfo();
    view_.Save();
    view_.ShowNewUnlockTip();
    view_.StartWinSequence();
  }
  view_.ChargeSuperFire();
}

// A moving obstacle or a live shell could still change the result, so neither may remain. With no
// obstacles left it is not a loss.
bool SubLevelFlow::SettledWithObstaclesLeft() const {
  return level_.AliveBallCount() == 0 && level_.HaveObjects() && !level_.HaveMoveingObjects();
}

void SubLevelFlow::ToDying() {
  view_.HideTrialCannonButton();
  // Nothing is left to wait for, so the countdown is skipped.
  if (SettledWithObstaclesLeft()) {
    ToLost();
    return;
  }
  run_.state = GameState::Dying;
  run_.currentWaiting = 0.0f;
  view_.ShowLoseTimerText(false, 0);
  run_.loseCountdown = run_.loseTimer;
  view_.ShowTimer(false);
}

void SubLevelFlow::ToLost() {
  const std::string prefabName = level_.CurrentPrefabName();
  SecondaryAnalytics::LevelFail(player_.currentLevel);
  SecondaryAnalytics::LevelFail(player_.currentLevel, LevelKind::SUB, std::to_string(run_.currentsubLevel),
                                prefabName, 0, 1);
  adverts_.LogEvent(GameConst::StatOnFailed, {"prefabName", prefabName});
  run_.state = GameState::Lost;
  // Uses the count before this loss is added: with a maxContinueCount of 1 the first loss passes 0
  // and offers the button, the second passes 1 and does not.
  view_.ShowLostPanel(ContinueOffered(run_.lostCount, maxContinueCount));
  view_.Save();
  ++run_.lostCount;
}

void SubLevelFlow::ContinueGame() {
  if (run_.state != GameState::Lost) return;
  view_.ShowTrialCannonButton();
  const std::string prefabName = level_.CurrentPrefabName();
  adverts_.LogEvent(GameConst::StatContinueGame, {"level", LevelText(), "prefabName", prefabName});
  view_.ShowLoading(true);
  // The three callbacks hold a plain pointer to this flow, so it must outlive the request or have
  // the subscriptions dropped first. Each of them hides the loading overlay shown above.
  adverts_.ShowRewardedVideo(RewardedCallback(this, &SubLevelFlow::OnContinueVideoRewarded),
                             ClosedCallback(this, &SubLevelFlow::OnContinueVideoEnded),
                             FailedCallback(this, &SubLevelFlow::OnContinueVideoFailed),
                             GameConst::AdVideoContinueGame, LevelText(), prefabName);
}

void SubLevelFlow::OnContinueVideoRewarded(std::optional<AdPlacement>) {
  // Done ahead of the state check, so a reward that comes too late is detached as well.
  adverts_.DetachRewarded();
  view_.ShowLoading(false);
  // A reward that comes when the lost panel is no longer up has nothing to continue.
  if (run_.state != GameState::Lost) return;
  adverts_.LogEvent(GameConst::StatContinueGameSucceed,
                    {"level", LevelText(), "prefabName", level_.CurrentPrefabName()});
  // A continue on the last sub-level leads straight to the next level's start, where StartLevel
  // reads this flag and skips the interstitial.
  if (run_.currentsubLevel == level_.SubLevelCount()) run_.AlreadyRewardVideo = true;
  view_.FillSuperFire();
  // The state stays Lost while the shells are given back; ResumeAfterContinue returns it to
  // Playing.
  view_.ContinueBattle();
}

// Leaves the state alone: a video closed without a reward stays Lost, and ContinueGame can be
// called again.
void SubLevelFlow::OnContinueVideoEnded() {
  adverts_.DetachClosed();
  view_.ShowLoading(false);
}

void SubLevelFlow::OnContinueVideoFailed(std::optional<AdError>) {
  adverts_.DetachFailed();
  view_.ShowLoading(false);
}

void SubLevelFlow::ResumeAfterContinue() {
  if (run_.state == GameState::Lost) run_.state = GameState::Playing;
}

void SubLevelFlow::AddScore(int points) {
  run_.score += points;
  // The best score follows the run's total, not the level's: a best of 100 and a score of 90 plus
  // 20 points make both 110. The view shows the level's total, which NextLevel sets back to zero.
  player_.BestScore = std::max(player_.BestScore, run_.score);
  run_.BigLevelScore += points;
  view_.ShowScore(run_.BigLevelScore, player_.BestScore);
}

}  // namespace qx
