#pragma once
// The shipped battle scene "Main" in a headless engine on a 540 x 960 screen, played through the pointer
// as a player would: a tap on the START button and presses anywhere over the HUD go through the input
// system and the UI's hit testing to the main UI controller and the cannon.

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/battle/CannonController.h"
#include "game/battle/GameWorld.h"
#include "game/ui/GameUI.h"
#include "tests/game/battle/BattleFixture.h"

namespace qx::test {

class ShippedBattleFixture : public BattleFixture {
 protected:
  static constexpr int kModelChangeFrames = 150;  // more than the first model change takes, in 0.02 s frames

  void SetUp() override {
    BattleFixture::SetUp();
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    ASSERT_TRUE(engine().LoadScene("Main")) << engine().lastLoadError();
    StepFrames(1);
    ASSERT_NE(GameUI::Instance, nullptr);
    ASSERT_NE(GameWorld::Instance, nullptr);
    ASSERT_NE(GameWorld::Instance->PlayerCtrl(), nullptr);
    ASSERT_NE(Camera::main(), nullptr);
  }

  // Where an object's origin lands on the screen, in pixels from the bottom-left corner.
  static glm::vec2 ScreenPointOf(const glm::vec3& world) {
    return glm::vec2(Camera::main()->WorldToScreenPoint(world));
  }

  // The centre of a UI rectangle: below a root canvas, world space is screen pixels.
  glm::vec2 CentreOf(const char* path) {
    Object* found = scene().Find(path);
    EXPECT_NE(found, nullptr) << path;
    return found ? glm::vec2(found->transform().position()) : glm::vec2(0.0f);
  }

  // Down in one frame, held for `heldFrames` more, up in the next.
  void Tap(glm::vec2 at, int heldFrames = 0) {
    InputSystem* input = InputSystem::Current();
    input->Feed({PointerAction::Move, at});
    input->Feed({PointerAction::Down, at});
    StepFrames(1 + heldFrames);
    input->Feed({PointerAction::Up, at});
    StepFrames(1);
  }

  // Taps START and waits until the cannon may fire.
  void StartLevel() {
    Tap(CentreOf("ButtonCanvas/MenuPanel/BtnPlay"));
    ASSERT_EQ(ui().state, GameState::Playing);
    for (int frame = 0; frame < kModelChangeFrames && cannon().isChangingAvatar; ++frame) StepFrames(1);
    ASSERT_FALSE(cannon().isChangingAvatar);
  }

  GameUI& ui() { return *GameUI::Instance; }
  GameWorld& world() { return *GameWorld::Instance; }
  CannonController& cannon() { return *GameWorld::Instance->PlayerCtrl(); }
  int LiveShells() const { return static_cast<int>(GameWorld::Instance->cacheAliveBalls.size()); }
};

}  // namespace qx::test
