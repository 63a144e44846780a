#pragma once
// The "NEW CANNON" window: offers a cannon the moment the player can buy it ("EventShowNewAvatar"(true,
// id), raised at the start of a sub-level), for diamonds once its level is reached or, before, for
// diamonds and a video that waives the level. A purchase equips the cannon. The component sits on an
// object that stays active; the window is its NewAvatar child.

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/AdRecords.h"
#include "game/core/CannonData.h"

namespace qx {

class Image;
class Text;

class PanelNewCannon : public Component {
 public:
  Ref<Object> NewAvatar;
  Ref<Image> ImgIcon;
  Ref<Object> BtnDiamond;
  Ref<Object> BtnVideo;
  Ref<Text> TextDiamond;
  Ref<Text> TextDiamondVideo;
  Ref<Text> TextTitle;
  Ref<Text> TextSpecialEffectTitle;
  Ref<Text> TextSpecialEffectDesc;
  Ref<Image> ImgBtnUnlock;
  Ref<Text> TextBtnCancel;

  ~PanelNewCannon() override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OnShowNewAvatar(bool show, std::string cannonId);
  void OnClickDiamond();
  void OnClickVideo();
  void OnClickClose();
  void OnBuyVideoRewarded(std::optional<AdPlacement> placement);
  void EquipOfferedCannon();

  // The cannon on offer; empty before the first offer.
  const std::string& offeredCannonId() const { return offeredCannon_.Id; }

 private:
  void StopListening();

  CannonData offeredCannon_;
  bool listening_ = false;
};

}  // namespace qx
