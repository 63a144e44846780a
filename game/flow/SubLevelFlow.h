#pragma once
// The run of a level: sub-levels begun, cleared and graded, the lose countdown, the continue by
// rewarded video, the level up with its reward, and the next level. A plain class over the controller's
// values (SubLevelFlowState and the player's data); it reaches the battle, the adverts and the widgets
// only through the fronts it is given, so it runs without a window.

#include <optional>

#include "game/core/AdRecords.h"
#include "game/core/GameConfig.h"
#include "game/core/PlayerData.h"
#include "game/flow/AdvertFront.h"
#include "game/flow/FlowView.h"
#include "game/flow/LevelManagerFront.h"
#include "game/flow/SubLevelFlowState.h"

namespace qx {

class SubLevelFlow {
 public:
  SubLevelFlow(SubLevelFlowState& run, PlayerData& player, LevelManagerFront& level, FlowView& view,
               AdvertFront& adverts)
      : run_(run), player_(player), level_(level), view_(view), adverts_(adverts) {}

  // Continues offered per sub-level; negative: at every loss.
  int maxContinueCount = GameConfig::MaxContinueCount;

  // The start of a level (START and the next level): the level-start interstitial gate, then the
  // first sub-level begins (at once, or when the interstitial closes).
  void StartLevel();
  // The START button's part after the panels: the level starts and the level manager builds it.
  void Play();
  // From the level-up state only: a new level from its first sub-level, its score back to 0.
  void NextLevel();
  void BeginSubLevel();

  // Every frame, with the frame's duration.
  void Update(float deltaTime);

  void ToWin(int shellsLeft, int maxShells);
  void ToDying();
  void ToLost();

  // The continue button: the rewarded video "VideoContinueGame".
  void ContinueGame();
  void OnContinueVideoRewarded(std::optional<AdPlacement> placement);
  void OnContinueVideoEnded();
  void OnContinueVideoFailed(std::optional<AdError> error);
  // The level manager has given the shells back.
  void ResumeAfterContinue();

  // Points of a grade or a block: the running total, the best score and the level's points.
  void AddScore(int points);

  // No shell alive, obstacles left and none of them moves: the sub-level can no longer be won.
  bool SettledWithObstaclesLeft() const;

 private:
  std::string LevelText() const;

  SubLevelFlowState& run_;
  PlayerData& player_;
  LevelManagerFront& level_;
  FlowView& view_;
  AdvertFront& adverts_;
};

}  // namespace qx
