#include "game/ui/GameUIMenus.h"

#include <functional>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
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
#include "game/ui/InterstitialGate.h"
#include "game/ui/PanelHooks.h"
#include "game/ui/SettingUI.h"
#include "game/ui/UnlockRules.h"
#include "game/ui/WinPanelOffers.h"

namespace qx {

void DescribeMenuFields(ComponentTypeBuilder<GameUI>& type) {
  type.Field("shopPanel", &GameUIMenus::shopPanel)
      .Field("scenePanel", &GameUIMenus::scenePanel)
      .Field("superFirePanel", &GameUIMenus::superFirePanel)
      .Field("CollectionPanel", &GameUIMenus::CollectionPanel)
      .Field("SettingPanel", &GameUIMenus::SettingPanel)
      .Field("SpinWheelPanel", &GameUIMenus::SpinWheelPanel)
      .Field("PanelTrialSuperCannon", &GameUIMenus::PanelTrialSuperCannon)
      .Field("CommentPanel", &GameUIMenus::CommentPanel)
      .Field("BtnShop", &GameUIMenus::BtnShop)
      .Field("BtnScene", &GameUIMenus::BtnScene)
      .Field("BtnSuperFire", &GameUIMenus::BtnSuperFire)
      .Field("BtnCollection", &GameUIMenus::BtnCollection)
      .Field("BtnSetting", &GameUIMenus::BtnSetting)
      .Field("BtnSpin", &GameUIMenus::BtnSpin)
      .Field("ImgShopRedDot", &GameUIMenus::ImgShopRedDot)
      .Field("ImgSceneRedDot", &GameUIMenus::ImgSceneRedDot)
      .Field("ImgSuperFireRedDot", &GameUIMenus::ImgSuperFireRedDot)
      .Field("ImgCollectionRedDot", &GameUIMenus::ImgCollectionRedDot)
      .Field("ImgBackRedDot", &GameUIMenus::ImgBackRedDot)
      .Field("ImgWinBackRedDot", &GameUIMenus::ImgWinBackRedDot)
      .Field("ImgNewUnlock", &GameUIMenus::ImgNewUnlock)
      .Field("ImgNewUnlockIcon", &GameUIMenus::ImgNewUnlockIcon)
      .Field("levelNoText", &GameUIMenus::levelNoText)
      .Field("TextDiamond", &GameUIMenus::TextDiamond)
      .Field("TextDiamondAdditional", &GameUIMenus::TextDiamondAdditional)
      .Field("DiamondAnimation", &GameUIMenus::DiamondAnimation)
      .Field("treasure", &GameUIMenus::treasure)
      .Field("GuidePanel", &GameUIMenus::GuidePanel);
}

namespace {

void Show(const Ref<Object>& target, bool shown) {
  if (Object* found = target.Get()) found->SetActive(shown);
}

std::string CurrentPrefabName() {
  return GameWorld::Instance ? GameWorld::Instance->CurrentPrefabName() : std::string("0");
}

// Shows the panel and lets it prepare itself.
void OpenPanel(const Ref<Object>& panel) {
  Object* shown = panel.Get();
  if (!shown) return;
  shown->SetActive(true);
  if (auto* init = FindPanelHook<PanelInit>(shown)) init->Init();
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
  ApplyVoiceSetting(Self().EnableVoice);
  EventMessenger::AddListener(GameConst::EventSpinRewardDiamond,
                              Delegate<void(int)>(this, &GameUIMenus::OnSpinRewardDiamond));
  listening_ = true;
  GuideManager& guide = GuideManager::Instance();
  guideSteps_ = &Self().GuideInfoDic;
  guide.Attach(guideSteps_, GuidePanel.Get());
  // The start-up component outlives the routines of a scene's screens, so the guide's next step is
  // hosted there.
  guide.SetEndOfFrameRunner([](std::function<void()> callback) {
    if (GameLoader::Instance) GameLoader::Instance->StartRoutine(RunAtEndOfFrame(std::move(callback)));
  });
  UpdateUnlockInfo();
  RefreshDiamondText();
}

void GameUIMenus::StartMenus() {
  // A button is shown only when the panel it opens is in the scene.
  Show(BtnShop, static_cast<bool>(shopPanel));
  Show(BtnScene, static_cast<bool>(scenePanel));
  Show(BtnSuperFire, static_cast<bool>(superFirePanel));
  Show(BtnCollection, static_cast<bool>(CollectionPanel));
  Show(BtnSetting, static_cast<bool>(SettingPanel));
  Show(BtnSpin, static_cast<bool>(SpinWheelPanel));
  Show(ImgNewUnlock, false);
  Show(treasure, false);
  if (Text* level = levelNoText.Get()) level->text = GameConst::TextLevel() + "  " + std::to_string(Self().currentLevel);
  RefreshDiamondText();
}

void GameUIMenus::DestroyMenus() {
  if (guideSteps_) GuideManager::Instance().Detach(guideSteps_);
  guideSteps_ = nullptr;
  if (!listening_) return;
  EventMessenger::RemoveListener(GameConst::EventSpinRewardDiamond,
                                 Delegate<void(int)>(this, &GameUIMenus::OnSpinRewardDiamond));
  listening_ = false;
}

void GameUIMenus::RefreshDiamondText() {
  if (Text* text = TextDiamond.Get()) text->text = std::to_string(rewards.ShownDiamonds(Self()));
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

void GameUIMenus::UpdateUnlockInfo() {
  const RedDots dots = ComputeRedDots(Self());
  Show(ImgShopRedDot, dots.shop);
  Show(ImgSceneRedDot, dots.scene);
  Show(ImgSuperFireRedDot, dots.superFire);
  Show(ImgCollectionRedDot, dots.collection);
  Show(ImgBackRedDot, dots.any());
  Show(ImgWinBackRedDot, dots.any());
}

void GameUIMenus::ShowNewUnlockTip() {
  const auto found = TakeNewUnlocks(Self(), CurrentPrefabName());
  if (!found) return;
  Show(ImgNewUnlock, true);
  // An item without its own icon keeps the tip's default picture.
  auto icon = Resources::Load<Sprite>(std::string(GameConst::PathUIAssetsDir) + *found);
  if (Image* image = ImgNewUnlockIcon.Get(); image && icon) image->sprite = icon.value();
}

void GameUIMenus::CheckNewAvatarOffer() {
  for (const std::string& id : TakeNewAvatarOffers(Self())) {
    EventMessenger::Broadcast<bool, std::string>(GameConst::EventShowNewAvatar, true, id);
  }
}

void GameUIMenus::OnSubLevelBegun() {
  Show(treasure, false);
  CheckNewAvatarOffer();
}

void GameUIMenus::OnPlayStarted() {
  Show(ImgNewUnlock, false);
  if (Self().currentLevel == 1) GuideManager::Instance().RaiseTrigger(GuideTrigger::StartPlayLevelOne);
}

void GameUIMenus::OnNextLevel() {
  Show(ImgNewUnlock, false);
  Show(treasure, false);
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

void GameUIMenus::DecideLevelReward() {
  rewards.DecideLevelReward(Self(), Self().BigLevelScore);
  RefreshDiamondText();
}

void GameUIMenus::StartWinSequence() { Self().StartRoutine(WinSequenceRoutine()); }

Routine GameUIMenus::LandDiamonds(int amount, const char* clip) {
  if (Text* text = TextDiamondAdditional.Get()) text->text = std::to_string(amount);
  if (Animation* animation = DiamondAnimation.Get(); animation && animation->object().activeInHierarchy()) {
    animation->Play(clip);
  }
  co_await Wait(0.4f);
  rewards.Reveal(amount);
  RefreshDiamondText();
}

Routine GameUIMenus::WinSequenceRoutine() {
  // Decided at level up; an early CONTINUE starts a new level and its score, which must not change it.
  const int reward = rewards.LevelReward(Self().BigLevelScore);
  co_await Wait(1.0f);
  Show(Self().GradeParent, false);
  Show(treasure, true);
  co_await Wait(2.0f);
  ShowWinPanel();
  co_await Wait(0.5f);
  co_await LandDiamonds(reward, "DiamondUp");
  co_await Wait(0.5f);
  if (Self().currentLevel >= GameConfig::InterstitialMinLevel) ++GameConfig::LevelsSinceInterstitial;
}

void GameUIMenus::ShowWinPanel() {
  CheckRateShown();
  OpenPanel(Self().WinPanel);
  GameUtils::LogEvent(GameConst::StatOnSucceed, {"prefabName", CurrentPrefabName()});
  CheckCollectionRewards();
  if (TakeSuperTrialOffer(Self(), Self().TrialCannonSubLevel, [] { return Random::value(); })) {
    OpenPanel(PanelTrialSuperCannon);
  }
}

void GameUIMenus::CheckRateShown() {
  if (ShouldAskForRating(Self())) OpenPanel(CommentPanel);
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
  GameUtils::ShowRewardedVideo(
      RewardedCallback([self, rate](std::optional<AdPlacement>) {
        if (GameUI* ui = self.Get()) ui->OnMultiplyRewardVideoRewarded(rate);
      }),
      ClosedCallback([self] {
        if (GameUI* ui = self.Get()) ui->OnMultiplyRewardVideoEnded();
      }),
      FailedCallback([self](std::optional<AdError>) {
        if (GameUI* ui = self.Get()) ui->OnMultiplyRewardVideoEnded();
      }),
      GameConst::AdVideoDoubleDiamond, level, CurrentPrefabName());
}

void GameUIMenus::OnMultiplyRewardVideoRewarded(int rate) {
  AlreadyRewardVideo = true;
  EventMessenger::Broadcast<bool>(GameConst::EventShowLoading, false);
  GameUtils::LogEvent(GameConst::StatDoubleDiamondSucceed, {"Rate", std::to_string(rate), "level",
                                                            std::to_string(Self().currentLevel), "prefabName",
                                                            CurrentPrefabName()});
  Show(treasure, false);
  const int bonus = rewards.CreditMultiplier(Self(), rate, Self().BigLevelScore);
  Self().SetPlayerData();
  Self().StartRoutine(MultiplyRewardRoutine(bonus));
}

void GameUIMenus::OnMultiplyRewardVideoEnded() { EventMessenger::Broadcast<bool>(GameConst::EventShowLoading, false); }

Routine GameUIMenus::MultiplyRewardRoutine(int bonus) {
  Show(ImgNewUnlock, false);
  Show(Self().WinPanel, false);
  Show(treasure, true);
  co_await Wait(2.0f);
  co_await LandDiamonds(bonus, "DiamondUp");
  co_await Wait(0.5f);
  Self().NextLevel();
}

void GameUIMenus::OnClickSpin() {
  Object* panel = SpinWheelPanel.Get();
  if (!panel) return;
  GameUtils::LogEvent(GameConst::StatSpinPanelShow,
                      {"level", std::to_string(Self().currentLevel), "prefabName", CurrentPrefabName()});
  panel->SetActive(true);
  if (auto* wheel = FindPanelHook<SpinWheelInit>(panel)) {
    Ref<GameUI> self(&Self());
    wheel->Init(rewards.LevelReward(Self().BigLevelScore), [self] {
      if (GameUI* ui = self.Get()) ui->OnSpinWheelClosed();
    }, SpinWheelMode::LevelWin);
  }
  Show(Self().WinPanel, false);
}

void GameUIMenus::OnSpinWheelClosed() { Self().NextLevel(); }

void GameUIMenus::OnSpinRewardDiamond(int amount) {
  rewards.CreditPrize(Self(), amount);
  Self().SetPlayerData();
  Self().StartRoutine(RewardDiamondRoutine(amount));
}

Routine GameUIMenus::RewardDiamondRoutine(int amount) {
  co_await Wait(1.4f);
  co_await LandDiamonds(amount, "DiamondScale");
}

void GameUIMenus::GateLevelStart() {
  rewards.StartLevel();
  const std::string level = std::to_string(Self().currentLevel);
  Ref<GameUI> self(&Self());
  auto begin = [self] {
    if (GameUI* ui = self.Get()) ui->BeginSubLevel();
  };
  switch (TakeLevelStartInterstitial(AlreadyRewardVideo)) {
    case LevelStartInterstitial::None:
      Self().BeginSubLevel();
      break;
    case LevelStartInterstitial::SucceedLevel:
      GameUtils::ShowInterstitial(begin, GameConst::AdVideoManySucceedLevel, level);
      break;
    case LevelStartInterstitial::FailedLevel:
      GameUtils::ShowInterstitial(begin, GameConst::AdVideoManyFailedLevel, level);
      break;
  }
  AlreadyRewardVideo = false;
}

}  // namespace qx
