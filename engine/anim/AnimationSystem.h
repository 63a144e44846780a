#pragma once
// Samples every playing Animation once a frame, after the tweens, with the frame's game time.

#include <vector>

#include "engine/app/EngineSystem.h"
#include "engine/core/Handle.h"

namespace qx {

class Animation;

class AnimationSystem final : public EngineSystem {
 public:
  // The running engine's; null when no engine runs.
  static AnimationSystem* Current();

  // Samples it every frame while it plays.
  void Track(Animation& animation);
  void Advance(float seconds);

  void AfterRoutines(float seconds) override { Advance(seconds); }

 private:
  std::vector<Ref<Animation>> tracked_;
};

}  // namespace qx
