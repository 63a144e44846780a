#pragma once
// "TRIAL AGAIN": shown when the free trial of the trial cannon has run out, offers the same cannon for
// five more sub-levels for a rewarded video. The component sits on the panel.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/AdRecords.h"

namespace qx {

class Image;
class Text;

class TrialUI : public Component {
 public:
  Ref<Text> TextTitle;
  Ref<Image> ImgTrial;
  Ref<Text> TextDesc;
  Ref<Text> TextBtnGet;

  void OnClickBtnTrial();
  void OnClickClose();
  void OnTrialAgainVideoRewarded(std::optional<AdPlacement> placement);

  void Start() override;
  void OnEnable() override;
};

}  // namespace qx
