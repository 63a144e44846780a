#pragma once
// The physics world behind PhysicsWorld: the Bullet world, one record for each Rigidbody and each
// Collider in it, and the step with its contact events.
//
// Records are created when a component is enabled on an active object and told when it leaves; the
// Bullet side is built lazily by Sync, which runs before every step and every query. Sync compares each
// record with its component and transform (pose versions, shape versions, scale, layer, flags) and
// rebuilds only what changed. Records whose component left are freed at the end of the next Sync, and
// replaced shapes are kept until then, so that nothing Bullet still points at is freed early.

#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/Physics.h"
#include "engine/physics/detail/BulletWorldSetup.h"
#include "engine/physics/detail/ContactEvents.h"
#include "engine/physics/detail/ShapeFactory.h"

namespace qx {
class Collider;
class Rigidbody;
class Transform;
}  // namespace qx

namespace qx::detail {

enum class BodyKind { Static, Kinematic, Dynamic };

// Bullet objects carry their record in the user pointer; the user index says which kind it is.
inline constexpr int kBodyTag = 1;
inline constexpr int kColliderTag = 2;

struct BodyRecord;

struct ColliderRecord {
  // What every sync reads comes first, so that a collider that did not change costs few cache lines.
  Collider* collider = nullptr;          // null once the component has left
  const Transform* transform = nullptr;  // its object's
  BodyRecord* body = nullptr;            // the body it moves with; null while static
  uint64_t order = 0;
  uint64_t attachGeneration = 0;
  uint64_t seenPoseVersion = ~0ull;
  uint32_t builtShapeVersion = ~0u;
  glm::vec3 scale{1.0f};
  glm::vec3 builtScale{0.0f};
  bool moved = true;  // its transform changed since the last sync
  bool builtTrigger = false;
  bool hasBuiltShape = false;
  bool rescaled = false;  // its shape was rescaled in place since the last sync of its body or object
  bool wanted = false;    // enabled, on an active object, with a shape
  bool inWorld = false;   // its own object (below) is in the world
  bool objectStale = true;

  BuiltShape shape;

  // Static solids and every trigger are objects of their own in the world.
  std::unique_ptr<btCollisionObject> object;
  int builtLayer = -1;
  uint64_t builtMatrixVersion = ~0ull;
  glm::vec3 setPosition{0.0f};
  glm::quat setRotation{1.0f, 0.0f, 0.0f, 0.0f};

  // For a solid of a body: its shape frame in the body's frame, and in the body object's frame.
  btTransform inBody = btTransform::getIdentity();
  btTransform inBodyObject = btTransform::getIdentity();

  bool OwnsObject() const { return wanted && (builtTrigger || body == nullptr); }
};

struct BodyRecord {
  // What every sync reads comes first, as for the colliders.
  Rigidbody* rigidbody = nullptr;        // null once the component has left
  const Transform* transform = nullptr;  // its object's
  std::unique_ptr<btRigidBody> body;
  uint64_t seenPoseVersion = ~0ull;
  uint64_t builtMatrixVersion = ~0ull;
  uint32_t builtSettings = ~0u;
  int builtLayer = -1;
  BodyKind kind = BodyKind::Dynamic;
  bool wanted = false;
  bool inWorld = false;
  bool shapeStale = true;
  bool solidRescaled = false;  // a solid's shape was rescaled in place
  bool forceQueued = false;    // in the list of bodies with gathered forces

  std::unique_ptr<btCompoundShape> compound;
  std::vector<ColliderRecord*> solids;    // by child index of the compound; one entry for a lone shape
  std::vector<ColliderRecord*> attached;  // every collider record that moves with it
  btTransform bodyFromObject = btTransform::getIdentity();  // the body frame in its object's frame
  btVector3 unitInertia{1.0f, 1.0f, 1.0f};                  // per kilogram
  float innerRadius = 0.0f;
  glm::vec3 setPosition{0.0f};
  glm::quat setRotation{1.0f, 0.0f, 0.0f, 0.0f};
  uint64_t order = 0;            // write-backs go parents first, in the order the bodies came
  glm::vec3 stepVelocity{0.0f};  // linear velocity as the step began, while liveStep is this step
  uint64_t liveStep = 0;  // the last step it was awake as the step began (Bullet refreshed its contacts)
  btSphereShape placeholder{0.05f};  // the shape of a body with no solid collider; it touches nothing
};

class WorldImpl {
 public:
  WorldImpl();
  ~WorldImpl();
  WorldImpl(const WorldImpl&) = delete;
  WorldImpl& operator=(const WorldImpl&) = delete;

  void Add(Rigidbody& rigidbody);
  void Remove(Rigidbody& rigidbody);
  void Add(Collider& collider);
  void Remove(Collider& collider);
  // The body gathered a force or velocity change to apply at the next step.
  void QueueForces(BodyRecord& record);

  void Sync();
  // Sync, the gathered forces, one Bullet step, the write-back, then the contact events.
  void Step(float seconds);

  std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask);
  std::vector<RaycastHit> SphereCastAll(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                        float maxDistance, uint32_t layerMask, bool includeStartOverlaps);

  LayerCollisionMatrix& layers() { return layers_; }
  EngineDynamicsWorld& world() { return setup_.world; }

  // The collider behind a contact: the object, and the child index Bullet gives for compounds (or, for
  // a point that names none, the child nearest to it).
  // The body was awake as this step began (for a dynamic one: its velocity then), else zero.
  bool LiveInStep(const BodyRecord& record) const { return record.liveStep == steps_; }
  glm::vec3 StepVelocity(const BodyRecord& record) const {
    return LiveInStep(record) ? record.stepVelocity : glm::vec3(0.0f);
  }

  ColliderRecord* ColliderAt(const btCollisionObject* object, int childIndex,
                             const btVector3& worldPoint) const;
  // A solid collider in the world whose contacts were not refreshed in the last step.
  bool RestsInWorld(const Collider& collider) const;
  // Wakes the dynamic bodies whose bounds reach into the box.
  void WakeRegion(btVector3 low, btVector3 high);

  int bodiesInWorld() const;
  // Touching pairs whose sides both sleep, set aside until one of them changes.
  size_t restingPairs() const { return contacts_.restingPairCount(); }
  int ownObjectsInWorld() const;

 private:
  struct OverlapFilter;

  BodyRecord* ResolveBody(const Collider& collider) const;
  void SyncColliderShape(ColliderRecord& record);
  void SyncBody(BodyRecord& record);
  void RebuildBody(BodyRecord& record);
  // A lone solid rescaled in place: mass properties, pose and bounds follow without leaving the world.
  void RefitBody(BodyRecord& record);
  void AttachTo(ColliderRecord& collider, BodyRecord* body);
  // Drops the contact points Bullet keeps for the object: they are fixed to its old surface. With
  // wakeNeighbours it also wakes the dynamic bodies around its old bounds, in the same broadphase query.
  void ForgetContacts(btCollisionObject& object, bool wakeNeighbours = false);
  void ApplySettings(BodyRecord& record);
  // Mass, inertia and the continuous-collision sphere, which follow the shape.
  void ApplyMass(BodyRecord& record);
  void TeleportBody(BodyRecord& record);
  // Bodies and objects that leave are taken out of Bullet together, by FlushLeaving.
  void RemoveBody(BodyRecord& record);
  void FlushLeaving();
  void SyncOwnObject(ColliderRecord& record);
  void RebuildOwnObject(ColliderRecord& record);
  void RemoveOwnObject(ColliderRecord& record, bool deferred = false);
  void FreeLeftRecords();
  void ApplyPendingForces();
  // The bodies awake as the step began: their velocities then, and their resting pairs looked at again.
  void NoteLiveBodies();
  void WriteBack();
  // Sync, and the bounds of moved bodies brought up to date, before a query.
  void PrepareQuery();
  // Kinematic bodies and static colliders under a moving body are carried silently; they need a check.
  bool PoseDrifted(const Transform& transform, const glm::vec3& position, const glm::quat& rotation) const;

  BulletWorldSetup setup_;
  std::unique_ptr<OverlapFilter> filter_;
  LayerCollisionMatrix layers_;
  std::vector<std::unique_ptr<BodyRecord>> bodies_;
  std::vector<std::unique_ptr<ColliderRecord>> colliders_;
  struct Leaving {
    btCollisionObject* object;
    btVector3 low;
    btVector3 high;
    bool wakes;  // a solid: what rested on it wakes
  };
  std::vector<Leaving> leaving_;
  std::vector<btCollisionObject*> leavingObjects_;
  std::vector<BuiltShape> retiredShapes_;
  std::vector<std::unique_ptr<btCompoundShape>> retiredCompounds_;
  std::vector<BodyRecord*> forced_;       // bodies with gathered forces, each once
  std::vector<BodyRecord*> writtenBack_;  // scratch of the write-back
  size_t leftRecords_ = 0;                // records whose component left, to be freed
  uint64_t bodyOrder_ = 0;
  uint64_t steps_ = 0;
  uint64_t attachGeneration_ = 1;
  bool carriedSilently_ = false;  // a written-back body had children
  bool boundsLag_ = false;        // the moving bodies' bounds are still those of the step's start
  ContactEvents contacts_;
};

// Poses between Bullet and the engine; false (and a log line) for values that are not finite.
bool ReadPose(const Transform& transform, glm::vec3& position, glm::quat& rotation);
btTransform ShapeWorldPose(const glm::vec3& objectPosition, const glm::quat& objectRotation,
                           const glm::vec3& offset);

}  // namespace qx::detail
