/*
 * Plays one clip at a time by writing curve values into the transforms of an object and its
 * descendants. Both Play calls find a clip and pass it to PlayClip, which has Bind turn the
 * curves' paths into transforms and then shows the first pose; after that, Advance moves the time
 * on and Sample writes the pose. The bindings hold raw pointers into the playing clip's curves, so
 * playing_ and bindings_ must be set and cleared together, and a clip's curve list must not change
 * while it plays.
 */
#include "engine/anim/Animation.h"

#include <cmath>
#include <optional>
#include <utility>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/detail/FrameTimeSlack.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace qx {
namespace {

// Seconds into the clip for a play time, by wrap mode.
float ClipTime(const AnimationClip& clip, float time) {
  // Also keeps a zero length out of fmod below, which would return NaN.
  if (clip.length <= 0.0f) return 0.0f;
  switch (clip.wrapMode) {
    case AnimationWrapMode::Once:
      return std::min(time, clip.length);
    case AnimationWrapMode::Loop:
      return std::fmod(time, clip.length);
    case AnimationWrapMode::PingPong: {
      // One cycle runs there and back, twice the length. For a 2 s clip, time 3 gives phase 3 and
      // so 4 - 3 = 1 s, on the way back; time 5 gives phase 1, forwards again.
      const float phase = std::fmod(time, 2.0f * clip.length);
      return phase <= clip.length ? phase : 2.0f * clip.length - phase;
    }
  }
  return time;
}

}  // namespace

bool Animation::Play() {
  if (!clip) {
    Log::Error("Animation on \"" + object().name() + "\": no default clip to play");
    return false;
  }
  return PlayClip(clip);
}

bool Animation::Play(std::string_view clipName) {
  // The list goes before the default clip, and the first match wins when names repeat; GetClip
  // searches in the same order.
  for (const auto& candidate : clips) {
    if (candidate && candidate->name == clipName) return PlayClip(candidate);
  }
  if (clip && clip->name == clipName) return PlayClip(clip);
  Log::Error("Animation on \"" + object().name() + "\": no clip named \"" + std::string(clipName) + "\"");
  return false;
}

bool Animation::IsPlaying(std::string_view clipName) const { return playing_ && playing_->name == clipName; }

void Animation::Stop() {
  playing_.reset();
  bindings_.clear();
}

// The pointer is borrowed: the component's shared pointers keep the clip alive, so don't hold on
// to it after changing `clip` or `clips`.
AnimationClip* Animation::GetClip(std::string_view clipName) const {
  for (const auto& candidate : clips) {
    if (candidate && candidate->name == clipName) return candidate.get();
  }
  return clip && clip->name == clipName ? clip.get() : nullptr;
}

// `next` must not be null; the callers check. True means the clip was started, not that it is
// still playing: a Once clip of zero length already ends in the Sample call here.
bool Animation::PlayClip(const std::shared_ptr<AnimationClip>& next) {
  if (!IsActiveAndEnabled()) {
    Log::Error("Animation on \"" + object().name() + "\": cannot play \"" + next->name + "\" while inactive");
    return false;
  }
  playing_ = next;
  time_ = 0.0f;
  // Bind reads playing_, so it comes after the assignment, and Sample needs the bindings it makes.
  Bind();
  if (!tracked_) {
    if (AnimationSystem* system = AnimationSystem::Current()) system->Track(*this);
  }
  Sample(0.0f);
  return true;
}

void Animation::Bind() {
  bindings_.clear();
  for (const AnimationClipCurve& curve : playing_->curves) {
    Transform* target = curve.path.empty() ? &transform() : transform().Find(curve.path);
    if (!target) {
      Log::Warning("Animation on \"" + object().name() + "\": clip \"" + playing_->name + "\" animates \"" +
                   curve.path + "\", which is not below it; that curve is skipped");
      continue;
    }
    Binding* binding = nullptr;
    // One binding per transform matters for rotation. If x and y angles sat in two bindings, the
    // second write would put the x angle back to its starting value.
    for (Binding& existing : bindings_) {
      if (existing.target.Get() == target) binding = &existing;
    }
    if (!binding) {
      bindings_.push_back({});
      binding = &bindings_.back();
      binding->target = Ref<Transform>(target);
      binding->startEuler = target->localEulerAngles();
    }
    // Relies on the order of AnimatedProperty: position 0 to 2, angles 3 to 5, scale 6 to 8. Index
    // 4 lands in euler[1], the y angle. A second curve for the same property of one target
    // replaces the first.
    const int index = static_cast<int>(curve.property);
    if (curve.property == AnimatedProperty::Active) {
      binding->active = &curve.curve;
    } else if (index < 3) {
      binding->position[index] = &curve.curve;
    } else if (index < 6) {
      binding->euler[index - 3] = &curve.curve;
    } else {
      binding->scale[index - 6] = &curve.curve;
    }
  }
}

void Animation::Advance(float seconds) {
  if (!playing_) return;
  // Time keeps growing for looping clips too; ClipTime folds it back into the clip.
  time_ += seconds;
  Sample(time_);
}

void Animation::Sample(float time) {
  const std::shared_ptr<AnimationClip> sampled = playing_;
  // The slack lets a time just short of the length count as the end, as when sixty float steps of
  // 1/60 s add up to slightly under 1 s.
  const bool ended =
      sampled->wrapMode == AnimationWrapMode::Once && time + detail::kFrameTimeSlack >= sampled->length;
  const float at = ended ? sampled->length : ClipTime(*sampled, time);
  // Switching objects on or off runs their lifecycle, which may play or stop this very animation; that
  // waits until every pose of this sample is written.
  std::vector<std::pair<Ref<Object>, bool>> activations;
  // The value with each axis that has a curve replaced by the curve's value; null when none has one.
  const auto animated = [at](const AnimationCurve* const(&curves)[3],
                             glm::vec3 value) -> std::optional<glm::vec3> {
    if (!curves[0] && !curves[1] && !curves[2]) return std::nullopt;
    for (int axis = 0; axis < 3; ++axis) {
      if (curves[axis]) value[axis] = curves[axis]->Evaluate(at);
    }
    return value;
  };
  for (const Binding& binding : bindings_) {
    Transform* target = binding.target.Get();
    if (!target) continue;
    if (auto position = animated(binding.position, target->localPosition()))
      target->SetLocalPosition(*position);
    if (auto euler = animated(binding.euler, binding.startEuler)) target->SetLocalEulerAngles(*euler);
    if (auto scale = animated(binding.scale, target->localScale())) target->SetLocalScale(*scale);
    if (binding.active) {
      // Exactly 0.5 counts as off.
      const bool on = binding.active->Evaluate(at) > 0.5f;
      if (on != target->object().activeSelf()) activations.emplace_back(Ref<Object>(&target->object()), on);
    }
  }
  // Stops before the switches below, so a handler that starts a clip from there doesn't have it
  // stopped again by this sample.
  if (ended && playing_ == sampled) Stop();
  for (const auto& [object, on] : activations) {
    // An earlier switch may have destroyed this object, so the reference is resolved again. The
    // loop uses local data, which leaves handlers free to change the bindings.
    if (Object* live = object.Get()) live->SetActive(on);
  }
}

void Animation::OnEnable() {
  if (playAutomatically && clip) Play();
}

// The position in the clip is not kept: enabling again starts the default clip from 0, or nothing
// if playAutomatically is off.
void Animation::OnDisable() { Stop(); }

QX_REGISTER_COMPONENT(Animation) {
  type.Field("clip", &Animation::clip)
      .Field("clips", &Animation::clips)
      .Field("playAutomatically", &Animation::playAutomatically);
}

}  // namespace qx
