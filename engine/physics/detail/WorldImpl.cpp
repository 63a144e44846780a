/*
 * Keeps a Bullet world in line with the engine's rigidbodies and colliders. Adding or removing a
 * component only touches its record; Sync later compares each record with its component and
 * rebuilds, rescales, moves or removes the Bullet object behind it. Solids attached to a rigidbody
 * are merged into that body's shape, while other colliders can have a collision object of their
 * own. Changes travel through stale flags and version counters, set by the collider pass and read
 * by the passes after it. Objects that leave are queued, taken out together and freed last, since
 * Bullet holds bare pointers to them.
 */
#include "engine/physics/detail/WorldImpl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SafeNormalize.h"
#include "engine/physics/detail/BulletConvert.h"

namespace qx::detail {
namespace {

// Bounds of removed or moved objects grow by this much before the bodies in them are woken.
constexpr float kWakeSlack = 0.05f;
constexpr float kSamePoseDistance = 1e-5f;

// A quaternion and its negative describe the same rotation, so the dot product is taken without
// its sign. Distances are compared squared, which spares a root.
bool SamePose(const btTransform& a, const btTransform& b) {
  if (a.getOrigin().distance2(b.getOrigin()) > kSamePoseDistance * kSamePoseDistance) return false;
  return std::abs(a.getRotation().dot(b.getRotation())) > 1.0f - 1e-7f;
}

// Unity-style drag divides the velocity by (1 + drag dt) each step; Bullet keeps (1 - damping)^dt.
float DampingFor(float drag) {
  if (!(drag > 0.0f)) return 0.0f;
  // Solving (1 - damping)^dt = 1 / (1 + drag dt) for the damping. Drag 1 at a step of 0.02 s keeps
  // 0.9804 of the speed per step, 0.3715 over a second, so the damping is about 0.6285.
  const float perStep = 1.0f / (1.0f + drag * Time::fixedDeltaTime);
  return std::clamp(1.0f - std::pow(perStep, 1.0f / Time::fixedDeltaTime), 0.0f, 1.0f);
}

// A scale that is not a number stays off without being rebuilt (and reported) every step.
bool SameScale(const glm::vec3& a, const glm::vec3& b) { return a == b || (!IsFinite(a) && !IsFinite(b)); }

// Bullet inverts each component and treats zero as an axis the body cannot turn about, while a
// value that is not a number would spread into the velocities. Both become a tiny positive
// inertia.
btVector3 SafeInertia(const btVector3& inertia) {
  btVector3 safe = inertia;
  for (int axis = 0; axis < 3; ++axis) {
    if (!std::isfinite(safe[axis]) || safe[axis] < 1e-6f) safe[axis] = 1e-6f;
  }
  return safe;
}

const char* NameOf(const Component& component) { return component.name().c_str(); }

// One line for each fault of each holder, however many steps it lasts.
std::string FaultKey(std::string_view fault, const Component& holder) {
  // The generation is part of the key, so a later holder that gets the same index still has its
  // own line in the log.
  const HandleId id = holder.handle();
  return "physics:" + std::string(fault) + ":" + std::to_string(id.index) + ":" +
         std::to_string(id.generation);
}

}  // namespace

// Decides for Bullet's broadphase which pairs are kept at all; a pair refused here never gets a
// contact manifold and so costs no narrow phase.
struct WorldImpl::OverlapFilter : btOverlapFilterCallback {
  struct Side {
    const BodyRecord* body = nullptr;
    BodyKind kind = BodyKind::Static;
    bool trigger = false;
  };

  // The user index tells which record type the user pointer leads to, so the two must be set
  // together and before the object enters the world. An untagged object counts as a static solid
  // without a body.
  static Side Describe(const btCollisionObject* object) {
    if (object->getUserIndex() == kBodyTag) {
      const auto* body = static_cast<const BodyRecord*>(object->getUserPointer());
      return {body, body->kind, false};
    }
    if (object->getUserIndex() == kColliderTag) {
      const auto* collider = static_cast<const ColliderRecord*>(object->getUserPointer());
      return {collider->body, collider->body ? collider->body->kind : BodyKind::Static,
              collider->builtTrigger};
    }
    return {};
  }

  // Layers first, then the pairs that can never touch or report: parts of one body, two static or
  // kinematic solids, and triggers with nothing that moves on either side.
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    // Both sides must accept the other: one layer mask that leaves the other out is enough to
    // refuse the pair.
    if ((a->m_collisionFilterGroup & b->m_collisionFilterMask) == 0 ||
        (b->m_collisionFilterGroup & a->m_collisionFilterMask) == 0) {
      return false;
    }
    const Side sideA = Describe(static_cast<const btCollisionObject*>(a->m_clientObject));
    const Side sideB = Describe(static_cast<const btCollisionObject*>(b->m_clientObject));
    // Colliders without a rigidbody all have a null body, which must not make them count as parts
    // of the same one.
    if (sideA.body && sideA.body == sideB.body) return false;
    // A trigger also pairs with kinematic movers: a static trigger and a kinematic body are kept,
    // a static trigger and a static collider are not.
    if (sideA.trigger || sideB.trigger)
      return sideA.kind != BodyKind::Static || sideB.kind != BodyKind::Static;
    return sideA.kind == BodyKind::Dynamic || sideB.kind == BodyKind::Dynamic;
  }
};

// Both outputs are written before the test, so on false they hold the rejected values and not the
// last good ones.
bool ReadPose(const Transform& transform, glm::vec3& position, glm::quat& rotation) {
  position = transform.position();
  rotation = transform.rotation();
  if (IsFinite(position) && std::isfinite(rotation.x) && std::isfinite(rotation.y) &&
      std::isfinite(rotation.z) && std::isfinite(rotation.w)) {
    return true;
  }
  Log::Once(LogLevel::Warning, FaultKey("pose", transform),
            std::string("physics: \"") + NameOf(transform) +
                "\" has a position or rotation that is not a number; the physics world keeps its last pose");
  return false;
}

// The offset is turned with the object but not scaled, as it already is in world units. An object
// at (10, 0, 0) turned 90 degrees about Z with offset (1, 0, 0) puts the shape at (10, 1, 0).
btTransform ShapeWorldPose(const glm::vec3& objectPosition, const glm::quat& objectRotation,
                           const glm::vec3& offset) {
  return ToBt(objectPosition + objectRotation * offset, objectRotation);
}

WorldImpl::WorldImpl() : filter_(std::make_unique<OverlapFilter>()) {
  // Set before anything can be added, because Bullet asks the filter when bounds first overlap and
  // keeps the pairs it accepted.
  setup_.world.getPairCache()->setOverlapFilterCallback(filter_.get());
  setup_.dispatcher.RecordRefreshed();
}

// Components can outlive the world, so their links to the records and to the world are cut first.
// Objects still waiting in leaving_ have inWorld already cleared; they are gathered separately,
// and none is listed twice.
WorldImpl::~WorldImpl() {
  std::vector<btCollisionObject*> inWorld;
  for (auto& record : colliders_) {
    if (record->collider) {
      record->collider->record_ = nullptr;
      record->collider->world_ = nullptr;
    }
    if (record->inWorld) inWorld.push_back(record->object.get());
  }
  for (auto& record : bodies_) {
    if (record->rigidbody) {
      record->rigidbody->record_ = nullptr;
      record->rigidbody->world_ = nullptr;
    }
    if (record->inWorld) inWorld.push_back(record->body.get());
  }
  for (const Leaving& leaving : leaving_) inWorld.push_back(leaving.object);
  world().RemoveObjects(inWorld);
}

// Only the record is made here; the Bullet body follows in the next Sync, which finds none and
// calls RebuildBody. Records sit behind unique_ptr so that the bare pointers to them survive
// growth of the vector. The new attach generation makes every collider look for its body again.
void WorldImpl::Add(Rigidbody& rigidbody) {
  auto record = std::make_unique<BodyRecord>();
  record->rigidbody = &rigidbody;
  record->transform = &rigidbody.transform();
  record->order = ++bodyOrder_;
  rigidbody.record_ = record.get();
  bodies_.push_back(std::move(record));
  ++attachGeneration_;
}

// The record outlives this call with a null rigidbody, because its Bullet body is still in the
// world. The next Sync takes the body out and then frees the record.
void WorldImpl::Remove(Rigidbody& rigidbody) {
  BodyRecord* record = rigidbody.record_;
  if (!record) return;
  // The component keeps its motion while it is out of the world (an inactive object, a pooled one).
  if (const btRigidBody* body = record->body.get()) {
    const bool sleeping = body->getActivationState() == ISLAND_SLEEPING;
    // A sleeping or kinematic body hands back zero velocities; only an awake dynamic one has
    // motion worth restoring in RebuildBody.
    const bool moving = record->kind == BodyKind::Dynamic && !sleeping;
    rigidbody.velocity_ = moving ? ToGlm(body->getLinearVelocity()) : glm::vec3(0.0f);
    rigidbody.angularVelocity_ = moving ? ToGlm(body->getAngularVelocity()) : glm::vec3(0.0f);
    rigidbody.sleeping_ = sleeping;
  }
  record->rigidbody = nullptr;
  rigidbody.record_ = nullptr;
  ++leftRecords_;
  ++attachGeneration_;
}

// The flag keeps a body from being listed twice when several forces arrive before a step.
void WorldImpl::QueueForces(BodyRecord& record) {
  if (record.forceQueued) return;
  record.forceQueued = true;
  forced_.push_back(&record);
}

void WorldImpl::Add(Collider& collider) {
  auto record = std::make_unique<ColliderRecord>();
  record->collider = &collider;
  record->transform = &collider.transform();
  record->order = collider.creationOrder();
  collider.record_ = record.get();
  colliders_.push_back(std::move(record));
}

// As with rigidbodies, the record stays until Sync has detached it from its body and removed its
// object.
void WorldImpl::Remove(Collider& collider) {
  if (!collider.record_) return;
  collider.record_->collider = nullptr;
  collider.record_ = nullptr;
  ++leftRecords_;
}

// Null means the collider stands on its own. The record must point back at the same rigidbody, so
// one that has already left the world is not attached to.
BodyRecord* WorldImpl::ResolveBody(const Collider& collider) const {
  Rigidbody* rigidbody = collider.attachedRigidbody();
  if (!rigidbody || !rigidbody->record_ || rigidbody->record_->rigidbody != rigidbody) return nullptr;
  return rigidbody->record_;
}

// Maps a Bullet hit back to the collider behind it. For a body, childIndex counts in the order of
// solids, which RebuildBody also uses for the compound's children; a negative index means unknown
// and picks the part whose bounds are nearest to the point.
ColliderRecord* WorldImpl::ColliderAt(const btCollisionObject* object, int childIndex,
                                      const btVector3& worldPoint) const {
  if (!object) return nullptr;
  if (object->getUserIndex() == kColliderTag) return static_cast<ColliderRecord*>(object->getUserPointer());
  if (object->getUserIndex() != kBodyTag) return nullptr;
  const auto* body = static_cast<const BodyRecord*>(object->getUserPointer());
  if (body->solids.empty()) return nullptr;
  // A lone solid is the body's shape itself, without a compound, so the index has no meaning here.
  if (!body->compound) return body->solids.front();
  if (childIndex < 0) {
    float nearest = 0.0f;
    for (int i = 0; i < body->compound->getNumChildShapes(); ++i) {
      btVector3 low, high;
      body->compound->getChildShape(i)->getAabb(
          object->getWorldTransform() * body->compound->getChildTransform(i), low, high);
      // On each axis this is zero inside the bounds and twice the gap outside. For bounds 0 to 2
      // and a point at 3 it is 3 + 1 - 2 = 2. The factor does not matter, as the values are only
      // compared with each other; on a tie the earlier part wins.
      const btVector3 outside = (low - worldPoint).absolute() + (worldPoint - high).absolute() - (high - low);
      const float distance = outside.length2();
      if (childIndex < 0 || distance < nearest) {
        childIndex = i;
        nearest = distance;
      }
    }
  }
  if (childIndex < 0 || childIndex >= static_cast<int>(body->solids.size())) return nullptr;
  return body->solids[static_cast<size_t>(childIndex)];
}

// True only for a solid that is in the world and inactive there. A solid without a body qualifies
// as soon as it is added, since RebuildOwnObject puts it to sleep at once.
bool WorldImpl::RestsInWorld(const Collider& collider) const {
  const ColliderRecord* record = collider.record_;
  if (!record || !record->collider || !record->wanted || record->builtTrigger) return false;
  if (record->body) return record->body->inWorld && !LiveInStep(*record->body);
  return record->inWorld && !record->object->isActive();
}

// Bullet does not wake a sleeping body when its support changes or disappears, so each such change
// calls this with the bounds concerned. Plain collision objects do not upcast to a rigid body and
// are passed over.
void WorldImpl::WakeRegion(btVector3 low, btVector3 high) {
  struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
      auto* body = btRigidBody::upcast(static_cast<btCollisionObject*>(proxy->m_clientObject));
      if (body && !body->isStaticOrKinematicObject()) body->activate(true);
      // True keeps the query going to the next object.
      return true;
    }
  } waker;
  const btVector3 slack(kWakeSlack, kWakeSlack, kWakeSlack);
  world().QueryBox(low - slack, high + slack, waker);
}

// An exact comparison on purpose: it finds transforms that were moved without a new pose version,
// against the pose last given to Bullet.
bool WorldImpl::PoseDrifted(const Transform& transform, const glm::vec3& position,
                            const glm::quat& rotation) const {
  return transform.position() != position || transform.rotation() != rotation;
}

// The order matters throughout. Wanted flags come first, as they renew the attach generation that
// the collider pass reads; bodies come before own objects, which look at the kind of their body.
// Objects are then taken out of the world before the records that own them are freed.
void WorldImpl::Sync() {
  for (auto& body : bodies_) {
    const bool wanted = body->rigidbody && body->rigidbody->IsActiveAndEnabled();
    if (wanted != body->wanted) {
      body->wanted = wanted;
      ++attachGeneration_;
    }
  }
  // Colliders first: they tell their bodies whether their shapes changed.
  for (auto& collider : colliders_) SyncColliderShape(*collider);
  for (auto& body : bodies_) SyncBody(*body);
  for (auto& collider : colliders_) {
    if (collider->inWorld || (collider->collider && collider->OwnsObject())) SyncOwnObject(*collider);
  }
  FlushLeaving();
  FreeLeftRecords();
  // Cleared only after the body and own-object passes, which both use it to look for silent moves.
  carriedSilently_ = false;
}

// Notices what changed on one collider and passes it on as flags: shapeStale and solidRescaled for
// its body, objectStale and rescaled for its own object. Apart from the shape scaled in place,
// Bullet objects are left to the later passes.
void WorldImpl::SyncColliderShape(ColliderRecord& record) {
  if (!record.collider) {
    // The component is gone. Its body must drop the shape in this same Sync, because the record
    // and its shape are freed at the end of it.
    contacts_.LookAgain(record.order);
    if (record.body) record.body->shapeStale = true;
    AttachTo(record, nullptr);
    record.wanted = false;
    return;
  }
  const Collider& collider = *record.collider;
  const Transform& transform = *record.transform;
  record.moved = transform.poseVersion() != record.seenPoseVersion;
  record.seenPoseVersion = transform.poseVersion();
  // Attachment is looked up again only when the transform moved or the set of usable rigidbodies
  // changed, so a collider at rest costs two comparisons.
  if (record.moved || record.attachGeneration != attachGeneration_) {
    record.attachGeneration = attachGeneration_;
    BodyRecord* body = ResolveBody(collider);
    if (body != record.body) {
      // Both bodies are rebuilt, the one that loses the solid and the one that gains it.
      if (record.body) record.body->shapeStale = true;
      if (body) body->shapeStale = true;
      AttachTo(record, body);
      record.objectStale = true;
    }
    if (record.moved) record.scale = transform.lossyScale();
  }

  const bool trigger = collider.isTrigger();
  const bool sameShape = record.hasBuiltShape && collider.shapeVersion() == record.builtShapeVersion &&
                         trigger == record.builtTrigger;
  // Shrinking pieces and swallowed blocks change scale every step: their shapes scale in place.
  if (sameShape && !SameScale(record.scale, record.builtScale) && record.wanted &&
      RescaleShape(record.shape, record.scale)) {
    record.builtScale = record.scale;
    record.rescaled = true;
    if (record.body && !record.builtTrigger) record.body->solidRescaled = true;
  }
  // After a rescale in place the scales agree again and this is skipped. A refused rescale, such
  // as a capsule or a mirrored axis, arrives here and is built anew.
  if (!sameShape || !SameScale(record.scale, record.builtScale)) {
    if (!IsFinite(record.scale)) {
      Log::Once(LogLevel::Warning, FaultKey("scale", collider),
                std::string("physics: \"") + NameOf(collider) +
                    "\" has a scale that is not a number; its collider is off");
    }
    // A Bullet body or object may still point at the old shape until its own pass replaces it, so
    // the shape is kept alive until FreeLeftRecords.
    if (record.shape) retiredShapes_.push_back(std::move(record.shape));
    record.shape = BuildShape(collider.DescribeShape(), record.scale);
    record.hasBuiltShape = true;
    record.builtShapeVersion = collider.shapeVersion();
    record.builtTrigger = trigger;
    record.builtScale = record.scale;
    if (record.body) record.body->shapeStale = true;
    record.objectStale = true;
  }

  // A collider whose shape came out empty is treated as if it were disabled.
  const bool wanted = collider.IsActiveAndEnabled() && static_cast<bool>(record.shape);
  if (wanted != record.wanted) {
    record.wanted = wanted;
    if (record.body) record.body->shapeStale = true;
    record.objectStale = true;
  }

  // A solid on a child of its body's object reshapes the body when it moves within it.
  BodyRecord* body = record.body;
  if (record.moved && body && body->rigidbody && record.wanted && !record.builtTrigger && !body->shapeStale &&
      &body->rigidbody->object() != &collider.object()) {
    glm::vec3 bodyPosition, position;
    glm::quat bodyRotation, rotation;
    if (ReadPose(body->rigidbody->transform(), bodyPosition, bodyRotation) &&
        ReadPose(transform, position, rotation)) {
      const btTransform inBodyObject = ToBt(bodyPosition, bodyRotation).inverse() *
                                       ShapeWorldPose(position, rotation, record.shape.offset);
      // The tolerance keeps rounding in a child's world pose from rebuilding the body each time
      // the whole object moves.
      if (!SamePose(inBodyObject, record.inBodyObject)) body->shapeStale = true;
    }
  }
}

// Picks the cheapest way to bring the body up to date: a full rebuild, a refit of its single
// shape, new settings, or a new pose. RebuildBody covers all the others, hence the early return.
void WorldImpl::SyncBody(BodyRecord& record) {
  if (!record.rigidbody) {
    RemoveBody(record);
    return;
  }
  const Rigidbody& rigidbody = *record.rigidbody;
  const BodyKind kind = rigidbody.isKinematic() ? BodyKind::Kinematic : BodyKind::Dynamic;
  const int layer = rigidbody.object().layer();
  const bool refit = record.solidRescaled;
  record.solidRescaled = false;
  // The parts of a compound share one centre of mass, so a new size for one part moves the frame
  // of all of them and needs a rebuild.
  if (refit && record.compound) record.shapeStale = true;
  if (!record.body || record.shapeStale || kind != record.kind || layer != record.builtLayer ||
      layers_.version() != record.builtMatrixVersion || record.wanted != record.inWorld) {
    RebuildBody(record);
    return;
  }
  if (refit) RefitBody(record);
  if (rigidbody.settingsVersion_ != record.builtSettings) ApplySettings(record);
  const Transform& transform = *record.transform;
  // A kinematic child of a written-back parent moves without a new pose version, so its pose is
  // compared directly.
  const bool carried = carriedSilently_ && kind == BodyKind::Kinematic && transform.parent() &&
                       PoseDrifted(transform, record.setPosition, record.setRotation);
  if (transform.poseVersion() != record.seenPoseVersion || carried) TeleportBody(record);
}

// Brings the whole body up to date while keeping the same btRigidBody, so an existing dynamic body
// keeps its velocity. Three frames are involved: inBodyObject places a solid in the rigidbody's
// object, bodyFromObject places Bullet's centre-of-mass frame there, and inBody places the solid
// in that frame.
void WorldImpl::RebuildBody(BodyRecord& record) {
  btVector3 oldLow, oldHigh;
  const bool hadBounds = record.inWorld;
  if (record.inWorld) {
    record.body->getAabb(oldLow, oldHigh);
    // Out of the world first: Bullet fixes the filter group and mask, and sorts bodies into its
    // lists, when a body is added.
    world().removeRigidBody(record.body.get());
    record.inWorld = false;
  }
  // These are still the old solids, whose resting pairs may no longer hold; the list is replaced
  // further down.
  for (const ColliderRecord* solid : record.solids) contacts_.LookAgain(solid->order);
  const Rigidbody& rigidbody = *record.rigidbody;
  const Transform& transform = rigidbody.transform();
  glm::vec3 position(0.0f);
  glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
  const bool poseKnown = ReadPose(transform, position, rotation);
  const btTransform toObject = ToBt(position, rotation).inverse();

  std::vector<ColliderRecord*> solids;
  for (ColliderRecord* collider : record.attached) {
    if (collider->collider && collider->wanted && !collider->builtTrigger) solids.push_back(collider);
  }
  // In creation order, as the compound's children have always been.
  std::sort(solids.begin(), solids.end(),
            [](const ColliderRecord* a, const ColliderRecord* b) { return a->order < b->order; });
  for (ColliderRecord* solid : solids) {
    glm::vec3 solidPosition;
    glm::quat solidRotation;
    ReadPose(solid->collider->transform(), solidPosition, solidRotation);
    solid->inBodyObject = toObject * ShapeWorldPose(solidPosition, solidRotation, solid->shape.offset);
  }

  // The body still points at the old compound until setCollisionShape, so the compound is retired
  // and not destroyed.
  if (record.compound) retiredCompounds_.push_back(std::move(record.compound));
  btCollisionShape* shape = &record.placeholder;
  btVector3 unitInertia(0.1f, 0.1f, 0.1f);  // a solid ball of 1 kg and radius 0.5 m
  record.bodyFromObject = btTransform::getIdentity();
  record.innerRadius = 0.0f;
  if (solids.size() == 1) {
    ColliderRecord& solid = *solids.front();
    // With one solid the body's frame sits at the shape's centre and no compound is needed.
    record.bodyFromObject = solid.inBodyObject;
    solid.inBody = btTransform::getIdentity();
    shape = solid.shape.simulated.get();
    // Worked out for 1 kg; ApplyMass multiplies it by the mass, so a new mass needs no new inertia
    // from the shape.
    shape->calculateLocalInertia(1.0f, unitInertia);
    record.innerRadius = solid.shape.innerRadius;
  } else if (solids.size() > 1) {
    auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(solids.size()));
    float volume = 0.0f;
    for (ColliderRecord* solid : solids) volume += solid->shape.volume;
    std::vector<btScalar> masses;
    record.innerRadius = solids.front()->shape.innerRadius;
    for (ColliderRecord* solid : solids) {
      compound->addChildShape(solid->inBodyObject, solid->shape.simulated.get());
      // The parts share 1 kg by volume: volumes of 1 and 3 weigh 0.25 and 0.75.
      masses.push_back(volume > 0.0f ? solid->shape.volume / volume : 1.0f / float(solids.size()));
      // The thinnest part decides, since continuous collision uses one radius for the whole body.
      record.innerRadius = std::min(record.innerRadius, solid->shape.innerRadius);
    }
    // The body turns about the centre of mass of its parts, along their principal axes.
    btTransform principal;
    compound->calculatePrincipalAxisTransform(masses.data(), principal, unitInertia);
    const btTransform toPrincipal = principal.inverse();
    for (size_t i = 0; i < solids.size(); ++i) {
      // Moves each child into the principal frame. The false puts off the bounds, which are
      // recomputed once after the loop.
      solids[i]->inBody = toPrincipal * solids[i]->inBodyObject;
      compound->updateChildTransform(static_cast<int>(i), solids[i]->inBody, false);
    }
    compound->recalculateLocalAabb();
    record.bodyFromObject = principal;
    shape = compound.get();
    record.compound = std::move(compound);
  }
  record.solids = std::move(solids);
  record.unitInertia = SafeInertia(unitInertia);

  const bool created = !record.body;
  if (created) {
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, shape, record.unitInertia);
    record.body = std::make_unique<btRigidBody>(info);
    record.body->setUserPointer(&record);
    record.body->setUserIndex(kBodyTag);
    ApplyBodyDefaults(*record.body);
    // The motion the component kept while it had no Bullet body.
    record.body->setLinearVelocity(ToBt(rigidbody.velocity_));
    record.body->setAngularVelocity(ToBt(rigidbody.angularVelocity_));
  } else {
    record.body->setCollisionShape(shape);
  }
  btRigidBody& body = *record.body;
  record.kind = rigidbody.isKinematic() ? BodyKind::Kinematic : BodyKind::Dynamic;
  if (record.kind == BodyKind::Kinematic) {
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
  }
  // Needs the kind, unit inertia and inner radius set above.
  ApplySettings(record);
  // Without a usable pose the body keeps the one it had.
  if (poseKnown) {
    const btTransform pose = ToBt(position, rotation) * record.bodyFromObject;
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    record.setPosition = position;
    record.setRotation = rotation;
  }
  record.seenPoseVersion = transform.poseVersion();
  record.shapeStale = false;
  record.builtLayer = rigidbody.object().layer();
  record.builtMatrixVersion = layers_.version();

  if (record.wanted) {
    const bool touches = !record.solids.empty();
    // A body without solids is added with no group and no mask, so the filter refuses every pair;
    // it moves but touches nothing. Layer 3 gives the group bit 8.
    const int group = touches ? int(1u << record.builtLayer) : 0;
    const int mask = touches ? int(layers_.Mask(record.builtLayer)) : 0;
    world().addRigidBody(&body, group, mask);
    record.inWorld = true;
    if (record.kind == BodyKind::Kinematic) {
      // Kinematic bodies are moved by the engine, never by an island; they stay awake to report contacts.
      body.forceActivationState(DISABLE_DEACTIVATION);
    } else if (body.getActivationState() == DISABLE_DEACTIVATION || created) {
      // Forced, because Bullet's ordinary setter does not leave DISABLE_DEACTIVATION, the state a
      // body that was kinematic until now is still in.
      body.forceActivationState(ACTIVE_TAG);
    }
    btVector3 low, high;
    body.getAabb(low, high);
    WakeRegion(low, high);
    // Has to come after WakeRegion, whose box holds the body itself and would wake it again.
    if (created && rigidbody.sleeping_ && record.kind == BodyKind::Dynamic) {
      body.setLinearVelocity(btVector3(0, 0, 0));
      body.setAngularVelocity(btVector3(0, 0, 0));
      body.forceActivationState(ISLAND_SLEEPING);
    }
  }
  // Whatever leaned on the old shape is woken as well, even when the body is not put back.
  if (hadBounds) WakeRegion(oldLow, oldHigh);
}

// The light path for a body with exactly one solid that was scaled in place: the body stays in the
// world and keeps its velocity while its frame, inertia, inner radius and bounds are renewed.
void WorldImpl::RefitBody(BodyRecord& record) {
  ColliderRecord& solid = *record.solids.front();
  solid.rescaled = false;
  btRigidBody& body = *record.body;
  glm::vec3 position;
  glm::quat rotation;
  if (ReadPose(*record.transform, position, rotation)) {
    glm::vec3 solidPosition;
    glm::quat solidRotation;
    ReadPose(solid.collider->transform(), solidPosition, solidRotation);
    solid.inBodyObject =
        ToBt(position, rotation).inverse() * ShapeWorldPose(solidPosition, solidRotation, solid.shape.offset);
    // The body frame moves with the shape's centre; where the object is stays put.
    const btTransform objectPose = body.getWorldTransform() * record.bodyFromObject.inverse();
    // objectPose above had to be taken with the old frame; from here on the new one applies, and
    // the object stays in place while the shape's centre shifts.
    record.bodyFromObject = solid.inBodyObject;
    body.setWorldTransform(objectPose * record.bodyFromObject);
    body.setInterpolationWorldTransform(body.getWorldTransform());
  }
  btVector3 unitInertia;
  solid.shape.simulated->calculateLocalInertia(1.0f, unitInertia);
  record.unitInertia = SafeInertia(unitInertia);
  record.innerRadius = solid.shape.innerRadius;
  ApplyMass(record);
  // What rested on a shrinking body would otherwise sleep on in the air.
  ForgetContacts(body, true);
  world().updateSingleAabb(&body);
  if (record.kind == BodyKind::Dynamic) body.activate(true);
}

// Drops the cached contact points of an object whose shape changed size, as they lie on the old
// surface; the next step finds new ones. It searches the bounds stored in the broadphase, so it
// must run before updateSingleAabb replaces them with the new ones.
void WorldImpl::ForgetContacts(btCollisionObject& object, bool wakeNeighbours) {
  btBroadphaseProxy* proxy = object.getBroadphaseHandle();
  if (!proxy) return;
  // The pairs of the object are those of the neighbours its bounds in the broadphase reach.
  struct Neighbours : btBroadphaseAabbCallback {
    btBroadphaseProxy* self;
    btOverlappingPairCache* pairs;
    btManifoldArray manifolds;
    bool wake;
    bool process(const btBroadphaseProxy* other) override {
      if (other == self) return true;
      auto* body = btRigidBody::upcast(static_cast<btCollisionObject*>(other->m_clientObject));
      if (wake && body && !body->isStaticOrKinematicObject()) body->activate(true);
      btBroadphasePair* pair = pairs->findPair(self, const_cast<btBroadphaseProxy*>(other));
      // A pair that has not been through the narrow phase has no algorithm yet, and so no points
      // to clear.
      if (!pair || !pair->m_algorithm) return true;
      manifolds.resize(0);
      pair->m_algorithm->getAllContactManifolds(manifolds);
      for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
      return true;
    }
  } neighbours;
  neighbours.self = proxy;
  neighbours.pairs = world().getPairCache();
  neighbours.wake = wakeNeighbours;
  const btVector3 slack = wakeNeighbours ? btVector3(kWakeSlack, kWakeSlack, kWakeSlack) : btVector3(0, 0, 0);
  world().QueryBox(proxy->m_aabbMin - slack, proxy->m_aabbMax + slack, neighbours);
}

// Keeps the two links, collider to body and body to attached, in step. Marking the bodies stale is
// left to the caller.
void WorldImpl::AttachTo(ColliderRecord& collider, BodyRecord* body) {
  if (collider.body) std::erase(collider.body->attached, &collider);
  collider.body = body;
  if (body) body->attached.push_back(&collider);
}

void WorldImpl::ApplySettings(BodyRecord& record) {
  const Rigidbody& rigidbody = *record.rigidbody;
  btRigidBody& body = *record.body;
  const bool dynamic = record.kind == BodyKind::Dynamic;
  if (dynamic) {
    body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
  } else {
    // Bullet marks a massless body static; a kinematic one must stay in its list of moving bodies.
    body.setCollisionFlags((body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                           btCollisionObject::CF_KINEMATIC_OBJECT);
  }
  ApplyMass(record);
  // The flag matters as much as the zero vector: Bullet gives a dynamic body the world's gravity
  // each time it is added unless the flag is set.
  if (dynamic && rigidbody.useGravity()) {
    body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(world().getGravity());
  } else {
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(btVector3(0, 0, 0));
  }
  body.setDamping(DampingFor(rigidbody.drag()), DampingFor(rigidbody.angularDrag()));
  record.builtSettings = rigidbody.settingsVersion_;
}

// Unit inertia 0.1 at a mass of 5 gives 0.5. A kinematic body gets zero mass, which Bullet takes
// as immovable by contacts. Called on its own after a refit, and through ApplySettings otherwise.
void WorldImpl::ApplyMass(BodyRecord& record) {
  const Rigidbody& rigidbody = *record.rigidbody;
  btRigidBody& body = *record.body;
  const bool dynamic = record.kind == BodyKind::Dynamic;
  const float mass = rigidbody.mass();
  if (dynamic) {
    body.setMassProps(mass, record.unitInertia * mass);
  } else {
    body.setMassProps(0.0f, btVector3(0, 0, 0));
  }
  body.updateInertiaTensor();
  const bool continuous = dynamic && rigidbody.collisionDetectionMode() != CollisionDetectionMode::Discrete;
  // The radius follows the shape, so it is set again with each refit; a discrete or kinematic body
  // passes zero.
  SetContinuous(body, continuous ? record.innerRadius : 0.0f);
}

// Moves the body to a pose set from outside the simulation. Velocities are left alone, so a thrown
// body carries on from its new place.
void WorldImpl::TeleportBody(BodyRecord& record) {
  const Transform& transform = record.rigidbody->transform();
  // Noted before the pose is read, so that a bad pose is not tried again until the transform
  // changes.
  record.seenPoseVersion = transform.poseVersion();
  glm::vec3 position;
  glm::quat rotation;
  if (!ReadPose(transform, position, rotation)) return;
  // A new scale counts as a move of the transform; a pose that stayed where the body is needs nothing.
  if (position == record.setPosition && rotation == record.setRotation) return;
  btRigidBody& body = *record.body;
  btVector3 oldLow, oldHigh;
  body.getAabb(oldLow, oldHigh);
  // Both poses, so that Bullet derives no speed from the jump of a kinematic body.
  const btTransform pose = ToBt(position, rotation) * record.bodyFromObject;
  body.setWorldTransform(pose);
  body.setInterpolationWorldTransform(pose);
  record.setPosition = position;
  record.setRotation = rotation;
  if (!record.inWorld) return;
  world().updateSingleAabb(&body);
  if (record.kind == BodyKind::Dynamic) body.activate(true);
  // What rested on the body where it was would otherwise sleep on in the air.
  WakeRegion(oldLow, oldHigh);
}

// Only queues the body. Its bounds are taken now, for waking the neighbours later, and inWorld is
// cleared at once so that it cannot be queued twice.
void WorldImpl::RemoveBody(BodyRecord& record) {
  if (!record.inWorld) return;
  Leaving leaving{record.body.get(), {}, {}, true};
  record.body->getAabb(leaving.low, leaving.high);
  leaving_.push_back(leaving);
  record.inWorld = false;
  for (const ColliderRecord* solid : record.solids) contacts_.LookAgain(solid->order);
}

void WorldImpl::FlushLeaving() {
  if (leaving_.empty()) return;
  leavingObjects_.clear();
  for (const Leaving& leaving : leaving_) leavingObjects_.push_back(leaving.object);
  // One call for the whole group, in place of a separate removal for each object.
  world().RemoveObjects(leavingObjects_);
  // Woken only now, so that nothing that leaves too is woken.
  for (const Leaving& leaving : leaving_) {
    if (leaving.wakes) WakeRegion(leaving.low, leaving.high);
  }
  leaving_.clear();
}

// Handles a collider that has its own collision object: it takes the object out, rebuilds it,
// moves it, or leaves it alone when nothing changed.
void WorldImpl::SyncOwnObject(ColliderRecord& record) {
  if (!record.collider || !record.OwnsObject()) {
    RemoveOwnObject(record, true);
    return;
  }
  const int layer = record.collider->object().layer();
  if (record.objectStale || !record.inWorld || layer != record.builtLayer ||
      layers_.version() != record.builtMatrixVersion) {
    RebuildOwnObject(record);
    return;
  }
  const Transform& transform = *record.transform;
  // A trigger on a moving body follows it; its transform is moved silently by the write-back.
  const bool onMovingBody = record.body && record.body->kind == BodyKind::Dynamic;
  const bool rescaled = record.rescaled;
  record.rescaled = false;
  if (!record.moved && !onMovingBody && !(carriedSilently_ && transform.parent()) && !rescaled) return;
  glm::vec3 position;
  glm::quat rotation;
  if (!ReadPose(transform, position, rotation)) return;
  // The body may have stood still; then the pose matches the one last set and the broadphase is
  // left alone.
  if (!record.moved && !rescaled && position == record.setPosition && rotation == record.setRotation) return;
  btVector3 oldLow, oldHigh;
  record.object->getCollisionShape()->getAabb(record.object->getWorldTransform(), oldLow, oldHigh);
  if (rescaled) ForgetContacts(*record.object);
  record.object->setWorldTransform(ShapeWorldPose(position, rotation, record.shape.offset));
  record.setPosition = position;
  record.setRotation = rotation;
  world().updateSingleAabb(record.object.get());
  // A trigger holds nothing up, so moving one wakes nobody.
  if (!record.builtTrigger) {
    btVector3 low, high;
    record.object->getCollisionShape()->getAabb(record.object->getWorldTransform(), low, high);
    WakeRegion(Lowest(oldLow, low), Highest(oldHigh, high));
  }
}

// Removal is immediate here and not queued, because the same object is added again a few lines on;
// a queued removal would take it out afterwards.
void WorldImpl::RebuildOwnObject(ColliderRecord& record) {
  RemoveOwnObject(record);
  if (!record.object) {
    record.object = std::make_unique<btCollisionObject>();
    record.object->setUserPointer(&record);
    record.object->setUserIndex(kColliderTag);
    record.object->setFriction(kFriction);
  }
  btCollisionObject& object = *record.object;
  object.setCollisionShape(record.shape.simulated.get());
  int flags = record.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  // Overlaps are still detected, but the solver pushes nothing apart.
  if (record.builtTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object.setCollisionFlags(flags);
  glm::vec3 position;
  glm::quat rotation;
  if (ReadPose(record.collider->transform(), position, rotation)) {
    object.setWorldTransform(ShapeWorldPose(position, rotation, record.shape.offset));
    record.setPosition = position;
    record.setRotation = rotation;
  }
  record.builtLayer = record.collider->object().layer();
  record.builtMatrixVersion = layers_.version();
  world().addCollisionObject(&object, int(1u << record.builtLayer), int(layers_.Mask(record.builtLayer)));
  record.inWorld = true;
  record.objectStale = false;
  if (record.builtTrigger) {
    // Awake for good, so that a sleeping body inside still counts as overlapping every step.
    object.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    // The step never moves a solid without a body, so it sleeps from the start and cannot by
    // itself keep a pair awake.
    object.forceActivationState(ISLAND_SLEEPING);
    btVector3 low, high;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
    WakeRegion(low, high);
  }
}

// Queued removals are for objects that leave for good in this Sync. Either way the bounds are read
// first, and the resting pairs of the collider are looked at again.
void WorldImpl::RemoveOwnObject(ColliderRecord& record, bool deferred) {
  if (!record.inWorld) return;
  Leaving leaving{record.object.get(), {}, {}, !record.builtTrigger};
  record.object->getCollisionShape()->getAabb(record.object->getWorldTransform(), leaving.low, leaving.high);
  record.inWorld = false;
  contacts_.LookAgain(record.order);
  if (deferred) {
    leaving_.push_back(leaving);
    return;
  }
  world().removeCollisionObject(record.object.get());
  if (leaving.wakes) WakeRegion(leaving.low, leaving.high);
}

// Runs at the end of Sync, when the bodies and objects in the world point at their new shapes and
// whatever left has been taken out.
void WorldImpl::FreeLeftRecords() {
  retiredShapes_.clear();
  retiredCompounds_.clear();
  if (leftRecords_ == 0) return;
  leftRecords_ = 0;
  std::erase_if(bodies_, [&](const std::unique_ptr<BodyRecord>& body) {
    if (body->rigidbody) return false;
    // The force queue holds bare record pointers, so the entry goes before the record does.
    if (body->forceQueued) std::erase(forced_, body.get());
    for (ColliderRecord* collider : body->attached) {
      collider->body = nullptr;
      collider->objectStale = true;
      // Colliders still attached lose the pointer before it dangles, and the reset generation
      // makes the next Sync look up their body again.
      collider->attachGeneration = 0;
    }
    return true;
  });
  std::erase_if(colliders_,
                [](const std::unique_ptr<ColliderRecord>& collider) { return !collider->collider; });
}

// An object whose removal is only queued already counts as gone, since inWorld is cleared on
// queuing.
int WorldImpl::bodiesInWorld() const {
  return static_cast<int>(
      std::count_if(bodies_.begin(), bodies_.end(), [](const auto& body) { return body->inWorld; }));
}

int WorldImpl::ownObjectsInWorld() const {
  return static_cast<int>(std::count_if(colliders_.begin(), colliders_.end(),
                                        [](const auto& collider) { return collider->inWorld; }));
}

}  // namespace qx::detail
