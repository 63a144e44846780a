// The shipped battle scene played through the pointer: START starts level 1, a press over the HUD fires
// one shot toward the pointer and shakes the camera, the shells pass through the point the player
// touched on the stage, and one fired at the sky is taken by the kill zone where it comes down. Each
// shot's camera shake dies away within kShakeFrames; aims are compared with the camera at rest.

#include <gtest/gtest.h>

#include <set>

#include <glm/glm.hpp>

#include "engine/anim/CameraShake.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameUtils.h"
#include "tests/game/ui/ShippedBattleFixture.h"

namespace qx::test {
namespace {

using BattleControlsTest = ShippedBattleFixture;

constexpr int kShakeFrames = 30;

bool IsShown(Scene& scene, const char* path) {
  Object* found = scene.Find(path);
  return found && found->activeInHierarchy();
}

TEST_F(BattleControlsTest, StartTapStartsLevelOneAndShowsTheFireControl) {
  EXPECT_EQ(ui().state, GameState::Ready);
  EXPECT_TRUE(IsShown(scene(), "ButtonCanvas/MenuPanel/BtnPlay"));
  EXPECT_FALSE(IsShown(scene(), "ButtonCanvas/HudPanel/PlayCtrlPanel"));

  StartLevel();
  EXPECT_EQ(world().CurrentPrefabName(), "Level_000");
  EXPECT_FALSE(world().currentObstacles.empty());
  EXPECT_FALSE(IsShown(scene(), "ButtonCanvas/MenuPanel"));
  EXPECT_TRUE(IsShown(scene(), "ButtonCanvas/HudPanel/PlayCtrlPanel"));
  EXPECT_NEAR(Camera::main()->fieldOfView, GameUtils::AdaptFieldOfView(cannon().defaultFov), 0.01f)
      << "the view fits the width of the portrait screen";
}

TEST_F(BattleControlsTest, HoldingThePressForASecondFiresOneShotAndShakesTheCamera) {
  StartLevel();
  const int shells = cannon().noOfBalls;
  const glm::vec2 at = ScreenPointOf({0.0f, 2.5f, 14.0f});
  InputSystem::Current()->Feed({PointerAction::Down, at});
  StepFrames(1);
  EXPECT_EQ(LiveShells(), 1);
  ASSERT_NE(CameraShake::Instance(), nullptr);
  EXPECT_EQ(&CameraShake::Instance()->object(), &Camera::main()->object());
  EXPECT_EQ(CameraShake::Instance()->activeShakeCount(), 1u);
  StepFrames(49);
  InputSystem::Current()->Feed({PointerAction::Up, at});
  StepFrames(1);
  EXPECT_EQ(cannon().noOfBalls, shells - 1);
}

// Points where the level data stands its blocks: the plane z = 14 across a wide stack, low and high, and
// the front of the stage.
struct Target {
  const char* name;
  glm::vec3 world;
};

TEST_F(BattleControlsTest, ShellsPassWithinHalfABlockOfThePointTouchedOnTheStage) {
  StartLevel();
  cannon().noOfBalls = 100;
  const Target targets[] = {{"low middle", {0.0f, 0.5f, 14.0f}}, {"low left", {-2.5f, 0.5f, 14.0f}},
                            {"low right", {2.5f, 0.5f, 14.0f}},  {"high middle", {0.0f, 6.0f, 14.0f}},
                            {"high left", {-2.5f, 6.0f, 14.0f}}, {"front", {0.0f, 1.0f, 12.5f}}};
  std::set<int> seen;
  for (const Target& target : targets) {
    const glm::vec2 at = ScreenPointOf(target.world);
    InputSystem::Current()->Feed({PointerAction::Down, at});
    StepFrames(2);  // made in the press frame, pushed in the next fixed step
    Rigidbody* shell = nullptr;
    for (const auto& [id, ball] : world().cacheAliveBalls) {
      if (seen.insert(id).second && ball) shell = ball->GetComponent<Rigidbody>();
    }
    ASSERT_NE(shell, nullptr) << target.name;
    const glm::vec3 from = shell->transform().position();
    const glm::vec3 heading = glm::normalize(shell->velocity());
    const glm::vec3 offset = target.world - from;
    const float miss = glm::length(offset - heading * glm::dot(offset, heading));
    EXPECT_LT(miss, 0.6f) << target.name;
    // Taken away before it lands, so the stack stands and the sub-level goes on.
    scene().Destroy(&shell->object());
    InputSystem::Current()->Feed({PointerAction::Up, at});
    StepFrames(kShakeFrames);
  }
}

TEST_F(BattleControlsTest, APressAtTheBottomEdgeAimsAFifthUpTheScreenTowardTheStage) {
  StartLevel();
  Tap({Screen::width() / 2.0f, 0.0f});
  StepFrames(kShakeFrames);
  const glm::vec3 aimed = Camera::main()->WorldToScreenPoint(cannon().aimPoint);
  EXPECT_NEAR(aimed.y, 0.2f * static_cast<float>(Screen::height()), 0.5f);
  EXPECT_NEAR(aimed.z, cannon().distance, 1e-3f);
  EXPECT_GT(cannon().aimPoint.z, cannon().transform().position().z) << "still ahead, toward the stage";
}

TEST_F(BattleControlsTest, AShellFiredAtTheSkyLeavesTheLiveShellsWhenItComesDown) {
  StartLevel();
  InputSystem::Current()->Feed({PointerAction::Down, {Screen::width() - 1.0f, Screen::height() - 1.0f}});
  StepFrames(1);
  ASSERT_EQ(LiveShells(), 1);
  // At 120 units a second it is up for about fifteen seconds.
  for (int frame = 0; frame < 1500 && LiveShells() > 0; ++frame) StepFrames(1);
  EXPECT_EQ(LiveShells(), 0) << "the kill zone took it";
}

}  // namespace
}  // namespace qx::test
