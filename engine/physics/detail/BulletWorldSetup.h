#pragma once
// The Bullet world with the engine's settings, shared by the physics world and its raw twin in the
// benchmark, so that both step the same simulation.

#include <vector>

#include <btBulletDynamicsCommon.h>

namespace qx::detail {

inline constexpr float kGravity = -9.81f;
inline constexpr float kFriction = 0.6f;
// Below these speeds for kSleepDelay seconds an island goes to sleep.
inline constexpr float kLinearSleepSpeed = 0.15f;
inline constexpr float kAngularSleepSpeed = 0.2f;
inline constexpr float kSleepDelay = 0.5f;

// A dispatcher that can note the manifolds it refreshes in a step: Bullet only refreshes the pairs with
// an awake side, so the contact events read those and leave the sleeping ones alone. It also leaves pairs
// whose bounds do not meet without a contact algorithm (see NearCallback); that part is on in every world.
class RecordingDispatcher : public btCollisionDispatcher {
 public:
  explicit RecordingDispatcher(btCollisionConfiguration* configuration);
  void RecordRefreshed() { recording_ = true; }
  // The manifolds refreshed since the last clear, each once.
  std::vector<btPersistentManifold*> refreshed;

 private:
  static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                           const btDispatcherInfo& info);
  btManifoldArray scratch_;
  bool recording_ = false;
};

class EngineDynamicsWorld : public btDiscreteDynamicsWorld {
 public:
  // A body awake as the step began, with its linear velocity then.
  struct LiveBody {
    btRigidBody* body;
    btVector3 velocity;
  };

  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  // Noted during the step by the loops Bullet makes over its bodies anyway, so that the engine's own
  // work after a step follows what is awake rather than everything in the world.
  const std::vector<LiveBody>& liveAtStart() const { return liveAtStart_; }
  const std::vector<btRigidBody*>& activeAtEnd() const { return activeAtEnd_; }
  // Before each step: a step of zero seconds runs none of the loops that fill the lists.
  void ForgetLiveBodies() {
    liveAtStart_.clear();
    activeAtEnd_.clear();
  }
  void synchronizeMotionStates() override;
  // The contacts Bullet predicted this step for fast bodies, ahead of where they touch.
  const btAlignedObjectArray<btPersistentManifold*>& predictiveManifolds() const {
    return m_predictiveManifolds;
  }
  // Takes many objects (bodies or not) out at once: one pass over the overlapping pairs and the body
  // list for all of them, where removeRigidBody walks both once per body.
  void RemoveObjects(const std::vector<btCollisionObject*>& objects);
  // The broadphase's box query, on a stack kept between calls: Bullet's own allocates one per call and
  // tree, which costs more than the walk for the small boxes the engine asks about every step.
  void QueryBox(const btVector3& low, const btVector3& high, btBroadphaseAabbCallback& callback);

 protected:
  void predictUnconstraintMotion(btScalar timeStep) override;

 private:
  std::vector<LiveBody> liveAtStart_;
  std::vector<btRigidBody*> activeAtEnd_;
  btAlignedObjectArray<const btDbvtNode*> queryStack_;
};

struct BulletWorldSetup {
  BulletWorldSetup();
  BulletWorldSetup(const BulletWorldSetup&) = delete;
  BulletWorldSetup& operator=(const BulletWorldSetup&) = delete;

  btDefaultCollisionConfiguration configuration;
  RecordingDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  EngineDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

// Friction, sleep speeds and the like of every body.
void ApplyBodyDefaults(btRigidBody& body);

// Continuous collision for a body whose shape holds a sphere of `innerRadius` (0 switches it off).
void SetContinuous(btRigidBody& body, float innerRadius);

}  // namespace qx::detail
