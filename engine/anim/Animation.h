#pragma once
// Plays named clips (engine/anim/AnimationClip.h) on its object and the objects below it. One clip plays
// at a time; the animation system samples it every frame after the tweens, in game seconds. A clip that
// plays once ends on its last pose and stays there. An axis a clip does not animate keeps its value:
// position and scale axes as they are at each frame, rotation angles as they were when the clip started.
//
// In a file: {"type": "Animation", "clip": "Turrets/Clips/Cannon_born_00", "playAutomatically": true,
//             "clips": ["Turrets/Clips/Cannon_Fire", "Turrets/Clips/Cannon_born_00"]}

#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace qx {

class Animation : public Component {
 public:
  std::shared_ptr<AnimationClip> clip;  // the default clip
  std::vector<std::shared_ptr<AnimationClip>> clips;
  bool playAutomatically = true;  // play the default clip whenever the component becomes active

  // Plays the default clip from its start.
  bool Play();
  // Plays the clip of that name from its start, in place of the one playing. A name with no clip, or an
  // object that is not active, is logged as an error and nothing changes; the result says whether it plays.
  bool Play(std::string_view clipName);
  bool IsPlaying() const { return playing_ != nullptr; }
  bool IsPlaying(std::string_view clipName) const;
  // Stops where it is; the pose stays.
  void Stop();
  // The default clip or one of `clips` by name; null when none has it.
  AnimationClip* GetClip(std::string_view clipName) const;

  // Moves the playing clip on by `seconds` and shows its pose; the animation system calls this.
  void Advance(float seconds);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AnimationSystem;

  // The curves of one animated object, by channel; null where the clip leaves a channel alone.
  struct Binding {
    Ref<Transform> target;
    const AnimationCurve* position[3] = {};
    const AnimationCurve* euler[3] = {};
    const AnimationCurve* scale[3] = {};
    const AnimationCurve* active = nullptr;
    glm::vec3 startEuler{0.0f};  // angles the clip does not animate keep these
  };

  bool PlayClip(const std::shared_ptr<AnimationClip>& next);
  void Bind();
  void Sample(float time);

  std::shared_ptr<AnimationClip> playing_;
  float time_ = 0.0f;
  std::vector<Binding> bindings_;
  bool tracked_ = false;  // in the animation system's list
};

}  // namespace qx
