/*
 * Runs the panel that trades a rewarded video for another cannon trial. Enabling it logs the
 * showing, the button asks for the video, and the video's reward callback broadcasts the trial and
 * hides the panel. The panel keeps no state of its own between these steps.
 */
#include "game/ui/rewards/TrialUI.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIMethods.h"
#include "game/core/EventMessenger.h"
#include "game/core/GameConfig.h"
#include "game/core/GameConst.h"
#include "game/core/GameUtils.h"
#include "game/ui/rewards/PanelParts.h"

namespace qx {

QX_REGISTER_COMPONENT(TrialUI) {
  type.Field("TextTitle", &TrialUI::TextTitle)
      .Field("ImgTrial", &TrialUI::ImgTrial)
      .Field("TextDesc", &TrialUI::TextDesc)
      .Field("TextBtnGet", &TrialUI::TextBtnGet);
}
QX_REGISTER_UI_METHOD(TrialUI, OnClickBtnTrial);
QX_REGISTER_UI_METHOD(TrialUI, OnClickClose);

void TrialUI::Start() {
  rewards::SetText(TextTitle, GameConst::TextTrialAgain());
  rewards::SetSprite(ImgTrial, GameConst::ImgTipsBg8());
  // The text and the broadcast in OnTrialAgainVideoRewarded use the same constant, so the offer
  // and the trial granted stay equal.
  rewards::SetText(TextDesc,
                   std::to_string(GameConfig::TrialCannonSubLevels) + GameConst::TextSublevelsSuffix());
  rewards::SetText(TextBtnGet, GameConst::TextGet());
}

void TrialUI::OnEnable() { GameUtils::LogEvent("TrialCannonAgainPanelShow", rewards::LevelPairs()); }

void TrialUI::OnClickBtnTrial() {
  GameUtils::LogEvent("TrialCannonAgainVideo", rewards::LevelPairs());
  GameUtils::ShowRewardedVideo(rewards::WhileAlive(this, &TrialUI::OnTrialAgainVideoRewarded),
                               rewards::EndWaitOnClosed(), rewards::EndWaitOnFailed(), "VideoTrialCannon",
                               rewards::CurrentLevelText(), rewards::CurrentPrefabName());
}

void TrialUI::OnTrialAgainVideoRewarded(std::optional<AdPlacement>) {
  rewards::EndWait();
  GameUtils::LogEvent("TrialCannonAgainVideoSucceed", rewards::LevelPairs());
  // The same message that the reward wheel sends for a cannon slice, so its listeners handle both
  // trials alike.
  EventMessenger::Broadcast<std::string, int>(GameConst::EventSpinRewardCannon, GameConfig::TrialCannonId,
                                              GameConfig::TrialCannonSubLevels);
  object().SetActive(false);
}

// Closes without a broadcast, so declining grants nothing.
void TrialUI::OnClickClose() { object().SetActive(false); }

}  // namespace qx
