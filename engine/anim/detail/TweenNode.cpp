/*
 * Plays tween nodes by showing the state that belongs to a given time. Goto turns a time on the
 * node's own timeline into a round and a position in it, has Begin read the start values the first
 * time, then calls Render. Transform and float tweens blend between stored start and end values,
 * so they can be shown at any time in any order. A sequence instead remembers a playhead and
 * sweeps from there to the new time, calling Goto on its members, so that each callback it passes
 * runs. The finished flag is checked after calls that may run callbacks, since a callback can kill
 * the node playing it.
 */
#include "engine/anim/detail/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace qx::detail {
namespace {

// A reference that was never set has index 0 and must not count as dead, or tweens without a link
// would end at once.
bool WasSetAndDied(const Ref<Object>& ref) { return ref.id().index != 0 && !ref; }

// Exact at both ends, so a finished tween lands on its goal to the bit.
glm::quat Turn(const glm::quat& from, const glm::quat& to, float fraction) {
  if (fraction <= 0.0f) return from;
  if (fraction >= 1.0f) return to;
  return glm::slerp(from, to, fraction);
}

}  // namespace

bool TweenNode::TargetsAlive() const { return !WasSetAndDied(link); }

bool TweenNode::Touches(const Object& object) const { return link.Get() == &object; }

// Splits the time left after the delay into whole rounds and a rest. With a duration of 0.5 and
// three rounds, 1.25 s gives round 2 at 0.25. At 1.5 or later the last round is held at its full
// length instead of a fourth one starting. With yoyo and two rounds, the end is round 1 read
// backwards, which is the start value again.
void TweenNode::Goto(double time) {
  double t = time - delay;
  if (t < 0.0) {
    if (!started) return;
    t = 0.0;
  }
  int64_t round;
  float at;
  if (duration <= 0.0f) {
    // A division by a duration of 0 is avoided here; EasedFraction then takes the fraction as 1,
    // so the goal is shown.
    round = Forever() ? 0 : Rounds() - 1;
    at = 0.0f;
  } else {
    const double whole = std::floor(t / duration);
    if (!Forever() && whole >= Rounds()) {
      round = Rounds() - 1;
      at = duration;
    } else {
      round = static_cast<int64_t>(whole);
      at = static_cast<float>(std::min(t - whole * duration, double(duration)));
    }
  }
  if (!started) {
    // Set before any callback can run: a started sequence refuses new entries, so its list does
    // not change while Sweep holds a reference into it.
    started = true;
    Begin();
  }
  rendering_ = true;
  Render(round, Backward(round) ? duration - at : at);
  rendering_ = false;
}

void TweenNode::RunCompleteCallback() {
  if (!onComplete) return;
  // A copy, so that a callback which replaces or drops the node's own callback still runs to its end.
  auto callback = onComplete;
  callback();
}

// Without complete, the node is only marked and its owner skips it from then on. With complete,
// finished is set before the callback, so a callback that kills the same tween again returns at
// the first line.
void KillNode(TweenNode& node, bool complete) {
  if (node.finished) return;
  if (!complete) {
    node.finished = true;
    return;
  }
  if (node.nested) {
    Log::Warning("tween: a tween inside a sequence completes with its sequence; Complete ignored");
    return;
  }
  // Called from inside its own playing (a sequence callback completing the sequence): it finishes where
  // it is rather than playing itself again from within.
  if (!node.rendering_ && node.TargetsAlive()) {
    node.Goto(node.EndTime());
    if (node.finished) return;  // one of its own callbacks ended it on the way
  }
  node.finished = true;
  node.RunCompleteCallback();
}

TransformTween::TransformTween(Transform& transform, TransformChannel channel, const glm::vec3& goal)
    : target_(&transform), channel_(channel), goal_(goal) {}

bool TransformTween::TargetsAlive() const { return TweenNode::TargetsAlive() && target_.IsAlive(); }

bool TransformTween::Touches(const Object& object) const {
  const Transform* transform = target_.Get();
  return TweenNode::Touches(object) || (transform && &transform->object() == &object);
}

int TransformTween::Axis() const {
  switch (channel_) {
    case TransformChannel::LocalPositionX:
      return 0;
    case TransformChannel::LocalPositionY:
      return 1;
    case TransformChannel::LocalPositionZ:
      return 2;
    default:
      return -1;
  }
}

void TransformTween::Begin() {
  Transform* transform = target_.Get();
  if (!transform) return;
  switch (channel_) {
    case TransformChannel::Position:
      from_ = transform->position();
      to_ = relative ? from_ + goal_ : goal_;
      break;
    case TransformChannel::LocalPosition:
      from_ = transform->localPosition();
      to_ = relative ? from_ + goal_ : goal_;
      break;
    case TransformChannel::LocalPositionX:
    case TransformChannel::LocalPositionY:
    case TransformChannel::LocalPositionZ: {
      const int axis = Axis();
      from_ = transform->localPosition();
      to_ = from_;
      // The goal is in x for each of the three axes. From 3 with a goal of 2, the end is 5 when
      // relative and 2 when not.
      to_[axis] = relative ? from_[axis] + goal_.x : goal_.x;
      break;
    }
    case TransformChannel::Rotation:
    case TransformChannel::LocalRotation:
      fromRotation_ =
          channel_ == TransformChannel::Rotation ? transform->rotation() : transform->localRotation();
      toRotation_ = relative ? fromRotation_ * QuatFromEuler(goal_) : QuatFromEuler(goal_);
      break;
    case TransformChannel::LocalScale:
      from_ = transform->localScale();
      to_ = relative ? from_ + goal_ : goal_;
      break;
  }
}

// For a relative turn of 720 degrees, a fraction of 0.25 is a turn of 180 from the start. Blending
// towards the end rotation would show no movement, since 720 degrees ends where it began.
void TransformTween::Render(int64_t, float at) {
  Transform* transform = target_.Get();
  if (!transform) return;
  const float e = EasedFraction(at);
  switch (channel_) {
    case TransformChannel::Position:
      transform->SetPosition(glm::mix(from_, to_, e));
      break;
    case TransformChannel::LocalPosition:
      transform->SetLocalPosition(glm::mix(from_, to_, e));
      break;
    case TransformChannel::LocalPositionX:
    case TransformChannel::LocalPositionY:
    case TransformChannel::LocalPositionZ: {
      const int axis = Axis();
      // Read afresh on each frame, so that what others wrote to the other two axes is kept.
      glm::vec3 position = transform->localPosition();
      position[axis] = glm::mix(from_[axis], to_[axis], e);
      transform->SetLocalPosition(position);
      break;
    }
    case TransformChannel::Rotation:
    case TransformChannel::LocalRotation: {
      // A turn by is made in Euler steps from the start, so it may go round more than once; a turn to
      // takes the shorter way.
      const glm::quat rotation = relative
                                     ? (e >= 1.0f ? toRotation_ : fromRotation_ * QuatFromEuler(goal_ * e))
                                     : Turn(fromRotation_, toRotation_, e);
      if (channel_ == TransformChannel::Rotation) {
        transform->SetRotation(rotation);
      } else {
        transform->SetLocalRotation(rotation);
      }
      break;
    }
    case TransformChannel::LocalScale:
      transform->SetLocalScale(glm::mix(from_, to_, e));
      break;
  }
}

FloatTween::FloatTween(std::function<float()> getter, std::function<void(float)> setter, float goal)
    : getter_(std::move(getter)), setter_(std::move(setter)), goal_(goal) {}

void FloatTween::Begin() {
  from_ = getter_ ? getter_() : 0.0f;
  to_ = relative ? from_ + goal_ : goal_;
}

void FloatTween::Render(int64_t, float at) {
  if (setter_) setter_(glm::mix(from_, to_, EasedFraction(at)));
}

// Takes the member over from the tween system, which drops nested nodes. The timeline grows to
// cover the member's delay and rounds as they are now: one added at 0.5 with a delay of 0.1 and a
// duration of 0.3 makes it at least 0.9 long. Settings changed on the member later do not lengthen
// it, so make them first.
bool SequenceNode::Add(float at, const std::shared_ptr<TweenNode>& member) {
  if (started) {
    Log::Warning("tween: a sequence that has started playing takes no more tweens");
    return false;
  }
  if (!member || member->finished || member.get() == this) return false;
  if (member->nested || member->started) {
    Log::Warning("tween: a tween already in a sequence, or already playing, cannot join a sequence");
    return false;
  }
  if (member->Forever()) Log::Warning("tween: a tween that loops forever plays one round inside a sequence");
  member->nested = true;
  entries_.push_back({at, member, {}, false});
  lastAddedAt_ = at;
  duration = std::max(duration, at + member->Span());
  return true;
}

void SequenceNode::AddCallback(float at, std::function<void()> callback) {
  if (started) {
    Log::Warning("tween: a sequence that has started playing takes no more callbacks");
    return;
  }
  entries_.push_back({at, nullptr, std::move(callback), false});
  duration = std::max(duration, at);
}

// One member with a destroyed target is enough to end the whole sequence.
bool SequenceNode::TargetsAlive() const {
  if (!TweenNode::TargetsAlive()) return false;
  return std::all_of(entries_.begin(), entries_.end(),
                     [](const Entry& entry) { return !entry.member || entry.member->TargetsAlive(); });
}

bool SequenceNode::Touches(const Object& object) const {
  if (TweenNode::Touches(object)) return true;
  return std::any_of(entries_.begin(), entries_.end(),
                     [&object](const Entry& entry) { return entry.member && entry.member->Touches(object); });
}

// With no round to leave, the next Render starts a new one without first playing out the old.
void SequenceNode::Rewind() { round_ = -1; }

// Example with a 1 s timeline that restarts: going from 0.9 to 1.1 s sweeps 0.9 to 1.0 in the old
// round, resets the entries, then sweeps from -1 to 0.1 in the new one. In a backward round the
// playhead starts at infinity, so that no member counts as already passed.
void SequenceNode::Render(int64_t round, float at) {
  // The sequence's own ease bends its timeline.
  const float time = duration > 0.0f ? duration * EaseValue(ease, at / duration) : at;
  if (round != round_) {
    // Finish the round being left; rounds skipped whole in one step are not played.
    if (round_ >= 0) Sweep(playhead_, RoundEnd(round_));
    if (finished) return;
    if (Backward(round)) {
      playhead_ = std::numeric_limits<float>::infinity();
    } else {
      // Before the timeline, so that members and callbacks at time 0 play too.
      playhead_ = -1.0f;
      for (Entry& entry : entries_) {
        entry.completed = false;
        if (entry.member) entry.member->Rewind();
      }
    }
    round_ = round;
  }
  Sweep(playhead_, time);
  playhead_ = time;
}

void SequenceNode::Sweep(float from, float to) {
  if (to >= from) {
    for (size_t i = 0; i < entries_.size() && !finished; ++i) {
      Entry& entry = entries_[i];
      if (!entry.member) {
        // The start of the range is left out and its end included, so a callback at 0.5 runs once
        // when sweeps of 0.4 to 0.5 and 0.5 to 0.6 follow each other.
        if (from < entry.at && entry.at <= to && entry.callback) {
          auto callback = entry.callback;
          callback();
        }
        continue;
      }
      TweenNode& member = *entry.member;
      const float end = entry.at + member.Span();
      if (member.finished || end <= from || entry.at > to) continue;
      // The time is made relative to the member and capped at its span: a member at 0.5 lasting
      // 0.2 gets 0.2 when the sweep reaches 0.8.
      member.Goto(std::min(to - entry.at, member.Span()));
      if (to >= end && !entry.completed) {
        entry.completed = true;
        member.RunCompleteCallback();
      }
    }
    return;
  }
  // Reverse order undoes the members last to first, so where two drive the same value, the one
  // added first writes last.
  for (size_t i = entries_.size(); i-- > 0 && !finished;) {
    Entry& entry = entries_[i];
    if (!entry.member || entry.member->finished) continue;
    const float span = entry.member->Span();
    if (entry.at >= from || entry.at + span < to) continue;
    entry.member->Goto(std::clamp(to - entry.at, 0.0f, span));
  }
}

}  // namespace qx::detail
