// The queries test exact shapes (no collision margin) with Bullet's GJK distance: a probe touches a
// shape when the distance between their cores is within the sum of their round parts (a sphere's radius,
// a capsule's). Casts march the sphere forward by its clearance, which cannot overshoot a convex shape.

#include <algorithm>
#include <cmath>
#include <string>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SafeNormalize.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/WorldImpl.h"

namespace qx::detail {
namespace {

constexpr float kTouchSlack = 1e-4f;
constexpr float kLongestCast = 1e5f;
constexpr int kMarchSteps = 64;
// The normal is read this far back along the cast, where the probe is clear of the surface.
constexpr float kNormalBackoff = 0.02f;

struct Candidate {
  ColliderRecord* record;
  btTransform pose;  // of the collider's shape frame, in the world
};

using Gjk = btGjkEpaSolver2;

// False when the cores overlap (results then say nothing about the distance).
bool CoreDistance(const btConvexShape& probe, const btTransform& probePose, const btConvexShape& shape,
                  const btTransform& pose, Gjk::sResults& results) {
  btVector3 guess = pose.getOrigin() - probePose.getOrigin();
  if (guess.length2() < 1e-12f) guess = btVector3(1, 0, 0);
  return Gjk::Distance(&probe, probePose, &shape, pose, guess, results);
}

// How far the probe is from touching the shape: negative or zero when they touch.
float Clearance(const btConvexShape& probe, const btTransform& probePose, const btConvexShape& shape,
                const btTransform& pose, Gjk::sResults& results) {
  if (!CoreDistance(probe, probePose, shape, pose, results)) return -1.0f;
  return results.distance - probe.getMargin() - shape.getMargin();
}

bool Touches(const btConvexShape& probe, const btTransform& probePose, const Candidate& candidate) {
  Gjk::sResults results;
  return Clearance(probe, probePose, *candidate.record->shape.exact, candidate.pose, results) <= kTouchSlack;
}

bool InMask(const ColliderRecord& record, uint32_t layerMask) {
  const int layer = record.collider->object().layer();
  return layer >= 0 && layer < 32 && ((layerMask >> layer) & 1u);
}

bool ValidQuery(const glm::vec3& point, float radius, const char* query) {
  if (IsFinite(point) && std::isfinite(radius)) return true;
  Log::Warning(std::string("physics: ") + query + " with a value that is not a number; it finds nothing");
  return false;
}

std::vector<Candidate> Gather(EngineDynamicsWorld& world, const btVector3& low, const btVector3& high,
                              uint32_t layerMask) {
  struct Collect : btBroadphaseAabbCallback {
    std::vector<const btCollisionObject*> objects;
    bool process(const btBroadphaseProxy* proxy) override {
      objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
      return true;
    }
  } collect;
  world.QueryBox(low, high, collect);
  std::vector<Candidate> candidates;
  auto consider = [&](ColliderRecord* record, const btTransform& pose) {
    if (!record || !record->collider || !record->wanted || record->builtTrigger) return;
    if (record->shape.exact && InMask(*record, layerMask)) candidates.push_back({record, pose});
  };
  for (const btCollisionObject* object : collect.objects) {
    if (object->getUserIndex() == kColliderTag) {
      consider(static_cast<ColliderRecord*>(object->getUserPointer()), object->getWorldTransform());
    } else if (object->getUserIndex() == kBodyTag) {
      const auto* body = static_cast<const BodyRecord*>(object->getUserPointer());
      for (ColliderRecord* solid : body->solids) consider(solid, object->getWorldTransform() * solid->inBody);
    }
  }
  std::sort(candidates.begin(), candidates.end(),
            [](const Candidate& a, const Candidate& b) { return a.record->order < b.record->order; });
  return candidates;
}

RaycastHit HitOn(const ColliderRecord& record) {
  RaycastHit hit;
  hit.collider = record.collider;
  hit.rigidbody = record.body ? record.body->rigidbody : nullptr;
  hit.transform = &record.collider->transform();
  return hit;
}

}  // namespace

void WorldImpl::PrepareQuery() {
  Sync();
  if (boundsLag_) {
    world().updateAabbs();
    boundsLag_ = false;
  }
}

std::vector<Collider*> WorldImpl::OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask) {
  PrepareQuery();
  if (!ValidQuery(center, radius, "OverlapSphere")) return {};
  radius = std::max(radius, 0.0f);
  const btSphereShape probe(radius);
  const btTransform pose(btQuaternion::getIdentity(), ToBt(center));
  const btVector3 reach(radius, radius, radius);
  std::vector<Collider*> found;
  for (const Candidate& candidate : Gather(world(), ToBt(center) - reach, ToBt(center) + reach, layerMask)) {
    if (Touches(probe, pose, candidate)) found.push_back(candidate.record->collider);
  }
  return found;
}

std::vector<RaycastHit> WorldImpl::SphereCastAll(const glm::vec3& origin, float radius,
                                                 const glm::vec3& direction, float maxDistance,
                                                 uint32_t layerMask, bool includeStartOverlaps) {
  PrepareQuery();
  if (!ValidQuery(origin, radius, "SphereCastAll") || !IsFinite(direction) || std::isnan(maxDistance)) {
    return {};
  }
  const glm::vec3 unit = SafeNormalize(direction);
  if (unit == glm::vec3(0.0f)) return {};
  radius = std::max(radius, 0.0f);
  const float length = std::clamp(maxDistance, 0.0f, kLongestCast);
  const btVector3 start = ToBt(origin);
  const btVector3 way = ToBt(unit);
  const btVector3 end = start + way * length;

  const btSphereShape ball(radius);
  auto ballAt = [&](float distance) {
    return btTransform(btQuaternion::getIdentity(), start + way * distance);
  };
  // The volume the sphere sweeps is a capsule from the start to the end of the cast.
  const btCapsuleShape sweep(radius, length);
  const btTransform sweepPose(shortestArcQuat(btVector3(0, 1, 0), way), start + way * (0.5f * length));

  const btVector3 reach(radius, radius, radius);
  std::vector<RaycastHit> hits;
  for (const Candidate& candidate :
       Gather(world(), Lowest(start, end) - reach, Highest(start, end) + reach, layerMask)) {
    if (!Touches(sweep, sweepPose, candidate)) continue;
    const btConvexShape& shape = *candidate.record->shape.exact;
    RaycastHit hit = HitOn(*candidate.record);
    Gjk::sResults results;
    if (Clearance(ball, ballAt(0.0f), shape, candidate.pose, results) <= kTouchSlack) {
      if (!includeStartOverlaps) continue;
      hit.point = results.status == Gjk::sResults::Separated ? ToGlm(results.witnesses[1]) : origin;
      hit.normal = -unit;
      hits.push_back(hit);
      continue;
    }
    // March by the clearance: the sphere cannot reach the shape before it has moved that far. A cast
    // grazing the surface creeps; after the last step it is taken as touching where it got to.
    float travelled = 0.0f;
    for (int step = 0; step < kMarchSteps && travelled <= length; ++step) {
      const float clearance = Clearance(ball, ballAt(travelled), shape, candidate.pose, results);
      if (clearance <= kTouchSlack) break;
      travelled += clearance;
    }
    if (travelled > length) continue;
    Gjk::sResults atHit;
    const bool clear = CoreDistance(ball, ballAt(travelled), shape, candidate.pose, atHit);
    Gjk::sResults behind;
    glm::vec3 normal(0.0f);
    if (CoreDistance(ball, ballAt(std::max(0.0f, travelled - kNormalBackoff)), shape, candidate.pose,
                     behind)) {
      normal = SafeNormalize(ToGlm(behind.witnesses[0] - behind.witnesses[1]));
    }
    hit.normal = normal == glm::vec3(0.0f) ? -unit : normal;
    hit.distance = travelled;
    hit.point = clear ? ToGlm(atHit.witnesses[1]) : ToGlm(start + way * travelled) - hit.normal * radius;
    hits.push_back(hit);
  }
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

}  // namespace qx::detail
