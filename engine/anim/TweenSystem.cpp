/*
 * Keeps the top-level tween nodes and moves them along once a frame. New nodes wait in joining_
 * and pass into playing_ when the next Advance begins, so playing_ keeps its size while callbacks
 * run. Nodes are never erased in the middle of a walk: they are marked finished or nested, skipped
 * from then on, and swept out at the end of Advance.
 */
#include "engine/anim/TweenSystem.h"

#include <algorithm>

#include "engine/anim/detail/FrameTimeSlack.h"
#include "engine/anim/detail/TweenNode.h"
#include "engine/app/Engine.h"

namespace qx {
namespace {

// A nested node is moved by its sequence, so stepping it here as well would play it twice.
bool Gone(const std::shared_ptr<detail::TweenNode>& node) { return node->finished || node->nested; }

}  // namespace

TweenSystem* TweenSystem::Current() {
  Engine* engine = Engine::Current();
  return engine ? engine->GetSystem<TweenSystem>() : nullptr;
}

void TweenSystem::Add(std::shared_ptr<detail::TweenNode> node) { joining_.push_back(std::move(node)); }

void TweenSystem::Advance(float seconds) {
  playing_.insert(playing_.end(), std::make_move_iterator(joining_.begin()),
                  std::make_move_iterator(joining_.end()));
  joining_.clear();
  // By index and without erasing: callbacks may make, kill or nest tweens while this runs. New ones wait
  // in joining_.
  const size_t count = playing_.size();
  for (size_t i = 0; i < count; ++i) {
    detail::TweenNode& node = *playing_[i];
    if (!Gone(playing_[i])) Step(node, seconds);
  }
  std::erase_if(playing_, Gone);
}

// Time past the end is cut off: a 0.5 s tween without delay, at 0.2 s a frame, is shown at 0.2,
// 0.4 and then exactly 0.5. It is marked finished before its completion callback runs, so the
// callback already sees a dead handle.
void TweenSystem::Step(detail::TweenNode& node, float seconds) {
  if (!node.TargetsAlive()) {
    node.finished = true;
    return;
  }
  node.elapsed += seconds;
  if (!node.Forever() && node.elapsed + detail::kFrameTimeSlack >= node.Span()) {
    node.Goto(node.Span());
    if (node.finished) return;  // killed by one of its own callbacks
    node.finished = true;
    node.RunCompleteCallback();
    return;
  }
  node.Goto(node.elapsed);
}

int TweenSystem::KillAll(const Object& target, bool complete) {
  int killed = 0;
  for (auto* list : {&playing_, &joining_}) {
    // Completing runs callbacks, which may add tweens to joining_; walk a copy.
    const auto nodes = *list;
    // The copy of joining_ is taken only when its turn comes, so a tween added by a callback while
    // playing_ was walked is still found here.
    for (const auto& node : nodes) {
      if (Gone(node) || !node->Touches(target)) continue;
      detail::KillNode(*node, complete);
      ++killed;
    }
  }
  return killed;
}

size_t TweenSystem::playingCount() const {
  return static_cast<size_t>(
      std::count_if(playing_.begin(), playing_.end(), [](const auto& n) { return !Gone(n); }) +
      std::count_if(joining_.begin(), joining_.end(), [](const auto& n) { return !Gone(n); }));
}

namespace {
// The initializer runs for its side effect, registering the factory while the program's globals
// are set up.
[[maybe_unused]] const bool registered = [] {
  SystemRegistry::Register({"Tweens", 100, [](Engine&) -> std::unique_ptr<EngineSystem> {
                              return std::make_unique<TweenSystem>();
                            }});
  return true;
}();
}  // namespace

}  // namespace qx
