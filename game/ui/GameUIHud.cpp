// The main UI controller's HUD (its battle screen): the fire control's per-frame broadcast lives in
// GameUI.cpp; here are the score and level texts, the level bar, the super-fire button with its charge
// video, and the cannon trial with its video. The rules are SuperFireCharge, CannonTrial and LevelBar;
// BattleHUD paints them.

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UIMethods.h"
#include "game/battle/CannonController.h"
#include "game/battle/GameWorld.h"
#include "game/core/AdEventRelay.h"
#include "game/core/EventMessenger.h"
#include "game/core/GameConst.h"
#include "game/core/GameUtils.h"
#include "game/core/MessageBoxData.h"
#include "game/ui/BattleHUD.h"
#include "game/ui/GameUI.h"

namespace qx {

QX_REGISTER_UI_METHOD(GameUI, OnClickSuper);
QX_REGISTER_UI_METHOD(GameUI, OnClickTryCannon);

namespace {

std::string PrefabName() {
  return GameWorld::Instance ? GameWorld::Instance->CurrentPrefabName() : std::string("0");
}

int SubLevelCount() { return GameWorld::Instance ? GameWorld::Instance->subLevelCount : 0; }

CannonController* Cannon() { return GameWorld::Instance ? GameWorld::Instance->PlayerCtrl() : nullptr; }

void ChangeCannon(const std::string& cannonId) {
  if (CannonController* cannon = Cannon()) cannon->StartRoutine(cannon->ChangeAvatar(cannonId));
}

void HideLoading() { EventMessenger::Broadcast<bool>(GameConst::EventShowLoading, false); }

// A video's closed and failed callbacks take themselves off the relay (a close may come twice) and end
// the wait; the charge and the trial stay as they were.
void EndVideoWaitAfterClose() {
  AdEventRelay::onRewardedVideoAdEndedEvent.Clear();
  AdEventRelay::onRewardedVideoAdClosedEvent.Clear();
  HideLoading();
}

void EndVideoWaitAfterFailure() {
  AdEventRelay::onRewardedVideoAdShowFailedEvent.Clear();
  HideLoading();
}

}  // namespace

BattleHUD* GameUI::hud() const { return object().GetComponent<BattleHUD>(); }

void GameUI::WriteHudTexts() {
  if (BattleHUD* view = hud()) view->WriteFixedTexts(currentLevel, BestScore);
}

void GameUI::ListenToHudEvents(bool listen) {
  const Delegate<void(std::string)> superFire(this, &GameUI::OnSpinRewardSuperFire);
  const Delegate<void(std::string, int)> cannon(this, &GameUI::OnSpinRewardCannon);
  if (listen) {
    EventMessenger::AddListener(GameConst::EventSpinRewardSuperFire, superFire);
    EventMessenger::AddListener(GameConst::EventSpinRewardCannon, cannon);
  } else {
    EventMessenger::RemoveListener(GameConst::EventSpinRewardSuperFire, superFire);
    EventMessenger::RemoveListener(GameConst::EventSpinRewardCannon, cannon);
  }
}

void GameUI::RefreshHudForSubLevel() {
  const int subLevelCount = SubLevelCount();
  BattleHUD* view = hud();
  if (view) view->BeginSubLevel(currentLevel, currentsubLevel, subLevelCount);
  if (!SuperFireBonusArmed()) ShowSuperFireReady(IsSuperFireState);
  ShowSuperFireButton();
  isFireHeld = false;
  if (!view) return;
  // The free first trial is offered on the boss sub-level; elsewhere the guide would cover the battle.
  const bool last = currentsubLevel >= subLevelCount;
  if (last && !TrialCannonShown) {
    view->ShowTrialGuide(true, GameConfig::TrialCannonSubLevels);
    trialGuideShown = true;
  } else if (!last) {
    view->ShowTrialGuide(false);
  }
  view->ShowScore(BigLevelScore, BestScore);
}

void GameUI::MarkSubLevelDone(int subLevel) {
  if (BattleHUD* view = hud()) view->MarkSubLevelDone(subLevel);
}

void GameUI::ShowScore(int bigLevelScore, int bestScore) {
  if (BattleHUD* view = hud()) view->ShowScore(bigLevelScore, bestScore);
}

void GameUI::ResetHudLevelBar() {
  if (BattleHUD* view = hud()) view->ResetLevelBar();
}

void GameUI::ShowSuperFireReady(bool on) {
  EventMessenger::Broadcast<bool>(GameConst::EventSuperFireReady, on);
  if (BattleHUD* view = hud()) view->PlaySuperFireClip(on);
}

void GameUI::ShowSuperFireButton() {
  if (BattleHUD* view = hud()) view->ShowSuperFire(*this);
}

void GameUI::ChargeSuperFire() {
  ChargeOneStep();
  ShowSuperFireButton();
}

void GameUI::FillSuperFire() {
  FillSuperFireCharge();
  ShowSuperFireButton();
}

void GameUI::ShowTrialCannonButton() {
  if (BattleHUD* view = hud()) view->ShowTrialButton(TrialButtonShown(TrialCannonShown));
}

void GameUI::HideTrialCannonButton() {
  if (BattleHUD* view = hud()) view->ShowTrialButton(false);
}

void GameUI::OnClickSuper() {
  const CannonController* cannon = Cannon();
  switch (PressSuper(cannon && cannon->IsOnContinuousFire)) {
    case SuperPress::Ignored:
      return;
    case SuperPress::Toggled:
      ShowSuperFireReady(IsSuperFireState);
      ShowSuperFireButton();
      return;
    case SuperPress::OfferVideo:
      GameUtils::LogEvent(GameConst::StatResetSuperFire);
      EventMessenger::Broadcast<bool>(GameConst::EventShowLoading, true);
      GameUtils::ShowRewardedVideo(RewardedCallback(this, &GameUI::OnResetSuperFireVideoRewarded),
                                   ClosedCallback(this, &GameUI::OnResetSuperFireVideoEnded),
                                   FailedCallback(this, &GameUI::OnResetSuperFireVideoFailed),
                                   GameConst::AdVideoResetSuperFire, std::to_string(currentLevel),
                                   PrefabName());
      return;
  }
}

void GameUI::OnResetSuperFireVideoRewarded(std::optional<AdPlacement>) {
  AdEventRelay::onRewardedVideoAdRewardedEvent.Clear();
  HideLoading();
  GameUtils::LogEvent(GameConst::StatResetSuperFireSucceed,
                      {"level", std::to_string(currentLevel), "prefabName", PrefabName()});
  if (currentsubLevel == SubLevelCount()) AlreadyRewardVideo = true;
  FillSuperFireCharge();
  if (PressSuper(false) == SuperPress::Toggled) ShowSuperFireReady(IsSuperFireState);
  ShowSuperFireButton();
}

void GameUI::OnResetSuperFireVideoEnded() { EndVideoWaitAfterClose(); }

void GameUI::OnResetSuperFireVideoFailed(std::optional<AdError>) { EndVideoWaitAfterFailure(); }

void GameUI::OnSuperFireOver() {
  SpendAfterSuperShot();
  ShowSuperFireReady(false);
  ShowSuperFireButton();
}

void GameUI::OnSpinRewardSuperFire(std::string superFireId) {
  ArmBonusSuperFire(std::move(superFireId));
  EventMessenger::Broadcast<bool>(GameConst::EventSuperFireReady, true);
  ShowSuperFireButton();
  if (BattleHUD* view = hud()) view->PlaySuperFireClip(false);
}

void GameUI::LoadSuperFireIcon() {
  if (BattleHUD* view = hud()) view->ShowSuperFireIcon(CurrentSuperFireId, CurrentSuperFireInfo());
}

void GameUI::OnClickTryCannon() {
  if (!TrialCannonShown) {
    TrialCannonShown = true;
    if (BattleHUD* view = hud()) view->ShowTrialGuide(false);
    GameUtils::LogEvent(GameConst::StatTrialCannonGuide);
    EventMessenger::Broadcast<std::string, int>(GameConst::EventSpinRewardCannon, GameConfig::TrialCannonId,
                                                GameConfig::TrialCannonSubLevels);
    return;
  }
  GameUtils::LogEvent(GameConst::StatTrialCannonVideo,
                      {"level", std::to_string(currentLevel), "prefabName", PrefabName()});
  GameUtils::ShowRewardedVideo(RewardedCallback(this, &GameUI::OnTrialCannonVideoRewarded),
                               ClosedCallback(this, &GameUI::OnTrialCannonVideoEnded),
                               FailedCallback(this, &GameUI::OnTrialCannonVideoFailed),
                               GameConst::AdVideoTrialCannon, std::to_string(currentLevel), PrefabName());
}

void GameUI::OnTrialCannonVideoRewarded(std::optional<AdPlacement>) {
  AdEventRelay::onRewardedVideoAdRewardedEvent.Clear();
  HideLoading();
  if (currentsubLevel == SubLevelCount()) AlreadyRewardVideo = true;
  GameUtils::LogEvent(GameConst::StatTrialCannonVideoSucceed,
                      {"level", std::to_string(currentLevel), "prefabName", PrefabName()});
  EventMessenger::Broadcast<std::string, int>(GameConst::EventSpinRewardCannon, GameConfig::TrialCannonId,
                                              GameConfig::TrialCannonSubLevels);
}

void GameUI::OnTrialCannonVideoEnded() { EndVideoWaitAfterClose(); }

void GameUI::OnTrialCannonVideoFailed(std::optional<AdError>) { EndVideoWaitAfterFailure(); }

void GameUI::OnSpinRewardCannon(std::string cannonId, int subLevels) {
  StartTrial(subLevels);
  if (BattleHUD* view = hud()) {
    view->ShowTrialButton(false);
    view->ShowTrialRemaining(TrialCannonSubLevel);
  }
  ChangeCannon(cannonId);
}

void GameUI::AdvanceTrial() {
  TrialEnd end;
  const bool ended = CountClearedSubLevel(GameConfig::TrialEndTipShown, GameConfig::NoAdsMode, end);
  BattleHUD* view = hud();
  if (view && (ended || TrialRunning())) view->ShowTrialRemaining(TrialCannonSubLevel);
  if (!ended) return;
  if (end.showEndTip) {
    EventMessenger::Broadcast<bool, MessageBoxData>(GameConst::EventShowMessageBox, true,
                                                    MessageBoxData{GameConst::TextTrialEndTip()});
  }
  ChangeCannon(CurrentAvatarId);
  if (view) {
    view->ShowTrialButton(true);
    if (end.offerAgain) view->ShowTrialAgainOffer();
  }
}

}  // namespace qx
