#pragma once
// A test driver that plays the game through the pointer as a player would: START on the menu, each shot
// aimed at a live block once the last one has settled, continue (or retry) on the lost panel, back and
// quit after a few losses of one sub-level, the win panel's continue, OK on a message. Every press goes
// through the input system like a pointer script's, and the presses can be written out as one, so a run can
// be replayed without the driver. Tooling for soaks and end-to-end tests, not a part of the game.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/input/InputSystem.h"
#include "game/core/GameState.h"

namespace qx {

class GameWorld;

// The lowest block still in play (knocking out the bottom brings the rest down); null when none is left.
Object* LowestObstacle(GameWorld& world);

class AutoPlayer : public Component {
 public:
  // Aim jitter and nothing else comes from this, so the shared random source is untouched.
  uint64_t seed = 1;
  // Stops pressing anything once this many levels were completed and moved on from; negative: never.
  int levelLimit = -1;
  // The presses are written here, as a pointer script, when the program ends; empty: not written.
  std::string recordPath;

  int levelsCompleted = 0;
  int subLevelsCleared = 0;

  void Start() override;
  void Update() override;
  void OnApplicationQuit() override;

  // The presses so far, as a pointer script's JSON; kept only while recordPath is set.
  std::string RecordedScript() const;

 private:
  void Press(InputSystem& input, const ScheduledPointerEvent& press);
  void Tap(float x, float y, int cooldownFrames);
  bool TapObject(const char* path, int cooldownFrames);
  void PressBack();
  bool PlayShot();

  RandomSource random_;
  std::vector<ScheduledPointerEvent> recorded_;
  int cooldown_ = 0;
  int framesWaitingForShot_ = 0;
  int lastTargetId_ = -1;
  int shotsAtTarget_ = 0;
  GameState lastState_ = GameState::Ready;
};

}  // namespace qx
