// The level-complete sequence of the main UI controller and the panels it opens: the treasure, the win
// panel with the level reward (credited when the level went up; here it is only counted on screen), the
// rate-us panel after the levels that ask for it, the super-cannon trial offer and the reward wheel.

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "game/core/GameConst.h"
#include "game/core/GameUtils.h"
#include "game/ui/GameUI.h"
#include "game/ui/PanelTexts.h"
#include "game/ui/WinPanel.h"
#include "game/ui/WinPanelOffers.h"

namespace qx {
namespace {

constexpr float kBeforeTreasureSeconds = 1.0f;
constexpr float kTreasureSeconds = 2.0f;
constexpr float kBeforeRewardSeconds = 0.5f;
constexpr float kRewardCountSeconds = 0.4f;

}  // namespace

Routine GameUI::WinSequenceRoutine() {
  Ref<GameUI> self = this;
  co_await Wait(kBeforeTreasureSeconds);
  if (!self || state != GameState::LevelUp) co_return;
  ShowObject(GradeParent, false);
  ShowObject(treasure, true);
  co_await Wait(kTreasureSeconds);
  if (!self || state != GameState::LevelUp) co_return;
  ShowWinPanel();
  co_await Wait(kBeforeRewardSeconds);
  if (!self) co_return;
  if (Text* amount = TextDiamondAdditional.Get()) amount->text = std::to_string(LevelReward);
  PlayDiamondClip("DiamondUp");
  co_await Wait(kRewardCountSeconds);
  if (!self) co_return;
  ShowDiamondCount();
}

void GameUI::ShowWinPanel() {
  if (ShouldAskForRating(*this)) {
    ShowObject(CommentPanel, true);
    if (RatePanelHook* rate = FindHook<RatePanelHook>(CommentPanel)) rate->Init();
  }
  ShowObject(WinPanel, true);
  if (qx::WinPanel* panel = FindHook<qx::WinPanel>(WinPanel)) panel->Init();
  GameUtils::LogEvent(GameConst::StatOnSucceed, {"prefabName", levelFront_.CurrentPrefabName()});
  CheckCollectionRewards();

  if (GameConfig::NoAdsMode) return;
  if (TakeSuperTrialOffer(*this, TrialCannonSubLevel, [] { return Random::value(); })) {
    ShowObject(PanelTrialSuperCannon, true);
    if (TrialSuperCannonHook* offer = FindHook<TrialSuperCannonHook>(PanelTrialSuperCannon)) offer->Init();
  }
}

void GameUI::ReturnToWinPanel() {
  if (state == GameState::LevelUp) ShowObject(WinPanel, true);
}

void GameUI::OnClickSpin() {
  if (state != GameState::LevelUp) return;
  GameUtils::LogEvent(GameConst::StatSpinPanelShow,
                      {"level", std::to_string(currentLevel), "prefabName", levelFront_.CurrentPrefabName()});
  ShowObject(SpinWheelPanel, true);
  if (SpinWheelHook* wheel = FindHook<SpinWheelHook>(SpinWheelPanel)) {
    Ref<GameUI> self = this;
    wheel->Init(
        LevelReward,
        [self] {
          if (GameUI* ui = self.Get()) ui->NextLevel();
        },
        SpinWheelMode::LevelWin);
  }
  ShowObject(WinPanel, false);
}

}  // namespace qx
