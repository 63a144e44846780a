// The HUD of the shipped battle scene played through the pointer: the level bar, the score texts, the
// super-fire button and the cannon trial follow a level from START to its boss sub-level, in English and
// in Chinese.

#include "game/ui/BattleHUD.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/AmmoDisplay.h"
#include "tests/game/ui/ShippedBattleFixture.h"
#include "tests/support/ScopedGameConfig.h"

namespace qx::test {
namespace {

// Plays levels in the shipped scene and compares what the HUD shows with the state of the battle.
// Tests win sub-levels by destroying the blocks instead of shooting them, then wait out the pause
// before the next one. Texts, marker sprites, fill amounts and visibility are read through the
// HUD's references after each step. Clearing the ordinary sub-levels leads to the boss, where the
// trial cannon is offered, so the trial test has to play through them first.
class BattleHUDTest : public ShippedBattleFixture {
 protected:
  BattleHUD& hud() { return *ui().hud(); }

  // A missing reference gives a text that no check expects, so the test fails with a readable
  // message instead of a crash.
  static std::string TextOf(const Ref<Text>& text) { return text.Get() ? text->text : "<missing>"; }
  static bool Shown(const Object* object) { return object && object->activeInHierarchy(); }
  template <class T>
  static bool Shown(const Ref<T>& ref) {
    // A Ref<Object> is the object itself, while a component has to be asked for the object it sits
    // on. Either way an empty reference counts as not shown.
    if constexpr (std::is_same_v<T, Object>) {
      return Shown(ref.Get());
    } else {
      return ref.Get() && Shown(&ref->object());
    }
  }
  const Sprite* MarkerSprite(int subLevel) { return hud().subLevelsImages.at(subLevel)->sprite.get(); }

  // Wins the current sub-level. The shells are set before the blocks go, so that the win is scored
  // with that number left: a full load earns the 100 points of a Strike. Blocks already gone are
  // skipped, and two frames let the battle notice the win.
  void ClearSubLevel(int shellsLeft) {
    cannon().noOfBalls = shellsLeft;
    for (auto& [id, obstacle] : world().currentObstacles) {
      if (Object* block = obstacle.Get()) block->scene().Destroy(block);
    }
    StepFrames(2);
  }
  // Level 2: past level 1's tutorial, whose overlay passes presses to the fire control alone.
  void StartLevelTwo() {
    ui().currentLevel = 2;
    StartLevel();
  }
  void WaitForNextSubLevel() {
    // Converts the wait from seconds to frames of 0.02 s. The cast drops a fraction, and the 2
    // extra frames make up for it: a wait of 1 s would step about 52.
    StepFrames(static_cast<int>(ui().winWait / 0.02f) + 2);
    ASSERT_EQ(ui().state, GameState::Playing);
  }
};

TEST_F(BattleHUDTest, TheLevelBarAndScoreFollowALevelToItsBoss) {
  ASSERT_NE(ui().hud(), nullptr) << "the canvas carries the HUD beside the controller";
  StartLevel();
  EXPECT_EQ(TextOf(hud().levelFrom), "1");
  EXPECT_EQ(TextOf(hud().levelTo), "2");
  EXPECT_EQ(TextOf(hud().TextHUDLevel), "level");
  EXPECT_EQ(TextOf(hud().scoreText), "0");
  EXPECT_EQ(TextOf(hud().bestScoreText), "best score: 0");
  // One marker per ordinary sub-level plus one for the boss, whose index is subLevelCount.
  ASSERT_EQ(hud().subLevelsImages.size(), static_cast<size_t>(world().subLevelCount + 1));
  EXPECT_EQ(MarkerSprite(0), hud().spriteSubLevelCurrent.get());
  EXPECT_EQ(MarkerSprite(1), hud().spriteSubLevelPending.get());
  EXPECT_FALSE(Shown(hud().TextBossLevel));
  EXPECT_EQ(hud().ImgLevelTo->sprite.get(), hud().spriteLevelToPending.get());
  // The overlay shows the charge still missing, so it is full at no charge and empty when ready.
  EXPECT_FLOAT_EQ(hud().ImgSuperFireProgress->fillAmount, 1.0f) << "no charge yet";
  EXPECT_TRUE(Shown(hud().ImgResetSuperFireVideo));
  EXPECT_TRUE(Shown(ui().hudPanel));

  // Stops before the boss: after the last pass the boss sub-level is being played and not yet
  // cleared.
  for (int subLevel = 0; subLevel < world().subLevelCount; ++subLevel) {
    ClearSubLevel(cannon().MaxNoOfBalls);
    EXPECT_EQ(MarkerSprite(subLevel), hud().spriteSubLevelDone.get()) << subLevel;
    EXPECT_EQ(TextOf(hud().scoreText), std::to_string(100 * (subLevel + 1))) << "a Strike each";
    WaitForNextSubLevel();
    EXPECT_EQ(MarkerSprite(subLevel + 1), hud().spriteSubLevelCurrent.get());
  }
  EXPECT_TRUE(Shown(hud().TextBossLevel)) << "the last sub-level is the boss's";
  EXPECT_EQ(TextOf(hud().TextBossLevel), "boss level");
  EXPECT_EQ(hud().ImgLevelTo->sprite.get(), hud().spriteLevelToReached.get());
  EXPECT_TRUE(Shown(hud().NextLevelEffect));
  EXPECT_FLOAT_EQ(hud().ImgSuperFireProgress->fillAmount, 0.0f) << "four wins charge it fully";
  EXPECT_FALSE(Shown(hud().ImgResetSuperFireVideo));
  // Four sub-levels at 100 points each; the best score rises during the level, not just at its
  // end.
  EXPECT_EQ(TextOf(hud().bestScoreText), "best score: 400");
  EXPECT_TRUE(Shown(hud().TrialCannonGuidePanel)) << "the free trial is offered on the boss sub-level";
  EXPECT_EQ(TextOf(hud().TextTrailCannonGuideDesc), "5 SUBLEVELS");
}

TEST_F(BattleHUDTest, TheSuperFireButtonSwitchesWhenChargedAndOffersTheVideoOtherwise) {
  ScopedGameConfig config;
  StartLevelTwo();
  const glm::vec2 button = CentreOf("ButtonCanvas/HudPanel/SuperFireButton");
  const int shells = cannon().noOfBalls;

  // 4 is a full charge, set directly instead of winning four sub-levels.
  ui().superFireCharge = 4.0f;
  Tap(button);
  EXPECT_TRUE(ui().IsSuperFireState);
  EXPECT_TRUE(Shown(hud().EffectSuperFire));
  EXPECT_EQ(cannon().noOfBalls, shells) << "a press on the button fires nothing";
  // Switching off costs nothing before a shot is fired, so the button works as a toggle.
  Tap(button);
  EXPECT_FALSE(ui().IsSuperFireState);
  EXPECT_FALSE(Shown(hud().EffectSuperFire));

  // Not charged: the charge video; in test mode its reward comes at once, fills the charge and turns it on.
  ui().superFireCharge = 1.0f;
  // Set only now, so that the charged presses above ran without it.
  GameConfig::TestMode = true;
  Tap(button);
  EXPECT_FLOAT_EQ(ui().superFireCharge, 4.0f);
  EXPECT_TRUE(ui().IsSuperFireState);
  EXPECT_FLOAT_EQ(hud().ImgSuperFireProgress->fillAmount, 0.0f);
  EXPECT_FALSE(Shown(hud().ImgResetSuperFireVideo));

  // A bonus super fire locks the button until its shot ends.
  ui().OnSpinRewardSuperFire("SF_03");
  EXPECT_TRUE(Shown(hud().ImgSuperFireDisable));
  Tap(button);
  // The press would have switched super fire off, had the lock not held.
  EXPECT_TRUE(ui().IsSuperFireState) << "locked";
  ui().OnSuperFireOver();
  EXPECT_FALSE(Shown(hud().ImgSuperFireDisable));
  // The charge was full before the bonus, and the bonus shot must not spend it.
  EXPECT_FLOAT_EQ(ui().superFireCharge, 4.0f) << "the bonus shot kept the charge";
}

TEST_F(BattleHUDTest, TheFreeTrialLendsTheCannonForFiveClearedSubLevels) {
  StartLevelTwo();
  // The offer appears on the boss sub-level, so the ordinary ones are cleared first.
  for (int subLevel = 0; subLevel < world().subLevelCount; ++subLevel) {
    ClearSubLevel(cannon().MaxNoOfBalls);
    WaitForNextSubLevel();
  }
  ASSERT_TRUE(Shown(hud().TrialCannonGuidePanel));
  Tap(CentreOf("ButtonCanvas/HudPanel/TrialCannonGuidePanel"));
  EXPECT_TRUE(ui().TrialCannonShown);
  EXPECT_FALSE(Shown(hud().TrialCannonGuidePanel));
  EXPECT_EQ(ui().TrialCannonSubLevel, GameConfig::TrialCannonSubLevels);
  EXPECT_TRUE(Shown(hud().TextTrialCannonRemainDesc));
  EXPECT_EQ(TextOf(hud().TextTrialCannonRemain), "5");
  EXPECT_FALSE(Shown(hud().BtnTrialCannon)) << "no second trial while one runs";

  // The boss counts as one of the five, which leaves 4 for the next level.
  ClearSubLevel(cannon().MaxNoOfBalls);  // the boss: level up
  EXPECT_EQ(TextOf(hud().TextTrialCannonRemain), "4");
  ui().NextLevel();
  EXPECT_EQ(MarkerSprite(0), hud().spriteSubLevelCurrent.get());
  EXPECT_EQ(MarkerSprite(1), hud().spriteSubLevelPending.get()) << "a new level starts the bar over";
  EXPECT_EQ(TextOf(hud().levelFrom), "3");
  // Four more sub-levels, with left as the number expected after each win. The last pass does not
  // wait, as the trial's end is checked right after the win.
  for (int left = 3; left >= 0; --left) {
    ClearSubLevel(cannon().MaxNoOfBalls);
    EXPECT_EQ(ui().TrialCannonSubLevel, left);
    if (left > 0) WaitForNextSubLevel();
  }
  EXPECT_FALSE(Shown(hud().TextTrialCannonRemainDesc));
  EXPECT_TRUE(Shown(hud().BtnTrialCannon)) << "the trial button returns when the trial ends";
}

TEST_F(BattleHUDTest, TheShellIconsCountTheCannonsShells) {
  StartLevel();
  AmmoDisplay* ammo = AmmoDisplay::Instance;
  ASSERT_NE(ammo, nullptr) << "the HUD's shell icons are placed in the scene";
  int shown = 0;
  // Counts visible icons, including whether their parents are active, so icons in a hidden HUD
  // would count as 0.
  for (const Ref<Object>& icon : ammo->LeftAmmos) shown += Shown(icon) ? 1 : 0;
  EXPECT_EQ(shown, cannon().noOfBalls);
}

TEST_F(BattleHUDTest, ChineseTexts) {
  ScopedGameConfig config;
  GameConfig::Language = Language::CN;
  // The language is switched before the scene is loaded again, so that the HUD is created with it.
  ASSERT_TRUE(engine().LoadScene("Main")) << engine().lastLoadError();
  StepFrames(1);
  StartLevel();
  EXPECT_EQ(TextOf(hud().TextHUDLevel), "关卡");
  EXPECT_EQ(TextOf(hud().bestScoreText), "最高分: 0");
  // The boss label is hidden at this point; only its text is read, so it must be translated before
  // it is ever shown.
  EXPECT_EQ(TextOf(hud().TextBossLevel), "超级关卡");
  EXPECT_EQ(TextOf(hud().TextTrialCannonRemainDesc), "小关\n剩余");
  EXPECT_NE(hud().ImgTrial->sprite, nullptr);
}

}  // namespace
}  // namespace qx::test
