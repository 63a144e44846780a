#pragma once
// The battle benches' load: the busiest sub-level of the level data (level 42's boss sub-level plays the
// fixed boss data "Boss_41") in the shipped battle scene, under a shot every 15 frames at its stack, built
// again outside the timing once half of it has been knocked down or the battle has ended.

#include <benchmark/benchmark.h>

#include <glm/glm.hpp>

#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "game/battle/CannonController.h"
#include "game/battle/GameWorld.h"
#include "game/ui/GameUI.h"

namespace qx {

class BusySubLevel {
 public:
  static constexpr int kLevel = 42;
  static constexpr int kFramesBetweenShots = 15;

  // With the scene "Main" loaded and stepped once: the battle begins on the busy sub-level. False when
  // it does not build.
  bool Begin() {
    GameUI::Instance->Play();
    if (!Build()) return false;
    cannon_ = GameWorld::Instance->PlayerCtrl();
    stack_ = glm::vec2(Camera::main()->WorldToScreenPoint({0.0f, 2.0f, 15.0f}));
    return cannon_ != nullptr;
  }

  // Before a timed block of frames.
  void RebuildWhenSpent(benchmark::State& state) {
    const GameWorld& world = *GameWorld::Instance;
    if (2 * static_cast<int>(world.currentObstacles.size()) >= world.totalObstacles &&
        GameUI::Instance->state == GameState::Playing) {
      return;
    }
    state.PauseTiming();
    Build();
    state.ResumeTiming();
  }

  // Before the frame's step: the press of a shot on its first frame, the release on the next, with
  // shells never running out.
  void Shoot(int frame) {
    InputSystem* input = InputSystem::Current();
    if (frame % kFramesBetweenShots == 0) {
      cannon_->noOfBalls = 50;
      input->Feed({PointerAction::Down, stack_});
    } else if (frame % kFramesBetweenShots == 1) {
      input->Feed({PointerAction::Up, stack_});
    }
  }

 private:
  static bool Build() {
    GameUI::Instance->state = GameState::Playing;
    GameWorld& world = *GameWorld::Instance;
    return world.LoadLevel(kLevel, world.subLevelCount, 0).ok();
  }

  CannonController* cannon_ = nullptr;
  glm::vec2 stack_{0.0f};
};

}  // namespace qx
