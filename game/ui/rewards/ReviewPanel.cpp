/*
 * Runs a two-step question whose current step decides what the close control does. Init resets the
 * panel to step one, a yes swaps the two groups and moves to step two, and a no hides the panel.
 * The review button pays the diamonds by event, opens the store page, marks the panel as answered
 * and saves. Groups and step_ are changed together, so the visible group and the stored step
 * agree.
 */
#include "game/ui/rewards/ReviewPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlatformServices.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIMethods.h"
#include "game/core/EventMessenger.h"
#include "game/core/GameConfig.h"
#include "game/core/GameConst.h"
#include "game/core/GameUtils.h"
#include "game/ui/GameUI.h"
#include "game/ui/rewards/PanelParts.h"
#include "game/ui/rewards/RateUs.h"
#include "game/ui/rewards/RewardHost.h"

namespace qx {

QX_REGISTER_COMPONENT(ReviewPanel) {
  type.Field("TextTitle", &ReviewPanel::TextTitle)
      .Field("TextDesc", &ReviewPanel::TextDesc)
      .Field("TextCommentYES", &ReviewPanel::TextCommentYES)
      .Field("TextCommentNO", &ReviewPanel::TextCommentNO)
      .Field("TextCommentGO", &ReviewPanel::TextCommentGO)
      .Field("GroupOne", &ReviewPanel::GroupOne)
      .Field("GroupTwo", &ReviewPanel::GroupTwo)
      .Field("ImgDiamond", &ReviewPanel::ImgDiamond)
      .Field("TextDiamondCount", &ReviewPanel::TextDiamondCount);
}
QX_REGISTER_UI_METHOD(ReviewPanel, OnClickToTwo);
QX_REGISTER_UI_METHOD(ReviewPanel, OnClickNo);
QX_REGISTER_UI_METHOD(ReviewPanel, OnClickToReview);
QX_REGISTER_UI_METHOD(ReviewPanel, OnClickClose);

void ReviewPanel::Awake() {
  rewards::SetText(TextTitle, GameConst::TextGiveAdvice());
  rewards::SetText(TextDesc, GameConst::TextLikeOurGame());
  rewards::SetText(TextCommentYES, GameConst::TextYes());
  rewards::SetText(TextCommentNO, GameConst::TextNo());
  rewards::SetText(TextCommentGO, GameConst::TextAdviseNow());
}

void ReviewPanel::Open() {
  object().SetActive(true);
  Init();
}

// Resets the groups as well as the step, because a panel hidden during step two would otherwise
// reopen there.
void ReviewPanel::Init() {
  rewards::Show(GroupTwo, false);
  rewards::Show(GroupOne, true);
  rewards::SetText(TextDiamondCount, std::to_string(GameConfig::RateRewardDiamonds));
  step_ = ReviewStep::One;
  GameUtils::LogEvent("ShowRatePanel");
}

void ReviewPanel::OnClickToTwo() {
  rewards::Show(GroupOne, false);
  rewards::Show(GroupTwo, true);
  step_ = ReviewStep::Two;
  GameUtils::LogEvent("RateYesStepOne");
}

void ReviewPanel::OnClickNo() {
  object().SetActive(false);
  GameUtils::LogEvent("RateNo");
}

// In step two closing takes the same path as the review button, with its payment and store page;
// in step one it counts as a no.
void ReviewPanel::OnClickClose() {
  if (step_ == ReviewStep::Two) {
    OnClickToReview();
  } else {
    OnClickNo();
  }
}

void ReviewPanel::OnClickToReview() {
  const Image* diamond = ImgDiamond.Get();
  // The flight starts at the diamond image, or at the panel's own position when that image is
  // absent.
  const glm::vec3 from = diamond ? diamond->transform().position() : transform().position();
  EventMessenger::Broadcast<glm::vec3>(GameConst::EventSpawnUIDiamonds, from);
  // The previous event carries just a start position; the amount travels in this one, and it is
  // the same constant that Init shows on the panel.
  EventMessenger::Broadcast<int>(GameConst::EventSpinRewardDiamond, GameConfig::RateRewardDiamonds);
  OpenStorePage();
  object().SetActive(false);
  // Must be set before the save below, or the saved data would miss the answer.
  if (GameUI* ui = GameUI::Instance) ui->IsNewRateShown = true;
  // The answer is kept with the diamonds, so a restart neither asks again nor pays twice.
  rewards::SavePlayerData();
  GameUtils::LogEvent("RateYesStepTwo");
}

// Static, since it needs nothing from the panel. The launch result is discarded, so the payment
// does not depend on it.
void ReviewPanel::OpenStorePage() {
  // No store app on a desktop: the platform's link stand-in keeps the address. Whether it opens is not
  // checked, as on a phone.
  (void)PlatformServices::Current().urls().launcher().Launch(StoreLink());
}

}  // namespace qx
