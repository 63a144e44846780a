/*
 * Holds handles to the animations that are playing and moves them on once per Advance. Track puts
 * an animation in the list and sets its tracked_ flag; Advance takes it out and clears the flag
 * once it has stopped playing, so flag and list must change together.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/app/Engine.h"

namespace qx {

AnimationSystem* AnimationSystem::Current() {
  Engine* engine = Engine::Current();
  return engine ? engine->GetSystem<AnimationSystem>() : nullptr;
}

// Appends without looking for an existing entry; an animation listed twice would advance twice per
// call.
void AnimationSystem::Track(Animation& animation) {
  animation.tracked_ = true;
  tracked_.emplace_back(&animation);
}

void AnimationSystem::Advance(float seconds) {
  // By index: sampling may start animations that join the end of the list; they sampled their first pose
  // when they started.
  const size_t count = tracked_.size();
  for (size_t i = 0; i < count; ++i) {
    if (Animation* animation = tracked_[i].Get(); animation && animation->IsActiveAndEnabled()) {
      animation->Advance(seconds);
    }
  }
  // Entries go only after the loop, which keeps its indices valid. An animation that is playing
  // but disabled stays listed, so it resumes when enabled again.
  std::erase_if(tracked_, [](const Ref<Animation>& entry) {
    Animation* animation = entry.Get();
    if (animation && animation->IsPlaying()) return false;
    if (animation) animation->tracked_ = false;
    return true;
  });
}

namespace {
// Runs during static initialisation, so the system is registered without anyone calling into this
// code.
[[maybe_unused]] const bool registered = [] {
  SystemRegistry::Register({"Animations", 110, [](Engine&) -> std::unique_ptr<EngineSystem> {
                              return std::make_unique<AnimationSystem>();
                            }});
  return true;
}();
}  // namespace

}  // namespace qx
