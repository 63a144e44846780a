#pragma once
// What the sub-level flow shows and asks of the screen around it: the grade, the countdown, the lost
// panel, the HUD's parts of a sub-level, the super fire and the trial, the level-up sequence and the
// save. The main UI controller implements it with its widgets; tests record the calls.

#include "game/core/GameState.h"

namespace qx {

class FlowView {
 public:
  virtual ~FlowView() = default;

  // A sub-level begins: level texts, level bar, markers, boss label, score texts, super-fire button.
  virtual void RefreshHudForSubLevel() = 0;
  // The trial-cannon button follows the trial (shown when the free trial was taken and none runs).
  virtual void ShowTrialCannonButton() = 0;
  virtual void HideTrialCannonButton() = 0;
  virtual void LoadSceneBG() = 0;
  // The end of a sub-level start: treasure and loading mask hidden, newly affordable cannons offered.
  virtual void FinishSubLevelStart() = 0;

  virtual void ShowGrade(ShotGrade grade) = 0;  // picture and sound, group shown
  virtual void HideGrade() = 0;
  virtual void MarkSubLevelDone(int subLevel) = 0;
  virtual void ShowScore(int bigLevelScore, int bestScore) = 0;
  virtual void AdvanceTrial() = 0;     // a cleared sub-level counts for a running cannon trial
  virtual void ChargeSuperFire() = 0;  // one more cleared sub-level
  virtual void FillSuperFire() = 0;    // a rewarded video fills the charge at once

  virtual void ShowTimer(bool shown) = 0;
  virtual void ShowLoseTimerText(bool shown, int seconds) = 0;
  // The lost panel with the continue button or the retry button; the HUD and the countdown go.
  virtual void ShowLostPanel(bool continueOffered) = 0;
  // The continue video was watched: the lost panel and timer go, the HUD comes back, and the level
  // manager's continue (shells given back one by one) runs, then ResumeAfterContinue.
  virtual void ContinueBattle() = 0;

  // Level up, after the counter was raised and the reward credited: red dots, save, new-unlock tip,
  // then the level-complete sequence that shows the win panel.
  virtual void UpdateUnlockInfo() = 0;
  virtual void ShowNewUnlockTip() = 0;
  virtual void StartWinSequence() = 0;
  // The win panel and its tips go before the next level starts; the level bar is reset.
  virtual void ClearLevelUp() = 0;

  virtual void ShowLoading(bool shown) = 0;
  // Credits diamonds the player has been given (negative spends); the counter text follows later.
  virtual void CreditDiamonds(int amount) = 0;
  virtual void Save() = 0;
};

}  // namespace qx
