#pragma once
// Plays the tweens of the running engine: each frame, after the routines, every top-level tween and
// sequence moves on by the frame's game time. Tweens made while the tweens play join on the next frame.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/app/EngineSystem.h"

namespace qx {

class Object;
namespace detail {
class TweenNode;
}

class TweenSystem final : public EngineSystem {
 public:
  // The running engine's; null when no engine runs.
  static TweenSystem* Current();

  void Add(std::shared_ptr<detail::TweenNode> node);
  void Advance(float seconds);
  int KillAll(const Object& target, bool complete);
  // Top-level tweens still playing or waiting to.
  size_t playingCount() const;

  void AfterRoutines(float seconds) override { Advance(seconds); }

 private:
  void Step(detail::TweenNode& node, float seconds);

  std::vector<std::shared_ptr<detail::TweenNode>> playing_;
  std::vector<std::shared_ptr<detail::TweenNode>> joining_;
};

}  // namespace qx
