#pragma once
// The values of the run of a level that the main UI controller keeps beside the player's data: the game
// state, the sub-level counters, the grade, the timings of the grade and the lose countdown, and the
// score. GameUI derives from it, so the screens read GameUI::Instance->currentsubLevel; SubLevelFlow
// holds the rules over it. Times are in seconds of game time.

#include "game/core/GameState.h"

namespace qx {

struct SubLevelFlowState {
  GameState state = GameState::Ready;
  int currentsubLevel = 0;  // from 0 to the level manager's SubLevelCount; 0 at every new level
  int remainingBalls = 0;   // shells left at the last win; the extra shells of the next sub-level
  int lostCount = 0;        // losses of the current sub-level
  ShotGrade grade = ShotGrade::Strike;

  float currentWaiting = 0.0f;  // since the last ToWin or ToDying
  float loseTimer = 5.0f;       // length of the lose countdown
  float countdownWait = 2.0f;   // in Dying before the countdown shows
  float gradeShowTime = 1.0f;   // the grade stays this long after a win
  float winWait = 2.0f;         // in Win before the next sub-level begins
  float loseCountdown = 0.0f;

  // A rewarded video just watched spares the player the next level-start interstitial.
  bool AlreadyRewardVideo = false;

  int score = 0;          // every point since the scene was loaded
  int BigLevelScore = 0;  // the points of the current level
  // The diamonds of the level just completed, fixed when the level is up: the win panel, the credit,
  // the spin wheel and the multiplier all use this one value.
  int LevelReward = 0;
};

}  // namespace qx
