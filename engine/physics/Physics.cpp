/*
 * Static front for the current PhysicsWorld, which is looked up anew on each call so that no
 * pointer to it is kept here. With no world the queries find nothing and the other calls have no
 * effect.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/PhysicsWorld.h"

namespace qx {

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask) {
  PhysicsWorld* world = PhysicsWorld::Current();
  return world ? world->OverlapSphere(center, radius, layerMask) : std::vector<Collider*>{};
}

std::vector<RaycastHit> Physics::SphereCastAll(const glm::vec3& origin, float radius,
                                               const glm::vec3& direction, float maxDistance,
                                               uint32_t layerMask) {
  PhysicsWorld* world = PhysicsWorld::Current();
  return world ? world->SphereCastAll(origin, radius, direction, maxDistance, layerMask)
               : std::vector<RaycastHit>{};
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask) {
  PhysicsWorld* world = PhysicsWorld::Current();
  if (!world) return false;
  auto found = world->Raycast(origin, direction, maxDistance, layerMask);
  // hit is written only on success; after a miss it still holds what the caller put there.
  if (found) hit = *found;
  return found.has_value();
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  // The matrix stores which layers do collide, hence the negation. A setting made while no world
  // exists is not remembered.
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->layerCollisions().Set(layerA, layerB, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
  PhysicsWorld* world = PhysicsWorld::Current();
  // A layer out of range reads as ignored while a world exists, since Collide is false for it;
  // without a world the answer is false.
  return world && !world->layerCollisions().Collide(layerA, layerB);
}

void Physics::SyncTransforms() {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->SyncTransforms();
}

}  // namespace qx
