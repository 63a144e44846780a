/*
 * Shows a granted collection reward and routes the player onward. The reward event stores the
 * reward in shownReward_, and the equip and spin controls read it from there. Equipping saves the
 * new cannon, then shows an interstitial whose callback closes the popup and brings back the win
 * panel. Spinning closes the popup at once and leaves the win panel to the wheel's close callback.
 */
#include "game/ui/rewards/RewardMenu.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIMethods.h"
#include "game/core/EventMessenger.h"
#include "game/core/GameConfig.h"
#include "game/core/GameConst.h"
#include "game/core/GameUtils.h"
#include "game/ui/GameUI.h"
#include "game/ui/rewards/CollectionRules.h"
#include "game/ui/rewards/PanelParts.h"
#include "game/ui/rewards/RewardHost.h"
#include "game/ui/rewards/SpinWheel.h"

namespace qx {

QX_REGISTER_COMPONENT(RewardMenu) {
  type.Field("CollectionRewardPanel", &RewardMenu::CollectionRewardPanel)
      .Field("ImgCannonIcon", &RewardMenu::ImgCannonIcon)
      .Field("ImgDiamondIcon", &RewardMenu::ImgDiamondIcon)
      .Field("TextDiamondCount", &RewardMenu::TextDiamondCount)
      .Field("ButtonEquipCannon", &RewardMenu::ButtonEquipCannon)
      .Field("ButtonSpinWheel", &RewardMenu::ButtonSpinWheel)
      .Field("TextTitle", &RewardMenu::TextTitle)
      .Field("ImgBtnSpinWheel", &RewardMenu::ImgBtnSpinWheel)
      .Field("TextEquipNow", &RewardMenu::TextEquipNow);
}
QX_REGISTER_UI_METHOD(RewardMenu, OnClickCloseRewardPanel);
QX_REGISTER_UI_METHOD(RewardMenu, OnClickEquip);
QX_REGISTER_UI_METHOD(RewardMenu, OnClickSpin);

// Both the destructor and OnDestroy end the listening; whichever comes second finds listening_
// false and does nothing.
RewardMenu::~RewardMenu() { StopListening(); }

void RewardMenu::Start() {
  rewards::SetText(TextTitle, GameConst::TextCollectionReward());
  rewards::SetSprite(ImgBtnSpinWheel, GameConst::ImgBtn8());
  rewards::SetText(TextEquipNow, GameConst::TextEquipNow());
  rewards::Show(CollectionRewardPanel, false);
  // Removal builds its delegate anew from the same object and method, so the two must name the
  // same pair. The listener is added in Start, so rewards broadcast earlier do not reach the
  // popup.
  EventMessenger::AddListener(GameConst::EventShowCollectionReward,
                              Delegate<void(RewardData)>(this, &RewardMenu::OnShowCollectionReward));
  listening_ = true;
}

void RewardMenu::OnDestroy() { StopListening(); }

void RewardMenu::StopListening() {
  if (!listening_) return;
  EventMessenger::RemoveListener(GameConst::EventShowCollectionReward,
                                 Delegate<void(RewardData)>(this, &RewardMenu::OnShowCollectionReward));
  listening_ = false;
}

// Each branch sets the parts of both kinds, because the popup is reused and would otherwise keep
// the icon or buttons of the previous reward.
void RewardMenu::OnShowCollectionReward(RewardData reward) {
  shownReward_ = std::move(reward);
  if (shownReward_.Type == RewardType::Diamond) {
    rewards::Show(ImgCannonIcon, false);
    rewards::Show(ImgDiamondIcon, true);
    rewards::SetText(TextDiamondCount, "x" + std::to_string(shownReward_.Quantity));
    rewards::Show(TextDiamondCount, true);
    rewards::Show(ButtonEquipCannon, false);
    // The wheel is not offered in the mode without ads.
    rewards::Show(ButtonSpinWheel, !GameConfig::NoAdsMode);
  } else if (shownReward_.Type == RewardType::Cannon) {
    rewards::Show(ImgCannonIcon, true);
    rewards::SetItemIcon(ImgCannonIcon, shownReward_.Id, RewardType::Cannon);
    rewards::Show(ImgDiamondIcon, false);
    rewards::Show(TextDiamondCount, false);
    rewards::Show(ButtonEquipCannon, true);
    rewards::Show(ButtonSpinWheel, false);
  }
  rewards::Show(CollectionRewardPanel, true);
}

void RewardMenu::OnClickCloseRewardPanel(bool keepHidden) {
  rewards::Show(CollectionRewardPanel, false);
  if (!keepHidden) rewards::ShowWinPanelAfterLevelUp();
}

// The equip step and the interstitial are independent: the ad is requested, and the popup closed
// by its callback, even when the id was not equipped.
void RewardMenu::OnClickEquip() {
  GameUI* ui = GameUI::Instance;
  // Only a cannon the shop sells can stand on the platform.
  if (ui && shownReward_.Type == RewardType::Cannon && IsShopCannon(shownReward_.Id)) {
    ui->CurrentAvatarId = shownReward_.Id;
    // The current id must be set first, as the reload reads it from the controller. During a trial
    // the model stays, yet the new choice is still saved.
    rewards::ReloadCurrentCannon();
    rewards::SavePlayerData();
  }
  GameUtils::ShowInterstitial(
      [self = Ref<RewardMenu>(this)] {
        if (RewardMenu* alive = self.Get()) alive->OnEquipInterstitialDone();
      },
      "VideoGetConllectionCannon", rewards::CurrentLevelText());
}

void RewardMenu::OnEquipInterstitialDone() {
  OnClickCloseRewardPanel(false);
  // Runs after the close, so the mark is set once the win panel has been asked for.
  if (rewards::OnLastSubLevel()) rewards::MarkVideoOnLastSubLevel();
}

void RewardMenu::OnClickSpin() {
  GameUtils::LogEvent("CollectionSpinPanelShow");
  if (SpinWheel* wheel = SpinWheel::Instance()) {
    // The wheel gets the quantity already granted as its base amount. The callback is a static
    // function, so it does not depend on the popup still being alive when the wheel closes.
    wheel->Open(shownReward_.Quantity, &RewardMenu::OnSpinClosedFromReward, SpinWheelMode::CollectionDiamond);
  }
  // Passing true keeps the win panel from appearing underneath the open wheel.
  OnClickCloseRewardPanel(true);
}

void RewardMenu::OnSpinClosedFromReward() { rewards::ShowWinPanelAfterLevelUp(); }

}  // namespace qx
