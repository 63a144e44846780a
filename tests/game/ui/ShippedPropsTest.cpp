// The scene props and battle widgets are where the game needs them: the music player and the HUD's
// widgets in the battle scene, the drifting sea in every background, the bolts on the electric shells
// and hits, and the flame tails on the fire shells that turn the way they fly.

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/ObjectTree.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/battle/BGMusic.h"
#include "game/battle/DestroySelf.h"
#include "game/battle/FaceToMoveDir.h"
#include "game/battle/RandomMaterialUV.h"
#include "game/battle/ScrollUV.h"
#include "game/core/GameConfig.h"
#include "game/core/GameConst.h"
#include "game/ui/AmmoDisplay.h"
#include "game/ui/BattleHUDPanel.h"
#include "game/ui/GuideManager.h"
#include "tests/game/ui/ShippedBattleFixture.h"

namespace qx::test {
namespace {

// Each test starts from the fixture's SetUp, which has already loaded the battle scene and stepped
// one frame, so what Build creates joins a live scene beside the shipped objects.
class ShippedPropsTest : public ShippedBattleFixture {
 protected:
  // The object a template builds; it is destroyed with the fixture's scene.
  Object& Build(const std::string& path) {
    auto source = Resources::Load<Template>(path);
    // Fatal assertions work only in functions returning void, and this one returns a reference, so
    // a failed load or build is recorded with its error text instead of ending the function.
    EXPECT_TRUE(source) << source.error();
    auto built = Instantiate(scene(), *source.value());
    EXPECT_TRUE(built) << built.error();
    return *built.value();
  }
};

TEST_F(ShippedPropsTest, TheBattleSceneHoldsTheMusicAndTheHudWidgets) {
  const auto players = scene().FindObjectsWithTag(BGMusic::kTag);
  // Fatal because the next lines index the first player; a second object with the tag fails here
  // too.
  ASSERT_EQ(players.size(), 1u);
  ASSERT_NE(players[0]->GetComponent<BGMusic>(), nullptr);
  const AudioSource* music = players[0]->GetComponent<AudioSource>();
  ASSERT_NE(music, nullptr);
  ASSERT_NE(music->clip, nullptr);
  EXPECT_EQ(music->clip->resourcePath(), "Sounds/bgm");
  EXPECT_TRUE(music->loop);

  Object* hudPanel = ui().hudPanel.Get();  // inactive until START
  ASSERT_NE(hudPanel, nullptr);
  // The panel is still inactive at this point, so the search is told to include inactive objects.
  // The ammo display may sit anywhere below the panel, while BattleHUDPanel must be on the panel
  // itself.
  EXPECT_NE(hudPanel->GetComponentInChildren<AmmoDisplay>(true), nullptr);
  EXPECT_NE(hudPanel->GetComponent<BattleHUDPanel>(), nullptr);

  // The checks below need the level running: the HUD panel holding the ammo display is inactive
  // before START.
  StartLevel();
  EXPECT_NE(AmmoDisplay::Instance, nullptr);
  const Ref<Object>& target = GuideManager::Instance().guideTargets[GuideTarget::PlayCtrlPanel];
  ASSERT_NE(target.Get(), nullptr) << "the fire control is the tutorial's target";
  EXPECT_EQ(target->name(), "PlayCtrlPanel");
}

TEST_F(ShippedPropsTest, EveryBackgroundSeaDrifts) {
  for (const SceneData& row : GameConfig::Scenes) {
    Object& background = Build(std::string(GameConst::PathScenesDir) + row.Id);
    const ScrollUV* drift = background.GetComponentInChildren<ScrollUV>(true);
    // A background without the component ends the whole test, leaving later rows unchecked; a
    // wrong object name below is only recorded and the loop goes on.
    ASSERT_NE(drift, nullptr) << row.Id;
    EXPECT_EQ(drift->object().name(), "Water") << row.Id;
  }
}

TEST_F(ShippedPropsTest, ShellsOfEachKindCarryTheirProps) {
  for (const CannonData& cannon : GameConfig::Cannons) {
    const bool fire = cannon.BallType == BallType::FireBallBomb || cannon.BallType == BallType::FireBallSplit;
    // Effect paths are optional, so a row without one is skipped. An ElectrostaticArc cannon with
    // an AttachEffect but no HitEffect gets only the first bolt check, and a cannon of neither
    // group passes untested.
    if (fire && cannon.BallEffect) {
      Object& shell = Build(*cannon.BallEffect);
      EXPECT_NE(shell.GetComponentInChildren<FaceToMoveDir>(true), nullptr) << cannon.Id << ": a flame tail";
    }
    const bool electric = cannon.BallType == BallType::ElectrostaticArc ||
                          cannon.BallType == BallType::ElectrostaticAdsorption ||
                          cannon.BallType == BallType::ElectrostaticDouble;
    if (electric && cannon.AttachEffect) {
      Object& attach = Build(*cannon.AttachEffect);
      const RandomMaterialUV* bolt = attach.GetComponentInChildren<RandomMaterialUV>(true);
      ASSERT_NE(bolt, nullptr) << cannon.Id << ": a bolt on the shell";
      // Roll is required of the bolt on the shell only; the hit's bolt below is not checked for
      // it.
      EXPECT_TRUE(bolt->Roll);
    }
    if (electric && cannon.HitEffect) {
      Object& hit = Build(*cannon.HitEffect);
      const RandomMaterialUV* bolt = hit.GetComponentInChildren<RandomMaterialUV>(true);
      ASSERT_NE(bolt, nullptr) << cannon.Id << ": a bolt where it hits";
      // DestroySelf has to be on the same object as the bolt; one on the effect's root or another
      // child would not satisfy this.
      EXPECT_NE(bolt->object().GetComponent<DestroySelf>(), nullptr) << cannon.Id << ": the flash goes";
    }
  }
}

}  // namespace
}  // namespace qx::test
