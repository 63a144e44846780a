/*
 * Builds tween nodes for the public calls and passes settings on to them. A factory makes a node,
 * gives it a duration and hands it to the running tween system, which keeps it alive, while the
 * returned handle holds only a weak pointer. Each call on a handle locks that pointer first and
 * does nothing, or gives a neutral value, once the node is gone. Sequences put other tweens' nodes
 * on their own timeline, whose length so far marks where the next step goes.
 */
#include "engine/anim/Tween.h"

#include <algorithm>

#include "engine/anim/TweenSystem.h"
#include "engine/anim/detail/TweenNode.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace qx {
namespace {

// Hands a new node to the running tween system, which owns it from then on. Without one the node dies
// with the returned handle's last owner, so every call on the handle does nothing.
template <class Node>
std::shared_ptr<Node> Launch(std::shared_ptr<Node> node, float seconds) {
  // A negative time becomes 0; a tween of 0 seconds without a delay reaches its goal on its first
  // step.
  node->duration = std::max(seconds, 0.0f);
  if (TweenSystem* system = TweenSystem::Current()) {
    system->Add(node);
  } else {
    Log::Warning("tween: no engine is running; the tween does nothing");
  }
  return node;
}

std::shared_ptr<detail::TweenNode> LaunchTransform(Transform& transform, detail::TransformChannel channel,
                                                   const glm::vec3& goal, float seconds) {
  return Launch(std::make_shared<detail::TransformTween>(transform, channel, goal), seconds);
}

}  // namespace

bool TweenHandle::IsAlive() const {
  auto node = Lock();
  // The flag is checked as well because a node can outlive its end, held by the system until the
  // step is over or by its sequence.
  return node && !node->finished;
}

void TweenHandle::Kill(bool complete) {
  if (auto node = Lock()) detail::KillNode(*node, complete);
}

float TweenHandle::Duration() const {
  auto node = Lock();
  return node ? node->duration : 0.0f;
}

void TweenHandle::SetEaseOf(Ease ease) const {
  if (auto node = Lock()) node->ease = ease;
}

void TweenHandle::SetDelayOf(float seconds) const {
  if (auto node = Lock()) node->delay = std::max(seconds, 0.0f);
}

void TweenHandle::SetLoopsOf(int count, LoopType type) const {
  if (auto node = Lock()) {
    // A negative count is stored as -1 and 0 is raised to 1, so -5 gives -1, 0 gives 1 and 3 stays
    // 3.
    node->loops = count < 0 ? -1 : std::max(count, 1);
    node->loopType = type;
  }
}

void TweenHandle::SetOnCompleteOf(std::function<void()> callback) const {
  if (auto node = Lock()) node->onComplete = std::move(callback);
}

void TweenHandle::SetTargetOf(Object* object) const {
  if (auto node = Lock()) node->link = Ref<Object>(object);
}

// Call it before the tween begins: the end value is worked out from the flag at that moment, and a
// turn reads the flag again on every frame. A dead handle gives a null node, which fails both
// casts.
Tween& Tween::SetRelative(bool relative) {
  auto node = Lock();
  if (auto* transformTween = dynamic_cast<detail::TransformTween*>(node.get())) {
    transformTween->relative = relative;
  } else if (auto* floatTween = dynamic_cast<detail::FloatTween*>(node.get())) {
    floatTween->relative = relative;
  }
  return *this;
}

Tween Tween::Move(Transform& transform, const glm::vec3& to, float seconds) {
  return Tween(LaunchTransform(transform, detail::TransformChannel::Position, to, seconds));
}

Tween Tween::LocalMove(Transform& transform, const glm::vec3& to, float seconds) {
  return Tween(LaunchTransform(transform, detail::TransformChannel::LocalPosition, to, seconds));
}

Tween Tween::LocalMoveX(Transform& transform, float to, float seconds) {
  // The number fills all three parts of the goal because a single-axis channel reads its goal from
  // x, whichever axis it drives.
  return Tween(LaunchTransform(transform, detail::TransformChannel::LocalPositionX, glm::vec3(to), seconds));
}

Tween Tween::LocalMoveY(Transform& transform, float to, float seconds) {
  return Tween(LaunchTransform(transform, detail::TransformChannel::LocalPositionY, glm::vec3(to), seconds));
}

Tween Tween::LocalMoveZ(Transform& transform, float to, float seconds) {
  return Tween(LaunchTransform(transform, detail::TransformChannel::LocalPositionZ, glm::vec3(to), seconds));
}

Tween Tween::Rotate(Transform& transform, const glm::vec3& toDegrees, float seconds) {
  return Tween(LaunchTransform(transform, detail::TransformChannel::Rotation, toDegrees, seconds));
}

Tween Tween::LocalRotate(Transform& transform, const glm::vec3& toDegrees, float seconds) {
  return Tween(LaunchTransform(transform, detail::TransformChannel::LocalRotation, toDegrees, seconds));
}

Tween Tween::LocalScale(Transform& transform, const glm::vec3& to, float seconds) {
  return Tween(LaunchTransform(transform, detail::TransformChannel::LocalScale, to, seconds));
}

Tween Tween::LocalScale(Transform& transform, float to, float seconds) {
  return LocalScale(transform, glm::vec3(to), seconds);
}

Tween Tween::To(std::function<float()> getter, std::function<void(float)> setter, float to, float seconds) {
  return Tween(
      Launch(std::make_shared<detail::FloatTween>(std::move(getter), std::move(setter), to), seconds));
}

int Tween::KillAll(const Object& target, bool complete) {
  TweenSystem* system = TweenSystem::Current();
  return system ? system->KillAll(target, complete) : 0;
}

Sequence Sequence::Create() { return Sequence(Launch(std::make_shared<detail::SequenceNode>(), 0.0f)); }

namespace {
// The unchecked cast holds because a Sequence gets its node only from Create, which makes a
// SequenceNode, or from another Sequence.
detail::SequenceNode* AsSequence(const std::shared_ptr<detail::TweenNode>& node) {
  return static_cast<detail::SequenceNode*>(node.get());
}
}  // namespace

Sequence& Sequence::Append(const TweenHandle& tween) {
  // The timeline's present length is the start time: after a tween of 0.2 s, one of 0.3 s starts
  // at 0.2 and the length becomes 0.5. A dead tween handle locks to null, which Add refuses.
  if (auto node = Lock()) AsSequence(node)->Add(node->duration, tween.Lock());
  return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
  // Intervals and callbacks do not move this time. After a 1 s tween at 0 and an interval of 0.5,
  // a joined tween starts at 0, not at 1.5.
  if (auto node = Lock()) AsSequence(node)->Add(AsSequence(node)->lastAddedAt(), tween.Lock());
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, const TweenHandle& tween) {
  if (auto node = Lock()) AsSequence(node)->Add(std::max(atSeconds, 0.0f), tween.Lock());
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto node = Lock()) AsSequence(node)->AddInterval(std::max(seconds, 0.0f));
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (auto node = Lock()) AsSequence(node)->AddCallback(node->duration, std::move(callback));
  return *this;
}

}  // namespace qx
