// The main UI controller's HUD (its battle screen): the fire control's per-frame broadcast lives in
// GameUI.cpp; here are the score and level texts, the level bar, the super-fire button with its charge
// video, and the cannon trial with its video. The rules are SuperFireCharge, CannonTrial and LevelBar;
// BattleHUD paints them.

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UIMethods.h"
#include "game/battle/CannonController.h"
#include "game/battle/GameWorld.h"
#include "game/core/EventMessenger.h"
#include "game/core/GameConst.h"
#include "game/core/MessageBoxData.h"
#include "game/ui/BattleHUD.h"
#include "game/ui/GameUI.h"

namespace qx {

QX_REGISTER_UI_METHOD(GameUI, OnClickSuper);
QX_REGISTER_UI_METHOD(GameUI, OnClickTryCannon);

namespace {

CannonController* Cannon() { return GameWorld::Instance ? GameWorld::Instance->PlayerCtrl() : nullptr; }

void ChangeCannon(const std::string& cannonId) {
  if (CannonController* cannon = Cannon()) cannon->StartRoutine(cannon->ChangeAvatar(cannonId));
}

void HideLoading() { EventMessenger::Broadcast<bool>(GameConst::EventShowLoading, false); }

}  // namespace

BattleHUD* GameUI::hud() const { return object().GetComponent<BattleHUD>(); }

void GameUI::WriteHudTexts() {
  if (BattleHUD* view = hud()) view->WriteFixedTexts(BestScore);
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
  const int subLevelCount = levelFront_.SubLevelCount();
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
      adverts_.LogEvent(GameConst::StatResetSuperFire, {});
      EventMessenger::Broadcast<bool>(GameConst::EventShowLoading, true);
      adverts_.ShowRewardedVideo(RewardedCallback(this, &GameUI::OnResetSuperFireVideoRewarded),
                                 ClosedCallback(this, &GameUI::OnResetSuperFireVideoEnded),
                                 FailedCallback(this, &GameUI::OnResetSuperFireVideoFailed),
                                 GameConst::AdVideoResetSuperFire, std::to_string(currentLevel),
                                 levelFront_.CurrentPrefabName());
      return;
  }
}

void GameUI::OnResetSuperFireVideoRewarded(std::optional<AdPlacement>) {
  adverts_.DetachRewarded();
  HideLoading();
  adverts_.LogEvent(GameConst::StatResetSuperFireSucceed,
                    {"level", std::to_string(currentLevel), "prefabName", levelFront_.CurrentPrefabName()});
  if (currentsubLevel == levelFront_.SubLevelCount()) AlreadyRewardVideo = true;
  FillSuperFireCharge();
  if (PressSuper(false) == SuperPress::Toggled) ShowSuperFireReady(IsSuperFireState);
  ShowSuperFireButton();
}

// A close may come twice: it takes itself off the relay and ends the wait; the rules stay as they were.
void GameUI::OnResetSuperFireVideoEnded() {
  adverts_.DetachClosed();
  HideLoading();
}

void GameUI::OnResetSuperFireVideoFailed(std::optional<AdError>) {
  adverts_.DetachFailed();
  HideLoading();
}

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
    adverts_.LogEvent(GameConst::StatTrialCannonGuide, {});
    EventMessenger::Broadcast<std::string, int>(GameConst::EventSpinRewardCannon, GameConfig::TrialCannonId,
                                                GameConfig::TrialCannonSubLevels);
    return;
  }
  adverts_.LogEvent(GameConst::StatTrialCannonVideo,
                    {"level", std::to_string(currentLevel), "prefabName", levelFront_.CurrentPrefabName()});
  adverts_.ShowRewardedVideo(RewardedCallback(this, &GameUI::OnTrialCannonVideoRewarded),
                             ClosedCallback(this, &GameUI::OnTrialCannonVideoEnded),
                             FailedCallback(this, &GameUI::OnTrialCannonVideoFailed),
                             GameConst::AdVideoTrialCannon, std::to_string(currentLevel),
                             levelFront_.CurrentPrefabName());
}

void GameUI::OnTrialCannonVideoRewarded(std::optional<AdPlacement>) {
  adverts_.DetachRewarded();
  HideLoading();
  if (currentsubLevel == levelFront_.SubLevelCount()) AlreadyRewardVideo = true;
  adverts_.LogEvent(GameConst::StatTrialCannonVideoSucceed,
                    {"level", std::to_string(currentLevel), "prefabName", levelFront_.CurrentPrefabName()});
  EventMessenger::Broadcast<std::string, int>(GameConst::EventSpinRewardCannon, GameConfig::TrialCannonId,
                                              GameConfig::TrialCannonSubLevels);
}

// A close may come twice: it takes itself off the relay and ends the wait; the rules stay as they were.
void GameUI::OnTrialCannonVideoEnded() {
  adverts_.DetachClosed();
  HideLoading();
}

void GameUI::OnTrialCannonVideoFailed(std::optional<AdError>) {
  adverts_.DetachFailed();
  HideLoading();
}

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
