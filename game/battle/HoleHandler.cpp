#include "game/battle/HoleHandler.h"

#include <algorithm>
#include <optional>

#include "engine/anim/ObjectPool.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/Tags.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/routine/Routine.h"
#include "game/battle/BlockRemoval.h"
#include "game/battle/DestroyHeldAfter.h"
#include "game/battle/GameWorld.h"
#include "game/battle/MovementScript.h"
#include "game/battle/SwallowStep.h"
#include "game/core/GameUtils.h"

namespace qx {

QX_REGISTER_COMPONENT(HoleHandler) {
  type.Field("speed", &HoleHandler::speed)
      .Field("life", &HoleHandler::life)
      .Field("waitBeforeDestroy", &HoleHandler::waitBeforeDestroy)
      .Field("durationToShrink", &HoleHandler::durationToShrink)
      .Field("isCheckBall", &HoleHandler::isCheckBall);
}

namespace {

bool Gone(const Ref<Object>& held) { return !held || held->IsDestroying(); }

// A pooled instance lives below its pool until it is given back; destroying it would take it from the
// pool behind its back.
bool IsPooledInstance(const Object& o) {
  const ObjectPool* pool = o.GetComponentInParent<ObjectPool>();
  return pool && pool->IsSpawned(o);
}

// Obstacles below a swallowed object go with it; they leave play now, so the sub-level can still be won
// and each scores once.
void TakeRegisteredDescendantsOutOfPlay(Object& o) {
  GameWorld* world = GameWorld::Instance;
  if (!world) return;
  std::vector<Transform*> pending(o.transform().children().begin(), o.transform().children().end());
  while (!pending.empty()) {
    Transform* next = pending.back();
    pending.pop_back();
    pending.insert(pending.end(), next->children().begin(), next->children().end());
    Object& descendant = next->object();
    if (world->currentObstacles.contains(descendant.id())) {
      TakeOutOfPlay(descendant, {.retag = true, .destroyAfter = std::nullopt});
    }
  }
}

}  // namespace

void HoleHandler::Awake() {
  objects.clear();
  object().scene().Destroy(&object(), life);
}

void HoleHandler::OnTriggerEnter(Collider& other) { Capture(other); }

void HoleHandler::OnCollisionEnter(const Collision& collision) {
  if (collision.collider) Capture(*collision.collider);
}

void HoleHandler::Capture(Collider& k) {
  Object& o = k.object();
  const bool block = o.CompareTag(GameUtils::ObstaclesTag);
  const bool shell = o.CompareTag(GameUtils::BallTag);
  const bool onObjectsLayer = o.layer() == GameUtils::ObjectsLayer();
  if (!block && !(isCheckBall && shell) && !onObjectsLayer) return;
  // A second collider of a held object, or the same one entering again, changes nothing.
  if (o.IsDestroying() || IsPooledInstance(o) ||
      std::any_of(objects.begin(), objects.end(),
                  [&o](const Ref<Object>& held) { return held.Get() == &o; })) {
    return;
  }

  TakeRegisteredDescendantsOutOfPlay(o);
  if (block) {
    TakeOutOfPlay(o, {.retag = true, .destroyAfter = std::nullopt});
  } else if (shell) {
    if (GameWorld* world = GameWorld::Instance) world->cacheAliveBalls.erase(o.id());
  } else {
    // A loose piece: it follows the hole alone, not its old parent's motion.
    if (o.transform().parent()) o.transform().SetParent(nullptr, true);
    if (auto* movement = o.GetComponent<MovementScript>()) movement->SetEnabled(false);
  }
  (void)o.SetTag(kUntagged);
  objects.emplace_back(&o);
  DestroyLater(o);
}

void HoleHandler::DestroyLater(Object& o) {
  StartRoutine(DestroyHeldAfter(waitBeforeDestroy, objects, Ref<Object>(&o)));
}

void HoleHandler::Update() {
  const float deltaTime = Time::deltaTime();
  Transform& hole = transform();
  hole.SetPosition(hole.position() + hole.forward() * speed * deltaTime);
  const glm::vec3 centre = hole.position();
  for (const Ref<Object>& entry : objects) {
    if (Gone(entry)) continue;
    Transform& held = entry->transform();
    const SwallowedPose next = SwallowStep({held.position(), held.rotation(), held.localScale()}, centre,
                                           deltaTime, durationToShrink);
    held.SetLocalScale(next.localScale);
    held.SetPositionAndRotation(next.position, next.rotation);
  }
}

void HoleHandler::OnDestroy() {
  // The hole is a live shell until it ends; leaving the table lets a sub-level without shells be lost.
  if (GameWorld* world = GameWorld::Instance) world->cacheAliveBalls.erase(object().id());
  for (const Ref<Object>& entry : objects) {
    if (!Gone(entry)) object().scene().Destroy(entry.Get());
  }
  objects.clear();
}

}  // namespace qx
