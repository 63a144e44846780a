#pragma once
// The widgets of the battle HUD, on the canvas beside the main UI controller: the level texts and the
// level bar with its sub-level markers and boss label, the score texts, the super-fire button (icon,
// charge fill, video badge, lock, glow and its two clips) and the cannon-trial button, counter and guide.
// It only paints: the controller owns the rules (LevelBar, SuperFireCharge, CannonTrial) and calls it
// when they change. Every widget is a scene reference and may be absent; an absent one is not painted.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ui/LevelBar.h"

namespace qx {

class Animation;
class Image;
class Sprite;
class SuperFireCharge;
class Text;
struct SuperFireData;

class BattleHUD : public Component {
 public:
  // Level texts and the level bar.
  Ref<Text> levelFrom;
  Ref<Text> levelTo;
  Ref<Text> levelNoLoseText;
  Ref<Text> TextHUDLevel;
  Ref<Text> TextBossLevel;
  Ref<Image> ImgLevelTo;
  std::vector<Ref<Image>> subLevelsImages;  // one per sub-level, by sub-level number
  Ref<Object> NextLevelEffect;
  std::vector<Color> HudTitleFromToTextColors;  // 0: a level reached, 1: a level still ahead
  // Score texts.
  Ref<Text> scoreText;
  Ref<Text> scoreLoseText;
  Ref<Text> bestScoreText;
  // The super-fire button.
  Ref<Image> ImgSuperFireIcon;
  Ref<Text> TextSuperFireName;
  Ref<Image> ImgSuperFireProgress;  // a filled picture over the icon: full for no charge
  Ref<Object> ImgResetSuperFireVideo;
  Ref<Object> ImgSuperFireDisable;
  Ref<Object> EffectSuperFire;
  Ref<Animation> SuperFireAnimation;  // "SuperFireSelecting" and "SuperFireInverse"
  // The cannon trial.
  Ref<Object> BtnTrialCannon;
  Ref<Animation> TrialCannonBtnAnimation;
  Ref<Image> ImgTrial;
  Ref<Text> TextTrialCannonRemain;
  Ref<Text> TextTrialCannonRemainDesc;  // shown while a trial runs, with the count inside it
  Ref<Object> TrialCannonGuidePanel;
  Ref<Image> ImgGuideTrial;
  Ref<Text> TextTrailCannonGuideDesc;
  Ref<Object> TrialCannonPanel;  // the offer to try again when a guided trial ends

  // The five pictures of the level bar, loaded when the component wakes.
  std::shared_ptr<Sprite> spriteLevelToReached;
  std::shared_ptr<Sprite> spriteLevelToPending;
  std::shared_ptr<Sprite> spriteSubLevelDone;
  std::shared_ptr<Sprite> spriteSubLevelPending;
  std::shared_ptr<Sprite> spriteSubLevelCurrent;

  LevelBar levelBar;

  void Awake() override;

  // The texts written once, when the controller has loaded the player's data.
  void WriteFixedTexts(int bestScore);
  // A sub-level begins: level texts, bar, markers and boss label; the trial button's call to action
  // plays on the last sub-level only.
  void BeginSubLevel(int currentLevel, int subLevel, int subLevelCount);
  void MarkSubLevelDone(int subLevel);
  // A new level: every marker ahead again.
  void ResetLevelBar();
  void ShowScore(int bigLevelScore, int bestScore);

  // The button's fill, video badge, lock and glow from the charge.
  void ShowSuperFire(const SuperFireCharge& charge);
  // "SuperFireSelecting" when on, else "SuperFireInverse".
  void PlaySuperFireClip(bool on);
  void ShowSuperFireIcon(const std::string& superFireId, const SuperFireData& info);

  void ShowTrialButton(bool shown);
  // The counter of a running trial; hidden when none runs.
  void ShowTrialRemaining(int subLevels);
  void ShowTrialGuide(bool shown, int subLevels = 0);
  void ShowTrialAgainOffer();

 private:
  void PaintLevelBar();
};

}  // namespace qx
