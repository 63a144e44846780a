/*
 * Turns the contact manifolds of a physics step into Enter, Stay and Exit calls on the components
 * of both touching objects. Collect reads manifold points into samples, groups them into sorted
 * pairs and merges these with the last step's pairs and the resting pairs due for another look.
 * Solid pairs that drop out of the manifolds while both colliders rest are set aside without an
 * event, so falling asleep does not look like parting. Dispatch sends the events and makes this
 * step's pairs the previous ones, so it must follow each Collect. Events point into the pair
 * lists, which must not change until they are sent.
 */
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

// Only an active dynamic body counts: a collider without a body, or with a kinematic one, does not
// make a pair awake.
bool IsAwake(const ColliderRecord& record) {
  return record.body && record.body->kind == BodyKind::Dynamic && record.body->body &&
         record.body->body->isActive();
}

Rigidbody* BodyOf(const ColliderRecord& record) { return record.body ? record.body->rigidbody : nullptr; }

}  // namespace

// The trigger flag is part of the key, so the same two colliders form separate pairs as solids and
// as a trigger. The merge in Collect needs its lists sorted by this order.
bool ContactEvents::Before(const Key& a, const Key& b) {
  return std::make_tuple(a.low, a.high, a.trigger) < std::make_tuple(b.low, b.high, b.trigger);
}

void ContactEvents::Collect(const WorldImpl& world, const std::vector<btPersistentManifold*>& refreshed,
                            const btAlignedObjectArray<btPersistentManifold*>& predicted) {
  current_.clear();
  woken_.clear();
  samples_.clear();
  events_.clear();
  for (const btPersistentManifold* manifold : refreshed) Read(world, *manifold);
  for (int i = 0; i < predicted.size(); ++i) Read(world, *predicted[i]);
  BuildPairs(world);
  TakeBackResting();

  const std::vector<Pair>& now = current_;
  size_t before = 0;
  size_t woken = 0;
  size_t after = 0;
  // Three sorted lists: the live pairs of the last step, resting pairs looked at again, this step's.
  auto nextWas = [&]() -> const Pair* {
    const Pair* a = before < previous_.size() ? &previous_[before] : nullptr;
    const Pair* b = woken < woken_.size() ? &woken_[woken] : nullptr;
    if (a && b) return Before(b->key, a->key) ? b : a;
    return a ? a : b;
  };
  auto advanceWas = [&](const Pair* pair) {
    if (before < previous_.size() && pair == &previous_[before]) {
      ++before;
    } else {
      ++woken;
    }
  };
  for (;;) {
    const Pair* was = nextWas();
    const Pair* is = after < now.size() ? &now[after] : nullptr;
    if (!was && !is) break;
    // Known before but absent now. Manifolds between sleeping bodies are not refreshed, so a
    // missing solid pair may still be touching; a trigger pair, or one that no longer rests, gets
    // its Exit, with the contacts last recorded for it.
    if (!is || (was && Before(was->key, is->key))) {
      advanceWas(was);
      if (!was->key.trigger && StillResting(world, *was)) {
        SetAside(*was);
      } else {
        events_.push_back({Phase::Exit, was});
      }
    } else if (!was || Before(is->key, was->key)) {
      ++after;
      if (auto found = resting_.find(is->key); found != resting_.end()) {
        // Touching all along while it slept; not a new contact.
        resting_.erase(found);
        ForgetIndex(is->key);
        if (is->awake) events_.push_back({Phase::Stay, is});
      } else {
        events_.push_back({Phase::Enter, is});
      }
    } else {
      advanceWas(was);
      ++after;
      // A solid pair gets no Stay while neither side is awake; a trigger pair gets one whenever it
      // was read this step.
      if (is->key.trigger || is->awake) events_.push_back({Phase::Stay, is});
    }
  }
}

void ContactEvents::Read(const WorldImpl& world, const btPersistentManifold& manifold) {
  const btCollisionObject* a = manifold.getBody0();
  const btCollisionObject* b = manifold.getBody1();
  const bool trigger = !a->hasContactResponse() || !b->hasContactResponse();
  // A trigger needs a distance of zero or less, while solids may be 0.01 m apart: a gap of 0.008
  // counts between two solids but not with a trigger.
  const float limit = trigger ? 0.0f : kContactOffset;
  for (int j = 0; j < manifold.getNumContacts(); ++j) {
    const btManifoldPoint& point = manifold.getContactPoint(j);
    // A predicted point lies ahead of a fast body; if the step pushed through it, the bodies met.
    const bool pushed = !trigger && point.getAppliedImpulse() > 0.0f;
    if (point.getDistance() > limit && !pushed) continue;
    // Predicted points name no child shape; they are found by where they lie.
    const ColliderRecord* recordA = world.ColliderAt(a, point.m_index0, point.getPositionWorldOnA());
    const ColliderRecord* recordB = world.ColliderAt(b, point.m_index1, point.getPositionWorldOnB());
    if (!recordA || !recordB || recordA == recordB || !recordA->collider || !recordB->collider) continue;
    // Sorting the sides by `order` gives a pair the same key whichever way round Bullet lists its
    // bodies.
    const bool aIsLow = recordA->order < recordB->order;
    // Bullet's normal lies on B and points toward A.
    const glm::vec3 towardA = ToGlm(point.m_normalWorldOnB);
    const glm::vec3 towardLow = aIsLow ? towardA : -towardA;
    Sample sample;
    sample.key = {std::min(recordA->order, recordB->order), std::max(recordA->order, recordB->order),
                  trigger};
    sample.lowRecord = aIsLow ? recordA : recordB;
    sample.highRecord = aIsLow ? recordB : recordA;
    // A predicted point keeps the moving body's centre on A; the surface it reached is on B.
    sample.point.point =
        point.getDistance() > limit
            ? ToGlm(point.getPositionWorldOnB())
            : 0.5f * (ToGlm(point.getPositionWorldOnA()) + ToGlm(point.getPositionWorldOnB()));
    sample.point.normal = towardLow;
    sample.point.separation = point.getDistance();
    sample.impulse = towardLow * point.getAppliedImpulse();
    samples_.push_back(sample);
  }
}

void ContactEvents::BuildPairs(const WorldImpl& world) {
  // Brings the points of a pair together even when they come from several manifolds. Being stable,
  // the sort keeps the reading order within a pair, which decides the contacts that fit below.
  std::stable_sort(samples_.begin(), samples_.end(),
                   [](const Sample& x, const Sample& y) { return Before(x.key, y.key); });
  for (const Sample& sample : samples_) {
    if (current_.empty() || !(current_.back().key == sample.key)) {
      Pair& pair = current_.emplace_back();
      pair.key = sample.key;
      pair.awake = IsAwake(*sample.lowRecord) || IsAwake(*sample.highRecord);
      pair.lowCollider = sample.lowRecord->collider;
      pair.highCollider = sample.highRecord->collider;
      pair.lowBody = BodyOf(*sample.lowRecord);
      pair.highBody = BodyOf(*sample.highRecord);
      pair.lowVelocity =
          sample.lowRecord->body ? world.StepVelocity(*sample.lowRecord->body) : glm::vec3(0.0f);
      pair.highVelocity =
          sample.highRecord->body ? world.StepVelocity(*sample.highRecord->body) : glm::vec3(0.0f);
    }
    Pair& pair = current_.back();
    // Points beyond kMaxContacts are dropped, but their impulse still joins the total.
    if (pair.contactCount < kMaxContacts)
      pair.contacts[static_cast<size_t>(pair.contactCount++)] = sample.point;
    pair.impulse += sample.impulse;
  }
}

void ContactEvents::TakeBackResting() {
  for (uint64_t order : lookAgain_) {
    auto [first, last] = restingByCollider_.equal_range(order);
    for (auto at = first; at != last; ++at) {
      // When both colliders of a pair are in lookAgain_, the second meets an index entry whose
      // pair is already taken; the lookup skips it.
      if (auto found = resting_.find(at->second); found != resting_.end()) {
        woken_.push_back(std::move(found->second));
        resting_.erase(found);
      }
    }
    restingByCollider_.erase(order);
  }
  lookAgain_.clear();
  // Index entries of the other sides of the pairs taken back.
  for (const Pair& pair : woken_) ForgetIndex(pair.key);
  std::sort(woken_.begin(), woken_.end(), [](const Pair& x, const Pair& y) { return Before(x.key, y.key); });
}

// A resting pair is indexed under both of its colliders, so both ranges are searched. erase
// returns the next entry, which keeps the walk valid.
void ContactEvents::ForgetIndex(const Key& key) {
  for (uint64_t side : {key.low, key.high}) {
    auto [first, last] = restingByCollider_.equal_range(side);
    for (auto at = first; at != last;) at = at->second == key ? restingByCollider_.erase(at) : std::next(at);
  }
}

// Both colliders must still exist and rest in the world; otherwise the missing pair counts as
// parted.
bool ContactEvents::StillResting(const WorldImpl& world, const Pair& pair) {
  const Collider* low = pair.lowCollider.Get();
  const Collider* high = pair.highCollider.Get();
  return low && high && world.RestsInWorld(*low) && world.RestsInWorld(*high);
}

void ContactEvents::SetAside(const Pair& pair) {
  const auto [at, added] = resting_.insert_or_assign(pair.key, pair);
  at->second.awake = false;
  // A pair that was already set aside has its two index entries; adding them again would leave
  // duplicates.
  if (!added) return;
  restingByCollider_.emplace(pair.key.low, pair.key);
  restingByCollider_.emplace(pair.key.high, pair.key);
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
  // With either collider gone nothing is sent, not even an Exit.
  if (!receiver || !otherRef) return;
  Ref<Object> targets[2] = {&receiver->object(), nullptr};
  // A collider on a descendant reports to its own object first, then to its body's object; the
  // check keeps a body on the same object from being told twice.
  if (Rigidbody* body = (toLow ? pair.lowBody : pair.highBody).Get();
      body && &body->object() != &receiver->object()) {
    targets[1] = &body->object();
  }
  if (!pair.key.trigger) {
    // Pairs are stored as the low side sees them, so the high side gets the vectors negated. With
    // low moving at (0, -3, 0) and high still, low receives (0, -3, 0) and high (0, 3, 0); normals
    // point toward the receiver.
    const float side = toLow ? 1.0f : -1.0f;
    collision_.contacts.assign(pair.contacts.begin(), pair.contacts.begin() + pair.contactCount);
    for (ContactPoint& contact : collision_.contacts) contact.normal *= side;
    collision_.relativeVelocity = side * (pair.lowVelocity - pair.highVelocity);
    collision_.impulse = side * pair.impulse;
  }
  const Phase phase = event.phase;
  for (const Ref<Object>& target : targets) {
    Object* object = target.Get();
    if (!object) continue;
    // Fixed before the first call, so components added by a handler do not lengthen the loop; the
    // check on `i` below covers removals.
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
      if (pair.key.trigger) {
        if (phase == Phase::Enter) component.OnTriggerEnter(*other);
        if (phase == Phase::Stay) component.OnTriggerStay(*other);
        if (phase == Phase::Exit) component.OnTriggerExit(*other);
        continue;
      }
      // Filled again for each component, since an earlier handler may have destroyed the other
      // side's body.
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
