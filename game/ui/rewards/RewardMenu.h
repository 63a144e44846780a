#pragma once
// The "COLLECTION REWARD" popup, raised by "EventShowCollectionReward"(reward) when a collection reward
// has been granted: a diamond reward with a control that opens the spin wheel to multiply it, or a cannon
// reward with "EQUIP NOW". The popup grants nothing itself. The component sits on an object that stays
// active; the popup is its CollectionRewardPanel child.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/RewardData.h"
#include "game/ui/PanelHooks.h"

namespace qx {

class Image;
class Text;

class RewardMenu : public Component, public RewardMenuHook {
 public:
  Ref<Object> CollectionRewardPanel;
  Ref<Image> ImgCannonIcon;
  Ref<Object> ImgDiamondIcon;
  Ref<Text> TextDiamondCount;
  Ref<Object> ButtonEquipCannon;
  Ref<Object> ButtonSpinWheel;
  Ref<Text> TextTitle;
  Ref<Image> ImgBtnSpinWheel;
  Ref<Text> TextEquipNow;

  ~RewardMenu() override;
  void Start() override;
  void OnDestroy() override;

  void OnShowCollectionReward(RewardData reward);
  void ShowReward(const RewardData& reward) override { OnShowCollectionReward(reward); }
  // keepHidden false brings the win panel back when the level was just completed.
  void OnClickCloseRewardPanel(bool keepHidden);
  void OnClickEquip();
  void OnClickSpin();
  // The wheel's close callback: the win panel comes back after a completed level.
  static void OnSpinClosedFromReward();

  const RewardData& shownReward() const { return shownReward_; }

 private:
  void OnEquipInterstitialDone();
  void StopListening();

  RewardData shownReward_;
  bool listening_ = false;
};

}  // namespace qx
