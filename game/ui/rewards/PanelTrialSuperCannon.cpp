/*
 * Offers one super cannon as a trial in return for a video. Open activates the panel and Init
 * picks the cannon, whose id then stays in trialCannonId_ for the rest of the flow. A press on the
 * trial button raises the loading overlay and requests the video; the reward callback lowers it,
 * broadcasts the id with the trial length and hides the panel. Init must therefore have found a
 * cannon before a trial can be requested.
 */
#include "game/ui/rewards/PanelTrialSuperCannon.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIMethods.h"
#include "game/core/EventMessenger.h"
#include "game/core/GameConfig.h"
#include "game/core/GameConst.h"
#include "game/core/GameUtils.h"
#include "game/ui/GameUI.h"
#include "game/ui/rewards/PanelParts.h"
#include "game/ui/rewards/RewardHost.h"
#include "game/ui/rewards/TrialOffers.h"

namespace qx {

QX_REGISTER_COMPONENT(PanelTrialSuperCannon) {
  type.Field("TextTitle", &PanelTrialSuperCannon::TextTitle)
      .Field("ImgIcon", &PanelTrialSuperCannon::ImgIcon)
      .Field("TextSpecialEffectTitle", &PanelTrialSuperCannon::TextSpecialEffectTitle)
      .Field("TextSpecialEffectDesc", &PanelTrialSuperCannon::TextSpecialEffectDesc)
      .Field("TextTrialNow", &PanelTrialSuperCannon::TextTrialNow)
      .Field("TextNoThanks", &PanelTrialSuperCannon::TextNoThanks);
}
QX_REGISTER_UI_METHOD(PanelTrialSuperCannon, OnClickTrial);
QX_REGISTER_UI_METHOD(PanelTrialSuperCannon, OnClickClose);

void PanelTrialSuperCannon::Start() {
  rewards::SetText(TextTitle, GameConst::TextSuperCannonTrial());
  rewards::SetText(TextTrialNow, GameConst::TextTrial());
  rewards::SetText(TextNoThanks, GameConst::TextNoThanks());
}

void PanelTrialSuperCannon::Open() {
  object().SetActive(true);
  Init();
}

void PanelTrialSuperCannon::Init() {
  const GameUI* ui = GameUI::Instance;
  // The random source is passed in as a function, so the chooser does not depend on Random itself.
  // Without a controller there is no choice.
  const auto chosen =
      ui ? ChooseSuperTrialCannon(*ui, [](int lo, int hi) { return Random::Range(lo, hi); }) : std::nullopt;
  const CannonData* cannon = chosen ? rewards::FindCannon(*chosen) : nullptr;
  // One test covers three cases: no controller, no cannon left to offer, and a chosen id that the
  // catalogue lacks. The panel, already active after Open, is hidden again before any offer text
  // is written.
  if (!cannon) {
    object().SetActive(false);
    return;
  }
  trialCannonId_ = cannon->Id;
  rewards::SetItemIcon(ImgIcon, cannon->Id, RewardType::Cannon);
  rewards::SetText(TextSpecialEffectTitle, cannon->GetFeatures());
  rewards::SetText(TextSpecialEffectDesc, cannon->GetDescription());
}

namespace {
// Puts the cannon before the level pairs, giving a flat name and value list such as {"cannon", id,
// "level", "3", "prefabName", "0"}. The strings can be moved out because LevelPairs returns a
// fresh list.
std::vector<std::string> TrialPairs(const std::string& cannonId) {
  std::vector<std::string> pairs{"cannon", cannonId};
  for (std::string& value : rewards::LevelPairs()) pairs.push_back(std::move(value));
  return pairs;
}

}  // namespace

void PanelTrialSuperCannon::OnClickTrial() {
  // The id is empty until Init has found a cannon, and without one there is nothing to lend.
  if (trialCannonId_.empty()) return;
  // The overlay goes up before the request, so a callback that lowers it cannot run ahead of it.
  EventMessenger::Broadcast<bool>(GameConst::EventShowLoading, true);
  GameUtils::LogEvent("TrialSuperOnWinPanelVideo", TrialPairs(trialCannonId_));
  GameUtils::ShowRewardedVideo(rewards::WhileAlive(this, &PanelTrialSuperCannon::OnSuperTrialVideoRewarded),
                               rewards::EndWaitOnClosed(), rewards::EndWaitOnFailed(),
                               "VideoTrialSuperCannonOnWinPanel", rewards::CurrentLevelText(),
                               rewards::CurrentPrefabName());
}

void PanelTrialSuperCannon::OnSuperTrialVideoRewarded(std::optional<AdPlacement>) {
  rewards::EndWait();
  GameUtils::LogEvent("TrialSuperOnWinPanelVideoSucceed", TrialPairs(trialCannonId_));
  // The flag is raised before the event goes out, so listeners that start the trial find it
  // already set.
  rewards::SetTrailingSuperCannon(true);
  EventMessenger::Broadcast<std::string, int>(GameConst::EventSpinRewardCannon, trialCannonId_,
                                              GameConfig::TrialCannonSubLevels);
  object().SetActive(false);
}

void PanelTrialSuperCannon::OnClickClose() { object().SetActive(false); }

}  // namespace qx
