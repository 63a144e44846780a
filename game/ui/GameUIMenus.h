#pragma once
// The main UI controller's menus and offers: the main-menu buttons and their red dots, the shops'
// panels, the win panel's multiplied reward, the diamond prizes and the collection rewards, and the
// tutorial's attachment to the controller. GameUI derives from this, so the scene binds these fields
// on GameUI and the screens call GameUI::Instance->OnClickShopUI().
//
// Rewards are credited and saved when they are decided (GameUI::CreditDiamonds); the routines here only
// land the amount on the counter. A panel that is not in the scene is never opened, and the menu button
// that would open it is not shown.

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "game/core/GuideInfo.h"

namespace qx {

class Animation;
class GameUI;
class GuidePanel;
class Image;
class Text;
template <class T>
class ComponentTypeBuilder;

class GameUIMenus {
 public:
  // Panels the menu opens; an empty one hides the button that would open it.
  Ref<Object> shopPanel;
  Ref<Object> scenePanel;
  Ref<Object> superFirePanel;
  Ref<Object> CollectionPanel;
  Ref<Object> SettingPanel;
  Ref<Object> BtnShop;
  Ref<Object> BtnScene;
  Ref<Object> BtnSuperFire;
  Ref<Object> BtnCollection;
  Ref<Object> BtnSetting;

  Ref<Object> ImgShopRedDot;
  Ref<Object> ImgSceneRedDot;
  Ref<Object> ImgSuperFireRedDot;
  Ref<Object> ImgCollectionRedDot;
  Ref<Object> ImgBackRedDot;
  Ref<Object> ImgWinBackRedDot;
  Ref<Image> ImgNewUnlockIcon;

  Ref<Text> levelNoText;            // the menu's level
  Ref<Text> TextPlay;               // the START button's caption
  Ref<Animation> DiamondAnimation;  // clips "DiamondUp" and "DiamondScale"
  Ref<qx::GuidePanel> GuidePanel;

  // Main-menu buttons.
  void OnClickShopUI();
  void OnClickSceneUI();
  void OnClickSuperUI();
  void OnClickCollection();
  void OnClickSetting();

  // The win panel's multiply buttons: the level reward once more for a rate of 2, four more for 5,
  // after a rewarded video.
  void OnClickMuchDiamond(int rate);
  // At most one collection reward per completed level, from the win panel.
  void CheckCollectionRewards();
  // The amount of a reward appears by the counter with one of the two clips.
  void PlayDiamondClip(const char* clipName);

  // Called by the controller: on creation (after the data is loaded), at start, when START is pressed,
  // when the fire control is touched, and on destruction.
  void AwakeMenus();
  void StartMenus();
  void OnPlayStarted();
  void OnFireTouched();
  void DestroyMenus();

  // Stops every save until the next controller loads: the data was just erased and must not come back.
  static inline bool savesSuspended = false;

 protected:
  ~GameUIMenus();

 private:
  GameUI& Self();
  Routine MultiplyRewardRoutine(int bonus);
  Routine LandDiamonds(int amount, const char* clipName);
  Routine ReleaseFireHoldRoutine();
  void OnMultiplyRewardVideoRewarded(int rate);

  int multiplied_ = 0;                  // the level whose reward was multiplied
  GuideInfoMap* guideSteps_ = nullptr;  // the map attached to the guide manager
};

// Adds the fields of the menus to GameUI's registration.
void DescribeMenuFields(ComponentTypeBuilder<GameUI>& type);

}  // namespace qx
