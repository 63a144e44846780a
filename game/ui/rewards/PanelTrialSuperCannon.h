#pragma once
// "SUPER CANNON TRIAL": shown over the win panel now and then, offers a super cannon the player does not
// own for five sub-levels, for a rewarded video. The trial itself is the main UI controller's, asked for
// with "EventSpinRewardCannon". The component sits on the panel; open it with Open().

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/AdRecords.h"
#include "game/ui/PanelHooks.h"

namespace qx {

class Image;
class Text;

class PanelTrialSuperCannon : public Component, public TrialSuperCannonHook {
 public:
  Ref<Text> TextTitle;
  Ref<Image> ImgIcon;
  Ref<Text> TextSpecialEffectTitle;
  Ref<Text> TextSpecialEffectDesc;
  Ref<Text> TextTrialNow;
  Ref<Text> TextNoThanks;

  // Shows the panel and runs Init.
  void Open();
  // Chooses and shows the offer; hides the panel when every super cannon is owned.
  void Init() override;
  void OnClickTrial();
  void OnClickClose();
  void OnSuperTrialVideoRewarded(std::optional<AdPlacement> placement);

  const std::string& trialCannonId() const { return trialCannonId_; }

  void Start() override;

 private:
  std::string trialCannonId_;
};

}  // namespace qx
