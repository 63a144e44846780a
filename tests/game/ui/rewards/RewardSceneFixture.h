/*
 * Gives reward tests a scene with a live GameUI and a record of what the screens broadcast.
 * RewardEventLog subscribes its delegates when built and removes them when destroyed, so it
 * catches only what is raised in its lifetime and must be declared before the action under test.
 * RewardSceneFixture starts the advert engine first, then adds the controller and runs one frame,
 * so a derived SetUp has to call it before making objects of its own. The objects belong to the
 * scene, and tests hold plain pointers to them.
 */
#pragma once
// A headless engine over the stand-in advert services, with the main UI controller, and helpers that
// build the reward screens' views object by object and record the messenger events they raise.

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventMessenger.h"
#include "game/core/GameConst.h"
#include "game/core/RewardData.h"
#include "game/ui/GameUI.h"
#include "tests/game/core/AdvertFixture.h"

namespace qx::test {

// Every reward event raised while it lives, in order, as "name" or "name:argument".
class RewardEventLog {
 public:
  RewardEventLog() {
    EventMessenger::AddListener(GameConst::EventSpawnUIDiamonds, spawn_);
    EventMessenger::AddListener(GameConst::EventSpinRewardDiamond, diamonds_);
    EventMessenger::AddListener(GameConst::EventSpinRewardSuperFire, superFire_);
    EventMessenger::AddListener(GameConst::EventSpinRewardCannon, cannon_);
    EventMessenger::AddListener(GameConst::EventShowCollectionReward, popup_);
    EventMessenger::AddListener(GameConst::EventShakeUI, shake_);
  }
  // Each listener added in the constructor needs its match here: the delegates capture this, and
  // one left registered would call into a destroyed log.
  ~RewardEventLog() {
    EventMessenger::RemoveListener(GameConst::EventSpawnUIDiamonds, spawn_);
    EventMessenger::RemoveListener(GameConst::EventSpinRewardDiamond, diamonds_);
    EventMessenger::RemoveListener(GameConst::EventSpinRewardSuperFire, superFire_);
    EventMessenger::RemoveListener(GameConst::EventSpinRewardCannon, cannon_);
    EventMessenger::RemoveListener(GameConst::EventShowCollectionReward, popup_);
    EventMessenger::RemoveListener(GameConst::EventShakeUI, shake_);
  }
  // A copy would hold delegates that still write to the original's events, so copying is ruled
  // out.
  RewardEventLog(const RewardEventLog&) = delete;
  RewardEventLog& operator=(const RewardEventLog&) = delete;

  // Open to the tests, which may clear it between actions to check each one by itself.
  std::vector<std::string> events;

 private:
  // The position is dropped, so expectations depend on the order of events and not on where a
  // screen spawns its diamonds.
  Delegate<void(glm::vec3)> spawn_{[this](glm::vec3) { events.push_back("spawn"); }};
  Delegate<void(int)> diamonds_{[this](int n) { events.push_back("diamonds:" + std::to_string(n)); }};
  Delegate<void(std::string)> superFire_{[this](std::string id) { events.push_back("superfire:" + id); }};
  // Id and count are both kept: Cannon_22 with 3 is recorded as "cannon:Cannon_22:3".
  Delegate<void(std::string, int)> cannon_{
      [this](std::string id, int n) { events.push_back("cannon:" + id + ":" + std::to_string(n)); }};
  // Only the quantity of the reward is kept, so two popups that differ in other fields read the
  // same.
  Delegate<void(RewardData)> popup_{
      [this](RewardData r) { events.push_back("popup:" + std::to_string(r.Quantity)); }};
  Delegate<void()> shake_{[this] { events.push_back("shake"); }};
};

class RewardSceneFixture : public AdvertEngineFixture {
 protected:
  void SetUp() override {
    AdvertEngineFixture::SetUp();
    Object& controller = scene().CreateObject("ButtonCanvas");
    ui_ = controller.AddComponent<GameUI>();
    StepFrames(1);
  }

  // Valid only once SetUp has run; before that the pointer is null.
  GameUI& ui() { return *ui_; }

  // With no parent given, the object is created with a null parent transform.
  Object& Make(const std::string& name, Object* parent = nullptr) {
    return scene().CreateObject(name, parent ? &parent->transform() : nullptr);
  }
  Text* MakeText(const std::string& name, Object& parent) { return Make(name, &parent).AddComponent<Text>(); }
  Image* MakeImage(const std::string& name, Object& parent) {
    return Make(name, &parent).AddComponent<Image>();
  }

  // The names of the analytics events logged so far.
  std::vector<std::string> LoggedNames() const {
    // Order and repeats are kept, so a test can check the exact sequence of events.
    std::vector<std::string> names;
    for (const auto& line : AnalyticsLines()) names.push_back(line["name"].get<std::string>());
    return names;
  }

 private:
  GameUI* ui_ = nullptr;
};

}  // namespace qx::test
