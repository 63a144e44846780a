#pragma once
// Tweens: a value of a transform, or any float, driven from where it is to a goal over a time, eased, with
// a delay, loops and a completion callback. Tweens advance once a frame, after the routines, in game
// seconds; one created before that step advances in the same frame. A tween reads its start value when it
// begins to play (after its delay), so the steps of a sequence each run from where the previous one ended.
//
//   Tween::LocalMoveX(t, 2.0f, 1.0f).SetRelative().SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
//   Sequence::Create().Append(Tween::LocalMove(t, up, 0.2f)).AppendCallback([self] { ... });
//
// A tween on a transform dies, without its callback, once the transform's object is destroyed; any tween
// can be tied to an object with SetTarget. Handles are weak: a handle to a finished or killed tween reads
// as dead and ignores every call. Callbacks hold Ref<T>, never raw pointers, to what they touch.

#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "engine/anim/Ease.h"

namespace qx {

class Object;
class Transform;

// Restart: each round runs from the start again. Yoyo: every second round runs backwards.
enum class LoopType { Restart, Yoyo };

namespace detail {
class TweenNode;
}

// What every handle can do, whatever kind of tween it holds.
class TweenHandle {
 public:
  TweenHandle() = default;

  // It exists and has neither finished nor been killed.
  bool IsAlive() const;
  // Stops it. With complete, it first jumps to its end (the end of one round when it loops forever) and
  // runs its completion callback.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }
  // One round, in seconds, without the delay; 0 for a dead handle.
  float Duration() const;

 protected:
  explicit TweenHandle(const std::shared_ptr<detail::TweenNode>& node) : node_(node) {}
  std::shared_ptr<detail::TweenNode> Lock() const { return node_.lock(); }

  void SetEaseOf(Ease ease) const;
  void SetDelayOf(float seconds) const;
  void SetLoopsOf(int count, LoopType type) const;
  void SetOnCompleteOf(std::function<void()> callback) const;
  void SetTargetOf(Object* object) const;

 private:
  friend class Sequence;
  std::weak_ptr<detail::TweenNode> node_;
};

// Settings shared by tweens and sequences, each returning the handle for chaining. They are meant to be
// made before the first frame of play.
template <class Self>
class TweenSettings : public TweenHandle {
 public:
  TweenSettings() = default;

  Self& SetEase(Ease ease) {
    SetEaseOf(ease);
    return self();
  }
  Self& SetDelay(float seconds) {
    SetDelayOf(seconds);
    return self();
  }
  // count rounds in all; -1 repeats forever (counted as one round inside a sequence).
  Self& SetLoops(int count, LoopType type = LoopType::Restart) {
    SetLoopsOf(count, type);
    return self();
  }
  // Runs once when it finishes, or when it is killed with complete; never when it dies with its target.
  Self& OnComplete(std::function<void()> callback) {
    SetOnCompleteOf(std::move(callback));
    return self();
  }
  // Kills it, without its callback, once the object is destroyed.
  Self& SetTarget(Object* object) {
    SetTargetOf(object);
    return self();
  }

 protected:
  explicit TweenSettings(std::shared_ptr<detail::TweenNode> node) : TweenHandle(std::move(node)) {}

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

class Tween : public TweenSettings<Tween> {
 public:
  Tween() = default;

  // The goal becomes a change from the start value: a move by, a turn by (about the transform's own axes,
  // all the way, more than a full turn if asked), a scale by, a float by.
  Tween& SetRelative(bool relative = true);

  // World position.
  static Tween Move(Transform& transform, const glm::vec3& to, float seconds);
  static Tween LocalMove(Transform& transform, const glm::vec3& to, float seconds);
  // One axis of the local position; the other two stay free for other writers.
  static Tween LocalMoveX(Transform& transform, float to, float seconds);
  static Tween LocalMoveY(Transform& transform, float to, float seconds);
  static Tween LocalMoveZ(Transform& transform, float to, float seconds);
  // World rotation to Euler angles in degrees, the shorter way round.
  static Tween Rotate(Transform& transform, const glm::vec3& toDegrees, float seconds);
  static Tween LocalRotate(Transform& transform, const glm::vec3& toDegrees, float seconds);
  static Tween LocalScale(Transform& transform, const glm::vec3& to, float seconds);
  static Tween LocalScale(Transform& transform, float to, float seconds);
  // Any float through a getter and a setter; tie it to an object with SetTarget.
  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float seconds);

  // Kills every tween and sequence that writes to the object's transform or is tied to the object;
  // returns how many.
  static int KillAll(const Object& target, bool complete = false);

 private:
  explicit Tween(std::shared_ptr<detail::TweenNode> node) : TweenSettings(std::move(node)) {}
};

// Tweens and callbacks laid out on one timeline that plays as a single tween. Tweens are added before the
// sequence starts to play and belong to it from then on: they no longer play by themselves, and a tween
// that is already playing or already in a sequence is refused with a warning.
class Sequence : public TweenSettings<Sequence> {
 public:
  Sequence() = default;
  static Sequence Create();

  // After everything added so far.
  Sequence& Append(const TweenHandle& tween);
  // At the same time as the tween added last.
  Sequence& Join(const TweenHandle& tween);
  // At a time on the timeline, in seconds.
  Sequence& Insert(float atSeconds, const TweenHandle& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);

 private:
  explicit Sequence(std::shared_ptr<detail::TweenNode> node) : TweenSettings(std::move(node)) {}
};

}  // namespace qx
