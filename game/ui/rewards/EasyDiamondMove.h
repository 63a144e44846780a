#pragma once
// The flying diamonds: EasyDiamondMove, on the user interface, answers "EventSpawnUIDiamonds"(world
// position) with a burst of 8 to 11 diamonds from its template, 0.02 s apart, as its children; each
// DiamondSpawner rises, falls aside, waits and flies to the diamond counter, then destroys itself. Only
// an animation: the diamonds were credited when the reward was decided.

#include <memory>

#include <glm/glm.hpp>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "game/ui/rewards/DiamondFlight.h"

namespace qx {

class Template;

class EasyDiamondMove : public Component {
 public:
  std::shared_ptr<Template> DiamondSpawnerPrefab;
  Ref<Object> DiamondCounter;  // where the diamonds fly while the main UI controller has no counter text

  // The spawner of the scene that the diamonds fly with; null when there is none.
  static EasyDiamondMove* Current() { return current_; }

  ~EasyDiamondMove() override;
  void Start() override;
  void OnDestroy() override;

  void OnSpawnUIDiamonds(glm::vec3 position);
  // The world position the diamonds fly to: the counter, else where they start.
  glm::vec3 FlyTarget(const glm::vec3& fallback) const;

 private:
  Routine SpawnDiamonds(glm::vec3 position);
  void StopListening();

  bool listening_ = false;
  static inline EasyDiamondMove* current_ = nullptr;
};

class DiamondSpawner : public Component {
 public:
  // Seconds: the ranges of the rise, the fall, the pause and the flight to the counter.
  float UpTimeMin = 0.2f, UpTimeMax = 0.3f;
  float DownTimeMin = 0.2f, DownTimeMax = 0.3f;
  float StayTimeMin = 0.2f, StayTimeMax = 0.3f;
  float FlyTimeMin = 0.6f, FlyTimeMax = 0.8f;

  void Start() override;
  // The sequence of the flight, dead once it ended or the diamond is gone.
  const Sequence& flight() const { return flight_; }

 private:
  Sequence flight_;
};

}  // namespace qx
