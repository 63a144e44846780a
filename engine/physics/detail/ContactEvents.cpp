#include "engine/physics/detail/ContactEvents.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/WorldImpl.h"

namespace qx::detail {
namespace {

// Solid surfaces this close count as touching; Bullet keeps contact points up to twice as far.
constexpr float kContactOffset = 0.01f;

glm::vec3 StepVelocityOf(const ColliderRecord& record) {
  return record.body ? record.body->stepVelocity : glm::vec3(0.0f);
}

bool IsAwake(const ColliderRecord& record) {
  return record.body && record.body->kind == BodyKind::Dynamic && record.body->body &&
         record.body->body->isActive();
}

Rigidbody* BodyOf(const ColliderRecord& record) { return record.body ? record.body->rigidbody : nullptr; }

}  // namespace

bool ContactEvents::Before(const Pair& a, const Pair& b) {
  return std::make_tuple(a.low, a.high, a.trigger) < std::make_tuple(b.low, b.high, b.trigger);
}

void ContactEvents::Collect(const WorldImpl& world, btDispatcher& dispatcher) {
  current_.pairs.clear();
  current_.contacts.clear();
  samples_.clear();
  events_.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
    const btCollisionObject* a = manifold->getBody0();
    const btCollisionObject* b = manifold->getBody1();
    const bool trigger = !a->hasContactResponse() || !b->hasContactResponse();
    const float limit = trigger ? 0.0f : kContactOffset;
    for (int j = 0; j < manifold->getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold->getContactPoint(j);
      if (point.getDistance() > limit) continue;
      const ColliderRecord* recordA = world.ColliderAt(a, point.m_index0);
      const ColliderRecord* recordB = world.ColliderAt(b, point.m_index1);
      if (!recordA || !recordB || recordA == recordB || !recordA->collider || !recordB->collider) continue;
      const bool aIsLow = recordA->order < recordB->order;
      // Bullet's normal lies on B and points toward A.
      const glm::vec3 towardA = ToGlm(point.m_normalWorldOnB);
      const glm::vec3 towardLow = aIsLow ? towardA : -towardA;
      Sample sample;
      sample.low = std::min(recordA->order, recordB->order);
      sample.high = std::max(recordA->order, recordB->order);
      sample.trigger = trigger;
      sample.lowRecord = aIsLow ? recordA : recordB;
      sample.highRecord = aIsLow ? recordB : recordA;
      sample.point.point = 0.5f * (ToGlm(point.getPositionWorldOnA()) + ToGlm(point.getPositionWorldOnB()));
      sample.point.normal = towardLow;
      sample.point.separation = point.getDistance();
      sample.impulse = towardLow * point.getAppliedImpulse();
      samples_.push_back(sample);
    }
  }
  std::stable_sort(samples_.begin(), samples_.end(), [](const Sample& x, const Sample& y) {
    return std::make_tuple(x.low, x.high, x.trigger) < std::make_tuple(y.low, y.high, y.trigger);
  });
  for (const Sample& sample : samples_) {
    std::vector<Pair>& pairs = current_.pairs;
    if (pairs.empty() || pairs.back().low != sample.low || pairs.back().high != sample.high ||
        pairs.back().trigger != sample.trigger) {
      Pair pair;
      pair.low = sample.low;
      pair.high = sample.high;
      pair.trigger = sample.trigger;
      pair.awake = IsAwake(*sample.lowRecord) || IsAwake(*sample.highRecord);
      pair.lowCollider = sample.lowRecord->collider;
      pair.highCollider = sample.highRecord->collider;
      pair.lowBody = BodyOf(*sample.lowRecord);
      pair.highBody = BodyOf(*sample.highRecord);
      pair.lowVelocity = StepVelocityOf(*sample.lowRecord);
      pair.highVelocity = StepVelocityOf(*sample.highRecord);
      pair.firstContact = current_.contacts.size();
      pairs.push_back(pair);
    }
    Pair& pair = pairs.back();
    current_.contacts.push_back(sample.point);
    ++pair.contactCount;
    pair.impulse += sample.impulse;
  }

  const std::vector<Pair>& was = previous_.pairs;
  const std::vector<Pair>& now = current_.pairs;
  size_t before = 0;
  size_t after = 0;
  while (before < was.size() || after < now.size()) {
    if (after == now.size() || (before < was.size() && Before(was[before], now[after]))) {
      events_.push_back({Phase::Exit, &was[before++], &previous_});
    } else if (before == was.size() || Before(now[after], was[before])) {
      events_.push_back({Phase::Enter, &now[after++], &current_});
    } else {
      const Pair& pair = now[after++];
      ++before;
      if (pair.trigger || pair.awake) events_.push_back({Phase::Stay, &pair, &current_});
    }
  }
}

void ContactEvents::Dispatch() {
  // Handlers run user code, but nothing they can do reaches these lists: the world only changes
  // its records, and a destroyed collider reads as empty through its Ref.
  for (const Event& event : events_) {
    Send(event, true);
    Send(event, false);
  }
  events_.clear();
  std::swap(previous_, current_);
}

void ContactEvents::Send(const Event& event, bool toLow) {
  const Pair& pair = *event.pair;
  const Ref<Collider>& receiverRef = toLow ? pair.lowCollider : pair.highCollider;
  const Ref<Collider>& otherRef = toLow ? pair.highCollider : pair.lowCollider;
  const Ref<Rigidbody>& otherBody = toLow ? pair.highBody : pair.lowBody;
  Collider* receiver = receiverRef.Get();
  if (!receiver || !otherRef) return;
  Ref<Object> targets[2] = {&receiver->object(), nullptr};
  if (Rigidbody* body = (toLow ? pair.lowBody : pair.highBody).Get();
      body && &body->object() != &receiver->object()) {
    targets[1] = &body->object();
  }
  if (!pair.trigger) {
    const float side = toLow ? 1.0f : -1.0f;
    const auto first = event.step->contacts.begin() + static_cast<std::ptrdiff_t>(pair.firstContact);
    collision_.contacts.assign(first, first + static_cast<std::ptrdiff_t>(pair.contactCount));
    for (ContactPoint& contact : collision_.contacts) contact.normal *= side;
    collision_.relativeVelocity = side * (pair.lowVelocity - pair.highVelocity);
    collision_.impulse = side * pair.impulse;
  }
  const Phase phase = event.phase;
  for (const Ref<Object>& target : targets) {
    Object* object = target.Get();
    if (!object) continue;
    const size_t count = object->components().size();
    for (size_t i = 0; i < count; ++i) {
      // Re-read everything after each call: a handler may deactivate or destroy either side.
      object = target.Get();
      Collider* other = otherRef.Get();
      receiver = receiverRef.Get();
      if (!object || !other || !receiver || object->IsDestroying() || !object->activeInHierarchy()) break;
      if (i >= object->components().size()) break;
      Component& component = *object->components()[i];
      if (!component.IsActiveAndEnabled()) continue;
      if (pair.trigger) {
        if (phase == Phase::Enter) component.OnTriggerEnter(*other);
        if (phase == Phase::Stay) component.OnTriggerStay(*other);
        if (phase == Phase::Exit) component.OnTriggerExit(*other);
        continue;
      }
      collision_.collider = other;
      collision_.rigidbody = otherBody.Get();
      collision_.object = &other->object();
      collision_.transform = &other->transform();
      collision_.thisCollider = receiver;
      if (phase == Phase::Enter) component.OnCollisionEnter(collision_);
      if (phase == Phase::Stay) component.OnCollisionStay(collision_);
      if (phase == Phase::Exit) component.OnCollisionExit(collision_);
    }
  }
}

}  // namespace qx::detail
