/*
 * Turns the numbers and charge state handed in by the controller into texts, sprites, colours and
 * object visibility. Each change to the level bar first updates levelBar and then repaints all of
 * it through PaintLevelBar, so the widgets are derived from that one state. The bar's sprites come
 * from Awake, and a repaint before it would leave the scene's pictures in place. The score,
 * super-fire and trial parts keep no state here: they paint what they are given on each call.
 */
#include "game/ui/BattleHUD.h"

#include <optional>
#include "engine/anim/Animation.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfig.h"
#include "game/core/GameConst.h"
#include "game/core/SuperFireCharge.h"
#include "game/core/SuperFireData.h"
#include "game/ui/HudTexts.h"
#include "game/ui/PanelTexts.h"

namespace qx {

QX_REGISTER_COMPONENT(BattleHUD) {
  type.Field("levelFrom", &BattleHUD::levelFrom)
      .Field("levelTo", &BattleHUD::levelTo)
      .Field("levelNoLoseText", &BattleHUD::levelNoLoseText)
      .Field("TextHUDLevel", &BattleHUD::TextHUDLevel)
      .Field("TextBossLevel", &BattleHUD::TextBossLevel)
      .Field("ImgLevelTo", &BattleHUD::ImgLevelTo)
      .Field("subLevelsImages", &BattleHUD::subLevelsImages)
      .Field("NextLevelEffect", &BattleHUD::NextLevelEffect)
      .Field("HudTitleFromToTextColors", &BattleHUD::HudTitleFromToTextColors)
      .Field("scoreText", &BattleHUD::scoreText)
      .Field("scoreLoseText", &BattleHUD::scoreLoseText)
      .Field("bestScoreText", &BattleHUD::bestScoreText)
      .Field("ImgSuperFireIcon", &BattleHUD::ImgSuperFireIcon)
      .Field("TextSuperFireName", &BattleHUD::TextSuperFireName)
      .Field("ImgSuperFireProgress", &BattleHUD::ImgSuperFireProgress)
      .Field("ImgResetSuperFireVideo", &BattleHUD::ImgResetSuperFireVideo)
      .Field("ImgSuperFireDisable", &BattleHUD::ImgSuperFireDisable)
      .Field("EffectSuperFire", &BattleHUD::EffectSuperFire)
      .Field("SuperFireAnimation", &BattleHUD::SuperFireAnimation)
      .Field("BtnTrialCannon", &BattleHUD::BtnTrialCannon)
      .Field("TrialCannonBtnAnimation", &BattleHUD::TrialCannonBtnAnimation)
      .Field("ImgTrial", &BattleHUD::ImgTrial)
      .Field("TextTrialCannonRemain", &BattleHUD::TextTrialCannonRemain)
      .Field("TextTrialCannonRemainDesc", &BattleHUD::TextTrialCannonRemainDesc)
      .Field("TrialCannonGuidePanel", &BattleHUD::TrialCannonGuidePanel)
      .Field("ImgGuideTrial", &BattleHUD::ImgGuideTrial)
      .Field("TextTrailCannonGuideDesc", &BattleHUD::TextTrailCannonGuideDesc)
      .Field("TrialCannonPanel", &BattleHUD::TrialCannonPanel);
}

namespace {

// A missing picture keeps the one the scene gave; the asset tests guard every path.
std::shared_ptr<Sprite> LoadSprite(std::string_view path) {
  // The load error is dropped here and becomes null, which SetSprite takes as leaving the image
  // unchanged.
  auto loaded = Resources::Load<Sprite>(path);
  return loaded ? loaded.value() : nullptr;
}

void SetSprite(Image& image, const std::shared_ptr<Sprite>& sprite, bool nativeSize) {
  if (!sprite) return;
  image.sprite = sprite;
  // Only the sub-level markers ask for this; the other images keep the size their scene layout
  // gives them.
  if (nativeSize) image.SetNativeSize();
}

}  // namespace

void BattleHUD::Awake() {
  spriteLevelToReached = LoadSprite(GameConst::PathFightingIcon02);
  spriteLevelToPending = LoadSprite(GameConst::PathFightingIcon03);
  spriteSubLevelDone = LoadSprite(GameConst::PathFightingBtn03);
  spriteSubLevelPending = LoadSprite(GameConst::PathFightingBtn05);
  spriteSubLevelCurrent = LoadSprite(GameConst::PathFightingBtn04);
}

void BattleHUD::WriteFixedTexts(int bestScore) {
  SetText(TextHUDLevel, GameConst::TextLevelLower());
  SetText(TextTrialCannonRemainDesc, GameConst::TextSublevels());
  SetText(TextBossLevel, GameConst::TextBossLevel());
  // The button and the guide show the same picture, so it is loaded once and shared by both
  // images.
  const std::shared_ptr<Sprite> trialPicture = LoadSprite(GameConst::ImgTipsBg8());
  if (Image* trial = ImgTrial.Get()) SetSprite(*trial, trialPicture, false);
  if (Image* guide = ImgGuideTrial.Get()) SetSprite(*guide, trialPicture, false);
  // The stored best score is written here so that it is right before the first call of ShowScore,
  // which rewrites it.
  SetText(bestScoreText, BestScoreText(bestScore));
}

void BattleHUD::BeginSubLevel(int currentLevel, int subLevel, int subLevelCount) {
  SetText(levelFrom, std::to_string(currentLevel));
  // The bar runs from the current level to the next one: level 7 shows 7 at one end and 8 at the
  // other.
  SetText(levelTo, std::to_string(currentLevel + 1));
  SetText(levelNoLoseText, LevelNoLoseText(currentLevel));
  // The bar has to take the new sub-level before the code below runs, because the button animation
  // and the repaint both read its flags.
  levelBar.BeginSubLevel(subLevel, subLevelCount);
  if (Animation* call = TrialCannonBtnAnimation.Get()) {
    if (levelBar.levelToReached) {
      // The clip is started only on an active object, while Stop below is called whether the
      // button is shown or not.
      if (call->object().activeInHierarchy()) call->Play();
    } else {
      call->Stop();
    }
  }
  PaintLevelBar();
}

void BattleHUD::MarkSubLevelDone(int subLevel) {
  levelBar.MarkDone(subLevel);
  PaintLevelBar();
}

void BattleHUD::ResetLevelBar() {
  levelBar.Reset();
  PaintLevelBar();
}

void BattleHUD::PaintLevelBar() {
  // Gives the colour for a reached or pending level, or nothing when the scene supplied too few
  // colours. With a single entry, reached texts are coloured and pending ones keep the colour they
  // have.
  auto colour = [this](bool reached) -> std::optional<Color> {
    const size_t index = reached ? 0 : 1;
    if (index < HudTitleFromToTextColors.size()) return HudTitleFromToTextColors[index];
    return std::nullopt;
  };
  if (Text* from = levelFrom.Get(); from && colour(levelBar.levelFromReached)) {
    from->color = *colour(levelBar.levelFromReached);
  }
  if (Text* to = levelTo.Get(); to && colour(levelBar.levelToReached))
    to->color = *colour(levelBar.levelToReached);
  // SetSprite ignores a null sprite, so a badge picture that failed to load in Awake leaves the
  // badge as it is.
  if (Image* badge = ImgLevelTo.Get()) {
    SetSprite(*badge, levelBar.levelToReached ? spriteLevelToReached : spriteLevelToPending, false);
  }
  ShowObject(NextLevelEffect, levelBar.levelToReached);
  ShowObject(TextBossLevel, levelBar.bossLabelShown);
  // The loop follows the scene's markers, not the marks, and an image beyond the marks counts as
  // pending. With five images and three marks, images 3 and 4 get the pending picture. An empty
  // reference is skipped without shifting the others, since image and mark share the index.
  for (size_t i = 0; i < subLevelsImages.size(); ++i) {
    Image* marker = subLevelsImages[i].Get();
    if (!marker) continue;
    const SubLevelMark mark = i < levelBar.marks.size() ? levelBar.marks[i] : SubLevelMark::Pending;
    const std::shared_ptr<Sprite>& picture = mark == SubLevelMark::Done      ? spriteSubLevelDone
                                             : mark == SubLevelMark::Current ? spriteSubLevelCurrent
                                                                             : spriteSubLevelPending;
    // The marker is resized with each picture, so its size follows the sprite of its current
    // state.
    SetSprite(*marker, picture, true);
  }
}

void BattleHUD::ShowScore(int bigLevelScore, int bestScore) {
  SetText(scoreText, std::to_string(bigLevelScore));
  SetText(scoreLoseText, ScoreLoseText(bigLevelScore));
  SetText(bestScoreText, BestScoreText(bestScore));
}

void BattleHUD::ShowSuperFire(const SuperFireCharge& charge) {
  if (Image* fill = ImgSuperFireProgress.Get()) fill->fillAmount = charge.SuperFireProgressFill();
  ShowObject(ImgResetSuperFireVideo, charge.videoBadgeShown);
  ShowObject(ImgSuperFireDisable, charge.SuperFireBonusArmed());
  // Lock and glow exclude each other: an armed bonus shows the lock and suppresses the glow even
  // in the super-fire state.
  ShowObject(EffectSuperFire, charge.IsSuperFireState && !charge.SuperFireBonusArmed());
}

void BattleHUD::PlaySuperFireClip(bool on) {
  Animation* animation = SuperFireAnimation.Get();
  // A request made while the button is inactive is dropped, not remembered, so the clip does not
  // start later when the button appears.
  if (!animation || !animation->object().activeInHierarchy()) return;
  animation->Play(on ? GameConst::AnimSuperFireSelecting : GameConst::AnimSuperFireInverse);
}

void BattleHUD::ShowSuperFireIcon(const std::string& superFireId, const SuperFireData& info) {
  if (Image* icon = ImgSuperFireIcon.Get()) {
    // The id doubles as the file name under the UI assets directory, so a new super-fire needs a
    // picture of exactly that name.
    SetSprite(*icon, LoadSprite(std::string(GameConst::PathUIAssetsDir) + superFireId), false);
  }
  const auto& name = info.GetName();
  // A row without a name blanks the text, so the name of the previous super-fire does not stay on
  // the button.
  SetText(TextSuperFireName, name ? *name : std::string());
}

void BattleHUD::ShowTrialButton(bool shown) { ShowObject(BtnTrialCannon, shown); }

void BattleHUD::ShowTrialRemaining(int subLevels) {
  // The number is written even at 0; hiding the description is what takes it off the screen.
  SetText(TextTrialCannonRemain, std::to_string(subLevels));
  ShowObject(TextTrialCannonRemainDesc, subLevels > 0);
}

void BattleHUD::ShowTrialGuide(bool shown, int subLevels) {
  // The text is written before the panel is shown, so the guide does not open with an old count.
  // When hiding, subLevels is ignored, which is why it can default to 0.
  if (shown) SetText(TextTrailCannonGuideDesc, TrialGuideDescText(subLevels));
  ShowObject(TrialCannonGuidePanel, shown);
}

void BattleHUD::ShowTrialAgainOffer() { ShowObject(TrialCannonPanel, true); }

}  // namespace qx
