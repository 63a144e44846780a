#pragma once
// The cannon of the game's content ("Battle/Cannon" and its turret models) in a headless engine with a
// camera, the main UI controller in the Playing state and a level manager that keeps the live shells but
// does not run. Presses go through the real input system and the fire-held broadcast of GameUI.

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/CameraShake.h"
#include "engine/assets/ObjectTree.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/battle/CannonController.h"
#include "game/battle/GameWorld.h"
#include "game/core/GameConfig.h"
#include "game/core/HapticFeedback.h"
#include "game/ui/GameUI.h"
#include "tests/game/battle/BattleFixture.h"

namespace qx::test {

class CannonFixture : public BattleFixture {
 protected:
  // A pointer position in the upper half of the screen: the shells fly up and away.
  static constexpr glm::vec2 kAimPointer{270.0f, 700.0f};
  static constexpr int kModelChangeFrames = 120;  // more than any change takes, in 0.02 s frames

  void SetUp() override {
    BattleFixture::SetUp();
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    HapticFeedback::ResetForTests();

    Object& camera = scene().CreateObject("Main Camera");
    ASSERT_TRUE(camera.SetTag("MainCamera"));
    camera.transform().SetPosition({0.0f, 6.0f, -12.0f});
    camera.transform().SetEulerAngles({15.0f, 0.0f, 0.0f});
    camera.AddComponent<Camera>();
    shake_ = Ref<CameraShake>(camera.AddComponent<CameraShake>());

    // Created before the cannon, so its fire-held broadcast reaches the cannon in the same frame.
    ui_ = Ref<GameUI>(scene().CreateObject("GameUI").AddComponent<GameUI>());
    ui_->state = GameState::Playing;
    // The level manager's live-shell table, without its per-frame watch.
    world_ = Ref<GameWorld>(scene().CreateObject("GameWorld").AddComponent<GameWorld>());
    world_->SetEnabled(false);
  }

  void TearDown() override {
    HapticFeedback::ResetForTests();
    BattleFixture::TearDown();
  }

  // Builds the cannon with `cannonId` as the player's cannon and waits until its model is in place.
  CannonController& MakeCannon(const std::string& cannonId = "Cannon_01") {
    ui_->CurrentAvatarId = cannonId;
    auto source = Resources::Load<Template>("Battle/Cannon");
    EXPECT_TRUE(source) << source.error();
    auto made = Instantiate(scene(), *source.value());
    EXPECT_TRUE(made) << made.error();
    cannon_ = Ref<CannonController>(made.value()->GetComponent<CannonController>());
    cannon_->start = true;
    StepFrames(1);
    WaitForModel();
    return *cannon_;
  }

  void WaitForModel() {
    for (int frame = 0; frame < kModelChangeFrames && cannon_->isChangingAvatar; ++frame) StepFrames(1);
    ASSERT_FALSE(cannon_->isChangingAvatar);
  }

  void ChangeModel(const std::string& cannonId) {
    cannon_->LoadAvatar(cannonId);
    WaitForModel();
  }

  // Holds the fire control for `frames` frames, the pointer going down in the first; then lets go.
  void Press(int frames = 1, glm::vec2 pointer = kAimPointer) {
    InputSystem* input = InputSystem::Current();
    input->Feed({PointerAction::Down, pointer});
    ui_->OnFireTouchDown();
    StepFrames(frames);
    input->Feed({PointerAction::Up, pointer});
    ui_->OnFireTouchUp();
    StepFrames(1);
  }

  int LiveShells() const { return static_cast<int>(world_->cacheAliveBalls.size()); }

  // Root objects of the scene named after the template (its instances), not yet being destroyed.
  int CountInstances(std::string_view templateName) {
    const std::string name = std::string(templateName) + "(Clone)";
    int count = 0;
    for (Object* root : scene().rootObjects()) {
      if (root->name() == name && !root->IsDestroying()) ++count;
    }
    return count;
  }

  static const CannonData& Record(std::string_view cannonId) {
    for (size_t i = 0; i < GameConfig::CannonIds.size(); ++i) {
      if (GameConfig::CannonIds[i] == cannonId) return GameConfig::Cannons[i];
    }
    ADD_FAILURE() << "no catalogue row for " << cannonId;
    return GameConfig::Cannons.front();
  }

  static const SuperFireData& SuperFire(std::string_view id) {
    for (size_t i = 0; i < GameConfig::SuperFireIds.size(); ++i) {
      if (GameConfig::SuperFireIds[i] == id) return GameConfig::SuperFires[i];
    }
    ADD_FAILURE() << "no super fire " << id;
    return GameConfig::SuperFires.front();
  }

  CannonController& cannon() { return *cannon_; }
  GameUI& ui() { return *ui_; }
  GameWorld& world() { return *world_; }
  CameraShake& shake() { return *shake_; }

 private:
  Ref<GameUI> ui_;
  Ref<GameWorld> world_;
  Ref<CameraShake> shake_;
  Ref<CannonController> cannon_;
};

}  // namespace qx::test
