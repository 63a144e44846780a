#include "game/ui/GameUIMenus.h"

#include <functional>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/battle/GameWorld.h"
#include "game/core/EventMessenger.h"
#include "game/core/GameConfig.h"
#include "game/core/GameConst.h"
#include "game/core/GameLoader.h"
#include "game/core/GameUtils.h"
#include "game/core/RewardData.h"
#include "game/core/SecondaryAnalytics.h"
#include "game/ui/GameUI.h"
#include "game/ui/GuideManager.h"
#include "game/ui/GuidePanel.h"
#include "game/ui/UnlockRules.h"
#include "game/ui/WinPanelOffers.h"

namespace qx {

void DescribeMenuFields(ComponentTypeBuilder<GameUI>& type) {
  type.Field("shopPanel", &GameUIMenus::shopPanel)
      .Field("scenePanel", &GameUIMenus::scenePanel)
      .Field("superFirePanel", &GameUIMenus::superFirePanel)
      .Field("CollectionPanel", &GameUIMenus::CollectionPanel)
      .Field("SettingPanel", &GameUIMenus::SettingPanel)
      .Field("BtnShop", &GameUIMenus::BtnShop)
      .Field("BtnScene", &GameUIMenus::BtnScene)
      .Field("BtnSuperFire", &GameUIMenus::BtnSuperFire)
      .Field("BtnCollection", &GameUIMenus::BtnCollection)
      .Field("BtnSetting", &GameUIMenus::BtnSetting)
      .Field("ImgShopRedDot", &GameUIMenus::ImgShopRedDot)
      .Field("ImgSceneRedDot", &GameUIMenus::ImgSceneRedDot)
      .Field("ImgSuperFireRedDot", &GameUIMenus::ImgSuperFireRedDot)
      .Field("ImgCollectionRedDot", &GameUIMenus::ImgCollectionRedDot)
      .Field("ImgBackRedDot", &GameUIMenus::ImgBackRedDot)
      .Field("ImgWinBackRedDot", &GameUIMenus::ImgWinBackRedDot)
      .Field("ImgNewUnlockIcon", &GameUIMenus::ImgNewUnlockIcon)
      .Field("levelNoText", &GameUIMenus::levelNoText)
      .Field("TextPlay", &GameUIMenus::TextPlay)
      .Field("DiamondAnimation", &GameUIMenus::DiamondAnimation)
      .Field("GuidePanel", &GameUIMenus::GuidePanel);
}

namespace {

void Show(const Ref<Object>& target, bool shown) {
  if (Object* found = target.Get()) found->SetActive(shown);
}

std::string CurrentPrefabName() {
  return GameWorld::Instance ? GameWorld::Instance->CurrentPrefabName() : std::string("0");
}

Routine RunAtEndOfFrame(std::function<void()> callback) {
  co_await EndOfFrame();
  callback();
}

}  // namespace

GameUIMenus::~GameUIMenus() { DestroyMenus(); }

GameUI& GameUIMenus::Self() { return static_cast<GameUI&>(*this); }

void GameUIMenus::AwakeMenus() {
  savesSuspended = false;
  GuideManager& guide = GuideManager::Instance();
  guideSteps_ = &Self().GuideInfoDic;
  guide.Attach(guideSteps_, GuidePanel.Get());
  // The start-up component outlives the routines of a scene's screens, so the guide's next step is
  // hosted there.
  guide.SetEndOfFrameRunner([](std::function<void()> callback) {
    if (GameLoader::Instance) GameLoader::Instance->StartRoutine(RunAtEndOfFrame(std::move(callback)));
  });
  Self().UpdateUnlockInfo();
}

void GameUIMenus::StartMenus() {
  // A button is shown only when the panel it opens is in the scene.
  Show(BtnShop, static_cast<bool>(shopPanel));
  Show(BtnScene, static_cast<bool>(scenePanel));
  Show(BtnSuperFire, static_cast<bool>(superFirePanel));
  Show(BtnCollection, static_cast<bool>(CollectionPanel));
  Show(BtnSetting, static_cast<bool>(SettingPanel));
  if (Text* caption = TextPlay.Get()) caption->text = GameConst::TextStart();
  if (Text* level = levelNoText.Get()) level->text = GameConst::TextLevel() + "  " + std::to_string(Self().currentLevel);
}

void GameUIMenus::DestroyMenus() {
  if (guideSteps_) GuideManager::Instance().Detach(guideSteps_);
  guideSteps_ = nullptr;
}

void GameUIMenus::OnClickShopUI() {
  Show(shopPanel, true);
  GameUtils::LogEvent(GameConst::StatOnCannonMenuShow);
}

void GameUIMenus::OnClickSceneUI() {
  Show(scenePanel, true);
  Show(Self().menuPanel, false);
  SecondaryAnalytics::OnMainMenuHidden();
  GameUtils::LogEvent(GameConst::StatOnSceneMenuShow);
}

void GameUIMenus::OnClickSuperUI() {
  Show(superFirePanel, true);
  Show(Self().menuPanel, false);
  SecondaryAnalytics::OnMainMenuHidden();
  GameUtils::LogEvent(GameConst::StatOnSuperFireMenuShow);
}

void GameUIMenus::OnClickCollection() {
  Show(CollectionPanel, true);
  Show(Self().menuPanel, false);
  SecondaryAnalytics::OnMainMenuHidden();
  GameUtils::LogEvent(GameConst::StatOnCollectionMenuShow);
}

void GameUIMenus::OnClickSetting() {
  GameUtils::LogEvent(GameConst::StatOnSettingMenuShow);
  Show(SettingPanel, true);
}

void GameUI::UpdateUnlockInfo() {
  const RedDots dots = ComputeRedDots(*this);
  Show(ImgShopRedDot, dots.shop);
  Show(ImgSceneRedDot, dots.scene);
  Show(ImgSuperFireRedDot, dots.superFire);
  Show(ImgCollectionRedDot, dots.collection);
  Show(ImgBackRedDot, dots.any());
  Show(ImgWinBackRedDot, dots.any());
}

void GameUI::ShowNewUnlockTip() {
  const auto found = TakeNewUnlocks(*this, CurrentPrefabName());
  if (!found) return;
  Show(ImgNewUnlock, true);
  // An item without an icon of its own keeps the tip's default picture.
  auto icon = Resources::Load<Sprite>(std::string(GameConst::PathUIAssetsDir) + *found);
  if (Image* image = ImgNewUnlockIcon.Get(); image && icon) image->sprite = icon.value();
}

void GameUI::CheckNewAvatarOffer() {
  for (const std::string& id : TakeNewAvatarOffers(*this)) {
    EventMessenger::Broadcast<bool, std::string>(GameConst::EventShowNewAvatar, true, id);
  }
}

void GameUIMenus::OnPlayStarted() {
  if (Self().currentLevel == 1) GuideManager::Instance().RaiseTrigger(GuideTrigger::StartPlayLevelOne);
}

void GameUIMenus::OnFireTouched() {
  if (!GuideManager::Instance().isGuiding) return;
  GuideManager::Instance().RaiseTrigger(GuideTrigger::EnterFire);
  Self().StartRoutine(ReleaseFireHoldRoutine());
}

Routine GameUIMenus::ReleaseFireHoldRoutine() {
  // The touch that ends the step fires one shot, and the hold stops there: the finger is often still
  // down when the overlay goes.
  co_await EndOfFrame();
  Self().isFireHeld = false;
}

void GameUIMenus::PlayDiamondClip(const char* clipName) {
  if (Animation* animation = DiamondAnimation.Get(); animation && animation->object().activeInHierarchy()) {
    animation->Play(clipName);
  }
}

Routine GameUIMenus::LandDiamonds(int amount, const char* clipName) {
  if (Text* text = Self().TextDiamondAdditional.Get()) text->text = std::to_string(amount);
  PlayDiamondClip(clipName);
  co_await Wait(0.4f);
  Self().ShowDiamondCount();
}

void GameUIMenus::CheckCollectionRewards() {
  const auto reward = TakeCollectionReward(Self(), GameConfig::Collections);
  if (!reward) return;
  // The owned list and the granted row are kept at once; diamonds are credited by the prize handler.
  Self().SetPlayerData();
  if (reward->Type == RewardType::Diamond) {
    EventMessenger::Broadcast<glm::vec3>(GameConst::EventSpawnUIDiamonds, Self().object().transform().position());
    EventMessenger::Broadcast<int>(GameConst::EventSpinRewardDiamond, reward->Quantity);
  }
  EventMessenger::Broadcast<RewardData>(GameConst::EventShowCollectionReward, *reward);
  Show(Self().WinPanel, false);
}

void GameUIMenus::OnClickMuchDiamond(int rate) {
  const std::string level = std::to_string(Self().currentLevel);
  EventMessenger::Broadcast<bool>(GameConst::EventShowLoading, true);
  GameUtils::LogEvent(GameConst::StatDoubleDiamond,
                      {"Rate", std::to_string(rate), "level", level, "prefabName", CurrentPrefabName()});
  // The callbacks hold a handle, not the controller: a video that ends after a return to the menu
  // reaches nothing.
  Ref<GameUI> self(&Self());
  auto hideLoading = [] { EventMessenger::Broadcast<bool>(GameConst::EventShowLoading, false); };
  GameUtils::ShowRewardedVideo(
      RewardedCallback([self, rate](std::optional<AdPlacement>) {
        if (GameUI* ui = self.Get()) ui->OnMultiplyRewardVideoRewarded(rate);
      }),
      ClosedCallback([self, hideLoading] {
        if (self) hideLoading();
      }),
      FailedCallback([self, hideLoading](std::optional<AdError>) {
        if (self) hideLoading();
      }),
      GameConst::AdVideoDoubleDiamond, level, CurrentPrefabName());
}

void GameUIMenus::OnMultiplyRewardVideoRewarded(int rate) {
  GameUI& ui = Self();
  EventMessenger::Broadcast<bool>(GameConst::EventShowLoading, false);
  // One multiplier per level: a second reward (two requests in flight) or one after the level has
  // moved on pays nothing.
  if (ui.state != GameState::LevelUp || multiplied_ == ui.currentLevel) return;
  multiplied_ = ui.currentLevel;
  ui.AlreadyRewardVideo = true;
  GameUtils::LogEvent(GameConst::StatDoubleDiamondSucceed, {"Rate", std::to_string(rate), "level",
                                                            std::to_string(ui.currentLevel), "prefabName",
                                                            CurrentPrefabName()});
  Show(ui.treasure, false);
  const int bonus = ui.LevelReward * std::max(0, rate - 1);
  ui.CreditDiamonds(bonus);
  ui.StartRoutine(MultiplyRewardRoutine(bonus));
}

Routine GameUIMenus::MultiplyRewardRoutine(int bonus) {
  Show(Self().ImgNewUnlock, false);
  Show(Self().WinPanel, false);
  Show(Self().treasure, true);
  co_await Wait(2.0f);
  co_await LandDiamonds(bonus, "DiamondUp");
  co_await Wait(0.5f);
  Self().NextLevel();
}


}  // namespace qx
