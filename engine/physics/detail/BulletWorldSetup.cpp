#include "engine/physics/detail/BulletWorldSetup.h"

namespace qx::detail {
namespace {
constexpr int kLeavingMark = 0x1ea5e;
}  // namespace

RecordingDispatcher::RecordingDispatcher(btCollisionConfiguration* configuration)
    : btCollisionDispatcher(configuration) {
  setNearCallback(&RecordingDispatcher::NearCallback);
}

void RecordingDispatcher::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                       const btDispatcherInfo& info) {
  // The same test Bullet's own callback makes first: pairs with no awake side are skipped.
  const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  if (!dispatcher.needsCollision(a, b)) return;
  // The broadphase pairs objects by bounds it pads generously, so a stack pairs every box with all its
  // neighbours. Bounds that do not meet cannot touch: such a pair gets no contact algorithm (and no
  // manifold to make, refresh and free) until they do. One that has an algorithm keeps being refreshed,
  // so that its points go when the objects part.
  if (!pair.m_algorithm && !TestAabbAgainstAabb2(pair.m_pProxy0->m_aabbMin, pair.m_pProxy0->m_aabbMax,
                                                 pair.m_pProxy1->m_aabbMin, pair.m_pProxy1->m_aabbMax)) {
    return;
  }
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
  auto& self = static_cast<RecordingDispatcher&>(dispatcher);
  if (!pair.m_algorithm || !self.recording_) return;
  self.scratch_.resize(0);
  pair.m_algorithm->getAllContactManifolds(self.scratch_);
  for (int i = 0; i < self.scratch_.size(); ++i) self.refreshed.push_back(self.scratch_[i]);
}

void EngineDynamicsWorld::predictUnconstraintMotion(btScalar timeStep) {
  // Bullet's own loop, noting on the way the bodies that are awake before anything of the step runs.
  liveAtStart_.clear();
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* body = m_nonStaticRigidBodies[i];
    if (body->isActive()) liveAtStart_.push_back({body, body->getLinearVelocity()});
    if (!body->isStaticOrKinematicObject()) {
      body->applyDamping(timeStep);
      body->predictIntegratedTransform(timeStep, body->getInterpolationWorldTransform());
    }
  }
}

void EngineDynamicsWorld::synchronizeMotionStates() {
  // Bullet's loop over the moving bodies at the end of a step, noting those that are awake.
  activeAtEnd_.clear();
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* body = m_nonStaticRigidBodies[i];
    if (!body->isActive()) continue;
    activeAtEnd_.push_back(body);
    synchronizeSingleMotionState(body);
  }
}

void EngineDynamicsWorld::QueryBox(const btVector3& low, const btVector3& high,
                                   btBroadphaseAabbCallback& callback) {
  struct Leaves : btDbvt::ICollide {
    btBroadphaseAabbCallback* callback;
    void Process(const btDbvtNode* leaf) override {
      callback->process(static_cast<const btBroadphaseProxy*>(leaf->data));
    }
  } leaves;
  leaves.callback = &callback;
  auto& broadphase = static_cast<btDbvtBroadphase&>(*getBroadphase());
  const btDbvtVolume bounds = btDbvtVolume::FromMM(low, high);
  for (btDbvt& tree : broadphase.m_sets) tree.collideTVNoStackAlloc(tree.m_root, bounds, queryStack_, leaves);
}

void EngineDynamicsWorld::RemoveObjects(const std::vector<btCollisionObject*>& objects) {
  if (objects.empty()) return;
  // Leaving objects are marked in a user field the engine leaves free, so that telling them apart costs
  // no lookup per pair.
  for (btCollisionObject* object : objects) object->setUserIndex2(kLeavingMark);
  struct PairsOfLeaving : btOverlapCallback {
    static bool Leaves(const btBroadphaseProxy* proxy) {
      return static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserIndex2() == kLeavingMark;
    }
    bool processOverlap(btBroadphasePair& pair) override {
      return Leaves(pair.m_pProxy0) || Leaves(pair.m_pProxy1);
    }
  } pairsOfLeaving;
  // Frees the pairs (and their manifolds) of every leaving object in one walk.
  btOverlappingPairCache* pairs = getBroadphase()->getOverlappingPairCache();
  pairs->processAllOverlappingPairs(&pairsOfLeaving, getDispatcher());

  for (int i = m_nonStaticRigidBodies.size() - 1; i >= 0; --i) {
    if (m_nonStaticRigidBodies[i]->getUserIndex2() == kLeavingMark) {
      m_nonStaticRigidBodies.swap(i, m_nonStaticRigidBodies.size() - 1);
      m_nonStaticRigidBodies.pop_back();
    }
  }
  // With no pairs left to them, the broadphase need not walk the pair cache for each one.
  auto& broadphase = static_cast<btDbvtBroadphase&>(*getBroadphase());
  btNullPairCache none;
  broadphase.m_paircache = &none;
  for (btCollisionObject* object : objects) {
    btCollisionWorld::removeCollisionObject(object);
    object->setUserIndex2(-1);
  }
  broadphase.m_paircache = pairs;
}

BulletWorldSetup::BulletWorldSetup() {
  // Bullet keeps the delay in a global; every world of the run uses the same value.
  gDeactivationTime = kSleepDelay;
  world.setGravity(btVector3(0.0f, kGravity, 0.0f));
  // Static objects only change when the engine moves them, and it updates their bounds itself then.
  world.setForceUpdateAllAabbs(false);
}

void ApplyBodyDefaults(btRigidBody& body) {
  body.setFriction(kFriction);
  body.setRestitution(0.0f);
  body.setSleepingThresholds(kLinearSleepSpeed, kAngularSleepSpeed);
}

void SetContinuous(btRigidBody& body, float innerRadius) {
  // Sweep only when a step moves the body farther than its own inner radius, with a sphere a little
  // smaller than that radius so that resting contacts do not stop it.
  body.setCcdMotionThreshold(innerRadius);
  body.setCcdSweptSphereRadius(0.9f * innerRadius);
}

}  // namespace qx::detail
