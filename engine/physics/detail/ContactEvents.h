#pragma once
// The contact and trigger events of the physics step. After each step the touching pairs of colliders
// are read from Bullet's contact manifolds and compared with those of the step before: a new pair is
// an Enter, a kept one a Stay, a lost one an Exit. The events are then sent, in a fixed order, to every
// component of both objects (and of the bodies' objects when a collider sits on a child).
//
// A collision pair stays quiet while neither side is awake (a resting stack sends no Stay), a trigger
// pair sends Stay every step. A pair whose collider has been destroyed ends without an Exit.

#include <cstdint>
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
  void Collect(const WorldImpl& world, btDispatcher& dispatcher);
  void Dispatch();

 private:
  enum class Phase { Enter, Stay, Exit };

  // One touching pair; "low" is the collider created first, and normals and impulses point toward it.
  struct Pair {
    uint64_t low = 0;
    uint64_t high = 0;
    bool trigger = false;
    bool awake = false;
    Ref<Collider> lowCollider;
    Ref<Collider> highCollider;
    Ref<Rigidbody> lowBody;
    Ref<Rigidbody> highBody;
    glm::vec3 lowVelocity{0.0f};
    glm::vec3 highVelocity{0.0f};
    glm::vec3 impulse{0.0f};
    size_t firstContact = 0;  // in the contacts of its step
    size_t contactCount = 0;
  };
  struct StepPairs {
    std::vector<Pair> pairs;  // sorted by (low, high, trigger)
    std::vector<ContactPoint> contacts;
  };
  struct Sample {
    uint64_t low;
    uint64_t high;
    bool trigger;
    const ColliderRecord* lowRecord;
    const ColliderRecord* highRecord;
    ContactPoint point;  // normal toward the low side
    glm::vec3 impulse;   // on the low side
  };
  struct Event {
    Phase phase;
    const Pair* pair;
    const StepPairs* step;
  };

  static bool Before(const Pair& a, const Pair& b);
  void Send(const Event& event, bool toLow);

  // Kept between steps so that a busy step allocates nothing.
  StepPairs previous_;
  StepPairs current_;
  std::vector<Sample> samples_;
  std::vector<Event> events_;
  Collision collision_;
};

}  // namespace qx::detail
