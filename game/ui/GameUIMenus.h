#pragma once
// The main UI controller's menus, offers and reward sequences: the main-menu buttons and their red
// dots, the new-unlock tip and the new-cannon offer, the level-complete sequence with its diamond
// reward, the win panel's multiply and spin offers, the diamond prizes, the interstitial at level start
// and the tutorial's attachment. GameUI derives from this, so the scene binds these fields on GameUI
// and the screens call GameUI::Instance->UpdateUnlockInfo().
//
// Rewards are credited and saved when they are decided (RewardLedger); the routines only animate the
// counter. A panel that is not in the scene is never opened, and its menu button is not shown.

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "game/ui/GuidePanel.h"
#include "game/ui/RewardLedger.h"

namespace qx {

class Animation;
class GameUI;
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
  Ref<Object> SpinWheelPanel;
  Ref<Object> PanelTrialSuperCannon;
  Ref<Object> CommentPanel;
  Ref<Object> BtnShop;
  Ref<Object> BtnScene;
  Ref<Object> BtnSuperFire;
  Ref<Object> BtnCollection;
  Ref<Object> BtnSetting;
  Ref<Object> BtnSpin;  // the win panel's spin offer

  Ref<Object> ImgShopRedDot;
  Ref<Object> ImgSceneRedDot;
  Ref<Object> ImgSuperFireRedDot;
  Ref<Object> ImgCollectionRedDot;
  Ref<Object> ImgBackRedDot;
  Ref<Object> ImgWinBackRedDot;
  Ref<Object> ImgNewUnlock;
  Ref<Image> ImgNewUnlockIcon;

  Ref<Text> levelNoText;            // the menu's level
  Ref<Text> TextDiamond;            // the diamond counter
  Ref<Text> TextDiamondAdditional;  // the amount of a diamond reward while it lands
  Ref<Animation> DiamondAnimation;  // clips "DiamondUp" and "DiamondScale"
  Ref<Object> treasure;             // shown while a level's reward is counted
  Ref<qx::GuidePanel> GuidePanel;

  // A rewarded video was watched that spares the next level-start interstitial.
  bool AlreadyRewardVideo = false;
  int TrialCannonSubLevel = 0;  // sub-levels left in a running cannon trial
  RewardLedger rewards;

  // Main-menu buttons.
  void OnClickShopUI();
  void OnClickSceneUI();
  void OnClickSuperUI();
  void OnClickCollection();
  void OnClickSetting();

  // Every red dot, afresh.
  void UpdateUnlockInfo();
  // At level up: announces what the new level unlocks.
  void ShowNewUnlockTip();
  // At every sub-level start: each newly affordable cannon is offered once.
  void CheckNewAvatarOffer();

  // At level up, before the save: the level reward is decided and credited.
  void DecideLevelReward();
  void StartWinSequence();
  void ShowWinPanel();
  void CheckRateShown();
  void CheckCollectionRewards();
  // The win panel's offers.
  void OnClickMuchDiamond(int rate);
  void OnClickSpin();
  void OnSpinWheelClosed();
  // "EventSpinRewardDiamond": a prize of diamonds, credited now, counted up on screen.
  void OnSpinRewardDiamond(int amount);

  // The middle of a level start: begins the sub-level at once or after the interstitial the pacing asks
  // for, then forgets the rewarded video.
  void GateLevelStart();

  // Hooks of the controller's flow: a sub-level has begun, START was pressed, the next level starts,
  // the fire control was touched.
  void OnSubLevelBegun();
  void OnPlayStarted();
  void OnNextLevel();
  void OnFireTouched();

  // The diamond counter with what the animations still hold back.
  void RefreshDiamondText();

  // Called by the controller: on creation (after the data is loaded), at start, and on destruction.
  void AwakeMenus();
  void StartMenus();
  void DestroyMenus();

  // Stops every save until the next controller loads: the data was just erased and must not come back.
  static inline bool savesSuspended = false;

 protected:
  ~GameUIMenus();

 private:
  GameUI& Self();
  Routine WinSequenceRoutine();
  Routine MultiplyRewardRoutine(int rate);
  Routine RewardDiamondRoutine(int amount);
  Routine ReleaseFireHoldRoutine();
  Routine LandDiamonds(int amount, const char* clip);
  void OnMultiplyRewardVideoRewarded(int rate);
  void OnMultiplyRewardVideoEnded();
  bool listening_ = false;
  GuideInfoMap* guideSteps_ = nullptr;  // the map attached to the guide manager
};

// Adds the fields of the menus to GameUI's registration.
void DescribeMenuFields(ComponentTypeBuilder<GameUI>& type);

}  // namespace qx
