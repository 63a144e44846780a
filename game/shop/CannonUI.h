#pragma once
// The cannon shop panel: the catalogue's cannons as models on platforms in a snap-to-child carousel, and
// for the centred one its unlock level, price and feature texts with the buttons to buy, use or try it.
// A red dot marks a cannon that has come in reach and that the player has not looked at; a tap on the
// price of a cannon still out of reach shakes the panel. The rules are CannonShop's; this wires widgets.
//
// The carousel's object must be inactive in the scene: the panel creates the items when it first starts
// and only then lets the carousel measure them. Show() (or activating the object) opens the panel.

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ui/UIShake.h"

namespace qx {

class Button;
class CannonShop;
class CenterOnChild;
class Image;
class Material;
class Text;
struct CannonShopView;

class CannonUI : public Component {
 public:
  Ref<CenterOnChild> ScrollView;
  Ref<Transform> ScrollContent;  // the carousel's content
  Ref<Text> TextDescClearLevel;
  Ref<Button> BtnUse;
  Ref<Text> TextUse;
  Ref<Button> BtnPrice;
  Ref<Image> ImgDiamond;
  Ref<Button> BtnVideo;
  Ref<Text> TextDiamondCount;
  Ref<Text> TextTrial;
  Ref<Object> RedDot;
  Ref<Text> TextSpecialEffectTitle;
  Ref<Text> TextSpecialEffectDesc;
  float ShakeDuration = 0.2f;  // seconds
  float ShakeLevel = 3.0f;     // local units

  CannonUI();
  ~CannonUI() override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

  void Show();
  void OnClickUse();
  void OnClickCannonPrice();
  void OnClickVideo();
  void OnClickLock();
  void OnClickClose();

  int selectedIndex() const { return selectedIndex_; }
  bool isShaking() const { return shake_.isShaking(); }

 private:
  void OnCenterItem(int index);
  void StopAllJumps();
  // The centred item plays "Jump"; false while it is not active yet.
  bool JumpCentred();
  void ShowCentred();
  void ShowView(const CannonShopView& view);
  void DetachFromCarousel();

  std::unique_ptr<CannonShop> shop_;
  int selectedIndex_ = 0;
  UIShake shake_;
  Color priceColorNormal_{1.0f, 1.0f, 1.0f, 1.0f};
  Color priceColorLocked_{84.0f / 255, 84.0f / 255, 84.0f / 255, 1.0f};
  std::shared_ptr<Material> grayMaterial_;
  bool attached_ = false;
  bool jumpPending_ = false;
};

}  // namespace qx
