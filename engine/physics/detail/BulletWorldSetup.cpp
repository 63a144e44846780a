#include "engine/physics/detail/BulletWorldSetup.h"

#include <unordered_set>

namespace qx::detail {

void RecordingDispatcher::RecordRefreshed() { setNearCallback(&RecordingDispatcher::NearCallback); }

void RecordingDispatcher::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                       const btDispatcherInfo& info) {
  // The same test Bullet's own callback makes first: pairs with no awake side are skipped.
  const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  if (!dispatcher.needsCollision(a, b)) return;
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
  if (!pair.m_algorithm) return;
  auto& self = static_cast<RecordingDispatcher&>(dispatcher);
  self.scratch_.resize(0);
  pair.m_algorithm->getAllContactManifolds(self.scratch_);
  for (int i = 0; i < self.scratch_.size(); ++i) self.refreshed.push_back(self.scratch_[i]);
}

void EngineDynamicsWorld::RemoveRigidBodies(const std::vector<btRigidBody*>& bodies) {
  if (bodies.empty()) return;
  std::unordered_set<const btBroadphaseProxy*> leaving;
  for (const btRigidBody* body : bodies) {
    if (body->getBroadphaseHandle()) leaving.insert(body->getBroadphaseHandle());
  }
  struct PairsOfLeaving : btOverlapCallback {
    const std::unordered_set<const btBroadphaseProxy*>* leaving;
    bool processOverlap(btBroadphasePair& pair) override {
      return leaving->count(pair.m_pProxy0) > 0 || leaving->count(pair.m_pProxy1) > 0;
    }
  } pairsOfLeaving;
  pairsOfLeaving.leaving = &leaving;
  // Frees the pairs (and their manifolds) of every leaving body in one walk.
  btOverlappingPairCache* pairs = getBroadphase()->getOverlappingPairCache();
  pairs->processAllOverlappingPairs(&pairsOfLeaving, getDispatcher());

  const std::unordered_set<const btCollisionObject*> gone(bodies.begin(), bodies.end());
  for (int i = m_nonStaticRigidBodies.size() - 1; i >= 0; --i) {
    if (gone.count(m_nonStaticRigidBodies[i]) > 0) {
      m_nonStaticRigidBodies.swap(i, m_nonStaticRigidBodies.size() - 1);
      m_nonStaticRigidBodies.pop_back();
    }
  }
  // With no pairs left to them, the broadphase need not walk the pair cache for each one.
  auto& broadphase = static_cast<btDbvtBroadphase&>(*getBroadphase());
  btNullPairCache none;
  broadphase.m_paircache = &none;
  for (btRigidBody* body : bodies) btCollisionWorld::removeCollisionObject(body);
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
