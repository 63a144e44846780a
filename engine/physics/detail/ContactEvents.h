#pragma once
// The contact and trigger events of the physics step. After each step the touching pairs of colliders
// are read from Bullet's contact manifolds and compared with those of the step before: a new pair is
// an Enter, a kept one a Stay, a lost one an Exit. The events are then sent, in a fixed order, to every
// component of both objects (and of the bodies' objects when a collider sits on a child).
//
// Only manifolds that Bullet refreshed in the step are read: those with a side that was awake when the
// step began (and every trigger's), as the dispatcher notes them. A pair whose sides both sleep is set aside
// as resting and costs nothing per step; it is looked at again when one of its sides wakes, changes or leaves
// the world.
//
// A point counts as touching when the surfaces are within the contact offset, or when the step applied
// an impulse through it: Bullet's predicted (speculative) points for fast bodies stop a shell before it
// reaches the block, and that hit must still be reported.
//
// A collision pair stays quiet while neither side is awake (a resting stack sends no Stay), a trigger
// pair sends Stay every step. A pair whose collider has been destroyed ends without an Exit.

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/physics/Collision.h"

namespace qx {
class Collider;
class Rigidbody;
}  // namespace qx

namespace qx::detail {

class WorldImpl;
struct ColliderRecord;

class ContactEvents {
 public:
  // The manifolds Bullet refreshed in the step, and those it predicted for fast bodies.
  void Collect(const WorldImpl& world, const std::vector<btPersistentManifold*>& refreshed,
               const btAlignedObjectArray<btPersistentManifold*>& predicted);
  void Dispatch();
  // The collider was awake as the step began, or left the world or was rebuilt: its resting pairs
  // are looked at again at the next Collect.
  void LookAgain(uint64_t colliderOrder) {
    if (!resting_.empty()) lookAgain_.push_back(colliderOrder);
  }

  size_t restingPairCount() const { return resting_.size(); }

 private:
  enum class Phase { Enter, Stay, Exit };
  // A pair gathers the points of its manifold and of a predicted one; more than this are dropped.
  static constexpr int kMaxContacts = 8;

  struct Key {
    uint64_t low = 0;
    uint64_t high = 0;
    bool trigger = false;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const {
      return std::hash<uint64_t>()(key.low * 0x9E3779B97F4A7C15ull ^ (key.high << 1) ^ (key.trigger ? 1 : 0));
    }
  };

  // One touching pair; "low" is the collider created first, and normals and impulses point toward it.
  struct Pair {
    Key key;
    bool awake = false;
    Ref<Collider> lowCollider;
    Ref<Collider> highCollider;
    Ref<Rigidbody> lowBody;
    Ref<Rigidbody> highBody;
    glm::vec3 lowVelocity{0.0f};
    glm::vec3 highVelocity{0.0f};
    glm::vec3 impulse{0.0f};
    int contactCount = 0;
    std::array<ContactPoint, kMaxContacts> contacts;
  };
  struct Sample {
    Key key;
    const ColliderRecord* lowRecord;
    const ColliderRecord* highRecord;
    ContactPoint point;  // normal toward the low side
    glm::vec3 impulse;   // on the low side
  };
  struct Event {
    Phase phase;
    const Pair* pair;
  };

  static bool Before(const Key& a, const Key& b);
  void Read(const WorldImpl& world, const btPersistentManifold& manifold);
  void BuildPairs(const WorldImpl& world);
  void TakeBackResting();
  void ForgetIndex(const Key& key);
  // Both sides are still in the world and neither was awake in the step: the pair rests untouched.
  static bool StillResting(const WorldImpl& world, const Pair& pair);
  void SetAside(const Pair& pair);
  void Send(const Event& event, bool toLow);

  // Kept between steps so that a busy step allocates nothing.
  std::vector<Pair> previous_;
  std::vector<Pair> current_;
  std::vector<Pair> woken_;  // resting pairs taken back for this step's comparison
  std::vector<Sample> samples_;
  std::vector<Event> events_;
  std::vector<uint64_t> lookAgain_;
  std::unordered_map<Key, Pair, KeyHash> resting_;
  std::unordered_multimap<uint64_t, Key> restingByCollider_;
  Collision collision_;
};

}  // namespace qx::detail
