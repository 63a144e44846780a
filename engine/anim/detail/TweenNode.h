#pragma once
// The tween machinery behind the handles of engine/anim/Tween.h. A node plays on its own timeline: its
// delay, then its rounds. The tween system moves top-level nodes along it; a sequence moves its members.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/core/Handle.h"

namespace qx::detail {

class TweenNode {
 public:
  virtual ~TweenNode() = default;

  Ease ease = kDefaultEase;
  float delay = 0.0f;
  float duration = 0.0f;  // one round
  int loops = 1;          // -1: forever
  LoopType loopType = LoopType::Restart;
  std::function<void()> onComplete;
  Ref<Object> link;  // set by SetTarget

  double elapsed = 0.0;   // on the timeline, for a top-level node
  bool nested = false;    // a member of a sequence
  bool started = false;   // its start values have been read
  bool finished = false;  // completed or killed: it does nothing more

  bool Forever() const { return loops < 0; }
  int Rounds() const { return loops < 1 ? 1 : loops; }
  // Its length on a sequence's timeline: the delay and every round.
  float Span() const { return delay + duration * static_cast<float>(Rounds()); }
  // Where Complete jumps to.
  double EndTime() const { return Forever() ? delay + duration : Span(); }

  // False once an object it writes to, or is tied to, has been destroyed.
  virtual bool TargetsAlive() const;
  // It writes to the object's transform or is tied to the object.
  virtual bool Touches(const Object& object) const;

  // Shows the state at `time` on its own timeline (delay included). Nothing happens before the delay is
  // over the first time; after that a time inside the delay shows the start.
  void Goto(double time);
  void RunCompleteCallback();
  // Sequences forget where their playhead was, so the next Goto plays them from the start.
  virtual void Rewind() {}

 protected:
  // Reads the start values; runs once, when the node first plays.
  virtual void Begin() {}
  // Shows round `round` at `at` seconds into it (yoyo already applied: `at` runs backwards in the
  // backward rounds).
  virtual void Render(int64_t round, float at) = 0;

  float EasedFraction(float at) const { return EaseValue(ease, duration > 0.0f ? at / duration : 1.0f); }
  bool Backward(int64_t round) const { return loopType == LoopType::Yoyo && round % 2 == 1; }

 private:
  bool rendering_ = false;
  friend void KillNode(TweenNode& node, bool complete);
};

// The handle's Kill, and the tween system's on a target's tweens.
void KillNode(TweenNode& node, bool complete);

enum class TransformChannel {
  Position,
  LocalPosition,
  LocalPositionX,
  LocalPositionY,
  LocalPositionZ,
  Rotation,
  LocalRotation,
  LocalScale,
};

class TransformTween final : public TweenNode {
 public:
  TransformTween(Transform& transform, TransformChannel channel, const glm::vec3& goal);

  bool relative = false;

  bool TargetsAlive() const override;
  bool Touches(const Object& object) const override;

 protected:
  void Begin() override;
  void Render(int64_t round, float at) override;

 private:
  int Axis() const;

  Ref<Transform> target_;
  TransformChannel channel_;
  glm::vec3 goal_;
  glm::vec3 from_{0.0f};
  glm::vec3 to_{0.0f};
  glm::quat fromRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::quat toRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

class FloatTween final : public TweenNode {
 public:
  FloatTween(std::function<float()> getter, std::function<void(float)> setter, float goal);

  bool relative = false;

 protected:
  void Begin() override;
  void Render(int64_t round, float at) override;

 private:
  std::function<float()> getter_;
  std::function<void(float)> setter_;
  float goal_;
  float from_ = 0.0f;
  float to_ = 0.0f;
};

class SequenceNode final : public TweenNode {
 public:
  SequenceNode() { ease = Ease::Linear; }

  // Adds a member at a time on the timeline; false when the member cannot join (see Sequence).
  bool Add(float at, const std::shared_ptr<TweenNode>& member);
  void AddCallback(float at, std::function<void()> callback);
  void AddInterval(float seconds) {
    if (!started) duration += seconds;
  }
  float lastAddedAt() const { return lastAddedAt_; }

  bool TargetsAlive() const override;
  bool Touches(const Object& object) const override;
  void Rewind() override;

 protected:
  void Render(int64_t round, float at) override;

 private:
  struct Entry {
    float at = 0.0f;
    std::shared_ptr<TweenNode> member;  // null for a callback
    std::function<void()> callback;
    bool completed = false;  // in this round
  };

  // Plays the timeline from one time to another: forwards, members and callbacks in the order added;
  // backwards, members only, in reverse order.
  void Sweep(float from, float to);
  float RoundEnd(int64_t round) const { return Backward(round) ? 0.0f : duration; }

  std::vector<Entry> entries_;
  float lastAddedAt_ = 0.0f;
  int64_t round_ = -1;  // the round the playhead is in; -1 before the first
  float playhead_ = 0.0f;
};

}  // namespace qx::detail
