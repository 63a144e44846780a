#include "game/ui/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/AdvertOverlay.h"
#include "engine/ui/Button.h"
#include "game/battle/CannonController.h"
#include "game/battle/GameWorld.h"
#include "game/ui/GameUI.h"

namespace qx {
namespace {

constexpr int kPanelCooldownFrames = 20;  // after a press on a panel, for it to go
constexpr int kShotCooldownFrames = 20;   // after a shot, before its shell counts as alive
constexpr int kSettledShotFrames = 240;   // a shell that has not left by then is not waited for
constexpr float kAimJitterPixels = 6.0f;
constexpr int kShotsBeforeAnotherTarget = 3;
constexpr int kContinuesBeforeQuitting = 3;
constexpr int kWinPanelReadFrames = 60;  // from when the win panel is seen to the press on its continue
constexpr float kAimOffsetStep = 0.15f;  // world units further from the middle per shot that missed
constexpr float kMaxAimOffset = 0.6f;

bool Active(const Object* object) { return object && object->activeInHierarchy(); }

}  // namespace

Object* LowestObstacle(GameWorld& world) {
  Object* lowest = nullptr;
  for (auto& [id, ref] : world.currentObstacles) {
    Object* block = ref.Get();
    if (!block || block->IsDestroying()) continue;
    if (!lowest || block->transform().position().y < lowest->transform().position().y) lowest = block;
  }
  return lowest;
}

void AutoPlayer::Start() { random_.Seed(seed); }

void AutoPlayer::Press(InputSystem& input, const ScheduledPointerEvent& press) {
  input.Schedule(press);
  // A soak of a million frames keeps nothing it will not write out.
  if (!recordPath.empty()) recorded_.push_back(press);
}

void AutoPlayer::Tap(float x, float y, int cooldownFrames) {
  InputSystem* input = InputSystem::Current();
  if (!input) return;
  // Whole pixels, so the recorded script replays the very same presses.
  const glm::vec2 at(std::round(x), std::round(y));
  const int frame = Time::frameCount() + 1;
  for (const auto& [offset, action] : {std::pair{0, PointerAction::Move}, std::pair{0, PointerAction::Down},
                                       std::pair{1, PointerAction::Up}}) {
    Press(*input, ScheduledPointerEvent{frame + offset, PointerEvent{action, at}});
  }
  cooldown_ = cooldownFrames;
}

void AutoPlayer::PressBack() {
  InputSystem* input = InputSystem::Current();
  if (!input) return;
  Press(*input,
        ScheduledPointerEvent{Time::frameCount() + 1, PointerEvent{PointerAction::Back, glm::vec2(0.0f)}});
  cooldown_ = kPanelCooldownFrames;
}

bool AutoPlayer::TapObject(const char* path, int cooldownFrames) {
  Object* found = object().scene().Find(path);
  if (!Active(found)) return false;
  // Below a root canvas, world space is screen pixels.
  const glm::vec3 at = found->transform().position();
  Tap(at.x, at.y, cooldownFrames);
  return true;
}

void AutoPlayer::Update() {
  GameUI* ui = GameUI::Instance;
  if (!ui) return;
  const bool cleared = ui->state == GameState::Win || ui->state == GameState::LevelUp;
  if (cleared && ui->state != lastState_) ++subLevelsCleared;
  lastState_ = ui->state;
  if (cooldown_ > 0) {
    --cooldown_;
    return;
  }
  if (levelLimit >= 0 && levelsCompleted >= levelLimit) return;
  // The topmost panel first, as a player sees them: an advert's video in a window, then the popups.
  if (AdvertOverlay* video = object().scene().FindObjectOfType<AdvertOverlay>()) {
    Button* close = video->closeButton();
    if (close && close->object().activeInHierarchy()) {
      const glm::vec3 at = close->object().transform().position();
      Tap(at.x, at.y, kPanelCooldownFrames);
    }
    return;
  }
  if (TapObject("ButtonCanvas/MessageBox/MessageBoxPanel/Card/BtnOK", kPanelCooldownFrames)) return;
  // The reward screens that open by themselves (over the win panel, or at a sub-level's start) are
  // declined, as a player in a hurry does.
  for (const char* decline : {"ButtonCanvas/CommentPanel/Card/GroupOne/BtnNo",
                              "ButtonCanvas/PanelTrialSuperCannon/Card/BtnNoThanks",
                              "ButtonCanvas/RewardMenu/CollectionRewardPanel/Card/BtnClose",
                              "ButtonCanvas/PanelNewCannon/NewAvatar/Card/BtnCancel",
                              "ButtonCanvas/TrialCannonPanel/Card/BtnClose"}) {
    if (TapObject(decline, kPanelCooldownFrames)) return;
  }
  if (Active(ui->LoadingMask.Get())) return;
  switch (ui->state) {
    case GameState::Ready:
      TapObject("ButtonCanvas/MenuPanel/BtnPlay", kPanelCooldownFrames);
      return;
    case GameState::Lost:
      // A sub-level lost again and again is left for the menu, and the level begun anew, as a player
      // gives up on a hopeless stack.
      if (ui->lostCount > kContinuesBeforeQuitting) {
        if (!TapObject("ButtonCanvas/BackPanel/Card/BtnQuit", kPanelCooldownFrames)) PressBack();
        return;
      }
      if (!TapObject("ButtonCanvas/LosePanel/Card/BtnContinue", kPanelCooldownFrames)) {
        TapObject("ButtonCanvas/LosePanel/Card/BtnRetry", kPanelCooldownFrames);
      }
      return;
    case GameState::LevelUp:
      // The reward is read before going on.
      if (TapObject("ButtonCanvas/WinPanel/Card/BtnContinue", kPanelCooldownFrames)) {
        ++levelsCompleted;
      } else {
        cooldown_ = kWinPanelReadFrames;
      }
      return;
    case GameState::Playing:
      PlayShot();
      return;
    case GameState::Win:
    case GameState::Dying:
      return;
  }
}

bool AutoPlayer::PlayShot() {
  GameWorld* world = GameWorld::Instance;
  CannonController* cannon = world ? world->PlayerCtrl() : nullptr;
  Camera* camera = Camera::main();
  if (!cannon || !camera || !cannon->start || cannon->isChangingAvatar || cannon->noOfBalls <= 0)
    return false;
  // The last shot settles first, unless it is taking too long.
  if (!world->cacheAliveBalls.empty() && ++framesWaitingForShot_ < kSettledShotFrames) return false;
  Object* target = LowestObstacle(*world);
  if (!target) return false;
  // A block that shots leave in place (a prism that deflects them, one fallen beside the stage) is hit
  // ever further from its middle, and now and then another block is tried.
  if (target->id() == lastTargetId_) {
    ++shotsAtTarget_;
  } else {
    shotsAtTarget_ = 0;
  }
  if (shotsAtTarget_ > 0 && shotsAtTarget_ % kShotsBeforeAnotherTarget == 0) {
    std::vector<Object*> others;
    for (auto& [id, ref] : world->currentObstacles) {
      Object* block = ref.Get();
      if (block && !block->IsDestroying() && block != target) others.push_back(block);
    }
    if (!others.empty())
      target = others[static_cast<size_t>(random_.Range(0, static_cast<int>(others.size())))];
  }
  lastTargetId_ = target->id();
  const float reach = std::min(kMaxAimOffset, kAimOffsetStep * static_cast<float>(shotsAtTarget_));
  const glm::vec3 aim = target->transform().position() +
                        glm::vec3(random_.Range(-reach, reach), random_.Range(-reach, reach) * 0.5f, 0.0f);
  framesWaitingForShot_ = 0;
  const glm::vec3 screen = camera->WorldToScreenPoint(aim);
  Tap(screen.x + random_.Range(-kAimJitterPixels, kAimJitterPixels),
      screen.y + random_.Range(-kAimJitterPixels, kAimJitterPixels), kShotCooldownFrames);
  return true;
}

std::string AutoPlayer::RecordedScript() const {
  nlohmann::json script = nlohmann::json::array();
  for (const ScheduledPointerEvent& scheduled : recorded_) {
    const PointerAction kind = scheduled.event.action;
    const char* action = kind == PointerAction::Down   ? "down"
                         : kind == PointerAction::Up   ? "up"
                         : kind == PointerAction::Back ? "back"
                                                       : "move";
    script.push_back({{"frame", scheduled.frame},
                      {"action", action},
                      {"x", static_cast<int>(scheduled.event.position.x)},
                      {"y", static_cast<int>(scheduled.event.position.y)}});
  }
  return script.dump();
}

void AutoPlayer::OnApplicationQuit() {
  // The driver's report, for the soak tests and whoever runs it.
  std::cout << "autoplay: " << subLevelsCleared << " sub-levels cleared, " << levelsCompleted
            << " levels completed\n";
  if (recordPath.empty()) return;
  std::ofstream out(recordPath, std::ios::binary | std::ios::trunc);
  out << RecordedScript();
  if (!out) Log::Error("--record-pointer: cannot write \"" + recordPath + "\"");
}

}  // namespace qx
