/*
 * Offers one cannon of the catalogue in a window and sells it for diamonds, either directly or
 * after a rewarded video. The show event stores the cannon in offeredCannon_ and chooses the
 * controls; the click handlers and ad callbacks then work from that copy. The direct path buys and
 * saves, then equips once the interstitial calls back. The video path checks the price before and
 * after the video, then buys and equips. Both finish in EquipOfferedCannon, which saves and closes
 * the window.
 */
#include "game/ui/rewards/PanelNewCannon.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Delegate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIMethods.h"
#include "game/core/EventMessenger.h"
#include "game/core/GameConst.h"
#include "game/core/GameUtils.h"
#include "game/core/MessageBoxData.h"
#include "game/core/SecondaryAnalytics.h"
#include "game/ui/GameUI.h"
#include "game/ui/rewards/CannonOffer.h"
#include "game/ui/rewards/PanelParts.h"
#include "game/ui/rewards/RewardHost.h"

namespace qx {

QX_REGISTER_COMPONENT(PanelNewCannon) {
  type.Field("NewAvatar", &PanelNewCannon::NewAvatar)
      .Field("ImgIcon", &PanelNewCannon::ImgIcon)
      .Field("BtnDiamond", &PanelNewCannon::BtnDiamond)
      .Field("BtnVideo", &PanelNewCannon::BtnVideo)
      .Field("TextDiamond", &PanelNewCannon::TextDiamond)
      .Field("TextDiamondVideo", &PanelNewCannon::TextDiamondVideo)
      .Field("TextTitle", &PanelNewCannon::TextTitle)
      .Field("TextSpecialEffectTitle", &PanelNewCannon::TextSpecialEffectTitle)
      .Field("TextSpecialEffectDesc", &PanelNewCannon::TextSpecialEffectDesc)
      .Field("ImgBtnUnlock", &PanelNewCannon::ImgBtnUnlock)
      .Field("TextBtnCancel", &PanelNewCannon::TextBtnCancel);
}
QX_REGISTER_UI_METHOD(PanelNewCannon, OnClickDiamond);
QX_REGISTER_UI_METHOD(PanelNewCannon, OnClickVideo);
QX_REGISTER_UI_METHOD(PanelNewCannon, OnClickClose);

namespace {

// Shared by the check before the video and the one after it.
void ShowShortOfDiamonds() {
  EventMessenger::Broadcast<bool, MessageBoxData>(GameConst::EventShowMessageBox, true,
                                                  MessageBoxData{GameConst::TextDiamondInsufficient()});
}

}  // namespace

PanelNewCannon::~PanelNewCannon() { StopListening(); }

void PanelNewCannon::Awake() {
  EventMessenger::AddListener(GameConst::EventShowNewAvatar,
                              Delegate<void(bool, std::string)>(this, &PanelNewCannon::OnShowNewAvatar));
  // Records that there is a registration to undo, so that OnDestroy followed by the destructor
  // removes the listener only once.
  listening_ = true;
}

void PanelNewCannon::OnDestroy() { StopListening(); }

void PanelNewCannon::StopListening() {
  if (!listening_) return;
  EventMessenger::RemoveListener(GameConst::EventShowNewAvatar,
                                 Delegate<void(bool, std::string)>(this, &PanelNewCannon::OnShowNewAvatar));
  listening_ = false;
}

// Sets only the parts that are the same for every offer; OnShowNewAvatar fills in the rest.
void PanelNewCannon::Start() {
  rewards::SetText(TextTitle, GameConst::TextNewCannon());
  rewards::SetSprite(ImgBtnUnlock, GameConst::ImgBtn7());
  rewards::SetText(TextBtnCancel, GameConst::TextCancel());
}

void PanelNewCannon::OnShowNewAvatar(bool show, std::string cannonId) {
  const CannonData* cannon = rewards::FindCannon(cannonId);
  // The id matters only for showing. A hide request passes even with an unknown id and returns
  // before cannon is dereferenced.
  if (show && !cannon) return;  // not a cannon of the catalogue: nothing to offer
  rewards::Show(NewAvatar, show);
  if (!show) return;
  // A copy, because the buy steps run in later clicks and ad callbacks. It stays after the window
  // closes, until the next offer replaces it.
  offeredCannon_ = *cannon;
  rewards::SetItemIcon(ImgIcon, cannonId, RewardType::Cannon);
  rewards::SetText(TextSpecialEffectTitle, cannon->GetFeatures());
  rewards::SetText(TextSpecialEffectDesc, cannon->GetDescription());
  // Without a main UI controller the offer is judged as for level 1.
  const OfferControls controls = ControlsFor(*cannon, GameUI::Instance ? GameUI::Instance->currentLevel : 1);
  // The price goes to the video label whenever the video control is offered, otherwise to the
  // diamond label.
  rewards::SetText(controls.videoControl ? TextDiamondVideo : TextDiamond, controls.price);
  rewards::Show(BtnDiamond, controls.diamondControl);
  rewards::Show(BtnVideo, controls.videoControl);
}

void PanelNewCannon::OnClickDiamond() {
  GameUI* ui = GameUI::Instance;
  // The id is empty until a first offer has been shown. The purchase condition is tested again at
  // the click, since diamonds or level may differ from when the window opened.
  if (!ui || offeredCannon_.Id.empty() || !MayBuyWithDiamonds(*ui, offeredCannon_)) return;
  GameUtils::LogEvent("BuyAvatarOnNewWindowDiamond");
  SecondaryAnalytics::LogPurchase(offeredCannon_.Id);
  PurchaseCannon(*ui, offeredCannon_, [ui](int amount) { ui->AddDiamond(amount); });
  // Saved before the ad is requested, so the purchase does not depend on the interstitial calling
  // back. Only the equipping waits for it.
  rewards::SavePlayerData();
  GameUtils::ShowInterstitial(
      [self = Ref<PanelNewCannon>(this)] {
        if (PanelNewCannon* alive = self.Get()) alive->EquipOfferedCannon();
      },
      "VideoBuyAvatar", rewards::CurrentLevelText());
}

void PanelNewCannon::OnClickVideo() {
  GameUI* ui = GameUI::Instance;
  if (!ui || offeredCannon_.Id.empty()) return;
  // The video waives the level, not the price: a player short of diamonds is told before any video.
  if (!MayBuyByVideo(*ui, offeredCannon_)) {
    ShowShortOfDiamonds();
    return;
  }
  GameUtils::LogEvent("BuyAvatarOnNewWindowVideo", rewards::LevelPairs());
  // Nothing is bought here. The purchase happens only in OnBuyVideoRewarded, so a video that
  // closes or fails without a reward costs no diamonds.
  GameUtils::ShowRewardedVideo(rewards::WhileAlive(this, &PanelNewCannon::OnBuyVideoRewarded),
                               rewards::EndWaitOnClosed(), rewards::EndWaitOnFailed(),
                               "VideoBuyAvatarOnNewWindow", rewards::CurrentLevelText(),
                               rewards::CurrentPrefabName());
}

void PanelNewCannon::OnBuyVideoRewarded(std::optional<AdPlacement>) {
  // Comes before the checks, so that none of the early returns below leaves the wait running.
  rewards::EndWait();
  GameUI* ui = GameUI::Instance;
  if (!ui || offeredCannon_.Id.empty()) return;
  // The diamonds may have been spent while the video played.
  if (!MayBuyByVideo(*ui, offeredCannon_)) {
    ShowShortOfDiamonds();
    return;
  }
  GameUtils::LogEvent("BuyAvatarOnNewWindowVideoSucceed", rewards::LevelPairs());
  SecondaryAnalytics::LogPurchase(offeredCannon_.Id);
  PurchaseCannon(*ui, offeredCannon_, [ui](int amount) { ui->AddDiamond(amount); });
  // There is no save between buying and equipping on this path; EquipOfferedCannon saves both
  // together.
  EquipOfferedCannon();
}

void PanelNewCannon::EquipOfferedCannon() {
  if (GameUI* ui = GameUI::Instance) {
    // Equipping comes first so that the reload, the unlock update and the save that follow work
    // with the new choice.
    EquipCannon(*ui, offeredCannon_.Id);
    rewards::ReloadCurrentCannon();
    rewards::UpdateUnlockInfo();
    rewards::SavePlayerData();
  }
  // Outside the check, so the window closes even when there is no main UI controller.
  OnClickClose();
}

void PanelNewCannon::OnClickClose() { rewards::Show(NewAvatar, false); }

}  // namespace qx
