// Each super fire shot at the first level of the shipped battle scene runs to its end without an error,
// and leaves the level manager's tables consistent with what remains.

#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/battle/CannonController.h"
#include "game/battle/GameWorld.h"
#include "game/core/GameConfig.h"
#include "game/ui/GameUI.h"
#include "tests/game/battle/BattleFixture.h"
#include "tests/game/battle/EngineErrors.h"

namespace qx::test {
namespace {

class SuperFireSceneTest : public BattleFixture, public testing::WithParamInterface<size_t> {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  }

  EngineErrors errors_;
};

TEST_P(SuperFireSceneTest, ShotAtTheFirstLevelEndsWithoutErrors) {
  ASSERT_TRUE(engine().LoadScene("Main")) << engine().lastLoadError();
  StepFrames(2);
  GameUI& ui = *GameUI::Instance;
  GameWorld& world = *GameWorld::Instance;
  ui.Play();
  CannonController& cannon = *world.PlayerCtrl();
  for (int frame = 0; frame < 120 && cannon.isChangingAvatar; ++frame) StepFrames(1);
  ASSERT_FALSE(cannon.isChangingAvatar);

  ui.SetCurrentSuperFireInfo(GameConfig::SuperFires[GetParam()]);
  ui.IsSuperFireState = true;
  // At a block of the stack: the pointer over it, the aim as deep as it stands.
  ASSERT_FALSE(world.currentObstacles.empty());
  const glm::vec3 block = world.currentObstacles.begin()->second->transform().position();
  const glm::vec3 onScreen = Camera::main()->WorldToScreenPoint(block);
  cannon.distance = onScreen.z;
  const glm::vec2 pointer{onScreen.x, onScreen.y};
  const int scoreBefore = ui.score;
  InputSystem::Current()->Feed({PointerAction::Down, pointer});
  ui.OnFireTouchDown();
  StepFrames(1);
  InputSystem::Current()->Feed({PointerAction::Up, pointer});
  ui.OnFireTouchUp();
  StepFrames(600);  // longer than any super fire and the black hole's life

  EXPECT_GT(ui.score, scoreBefore) << "the shot reached the stack";
  EXPECT_FALSE(ui.IsSuperFireState);
  EXPECT_FALSE(cannon.IsOnContinuousFire);
  for (const auto& [id, obstacle] : world.currentObstacles) {
    EXPECT_TRUE(obstacle && obstacle->CompareTag("Obstacles")) << "a block left play but stayed in the table";
  }
  EXPECT_TRUE(errors_.empty()) << errors_.first();
  EXPECT_TRUE(gameErrors().empty()) << gameErrors().front();
}

INSTANTIATE_TEST_SUITE_P(Catalogue, SuperFireSceneTest,
                         testing::Range<size_t>(0, GameConfig::SuperFires.size()),
                         [](const auto& param) { return GameConfig::SuperFireIds[param.param]; });

}  // namespace
}  // namespace qx::test
