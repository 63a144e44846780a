/*
 * Takes blocks and shells that touch the zone and shrinks them until they are destroyed. Both
 * contact callbacks lead to Capture, which sorts by tag, lists the object and starts its timed
 * destruction. Update shrinks whatever the list still holds.
 */
#include "game/battle/Shrink.h"

#include <algorithm>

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
#include "game/battle/ShrinkStep.h"
#include "game/core/GameUtils.h"

namespace qx {

QX_REGISTER_COMPONENT(Shrink) {
  type.Field("waitBeforeDestroy", &Shrink::waitBeforeDestroy)
      .Field("durationToShrink", &Shrink::durationToShrink)
      .Field("isCheckBall", &Shrink::isCheckBall);
}

void Shrink::OnTriggerEnter(Collider& other) { Capture(other); }

void Shrink::OnCollisionEnter(const Collision& collision) {
  if (collision.collider) Capture(*collision.collider);
}

void Shrink::Capture(Collider& k) {
  Object& o = k.object();
  const bool block = o.CompareTag(GameUtils::ObstaclesTag);
  const bool shell = isCheckBall && o.CompareTag(GameUtils::BallTag);
  if (!block && !shell) return;
  if (block) {
    // No destroy time is given here: DestroyLater below handles blocks and shells alike.
    TakeOutOfPlay(o, {.retag = true, .destroyAfter = std::nullopt});
  } else {
    if (GameWorld::Instance) GameWorld::Instance->cacheAliveBalls.erase(o.id());
    (void)o.SetTag(kUntagged);
  }
  // Listed before the routine starts, because the routine is handed this list.
  objects.push_back(&o);
  DestroyLater(o);
}

void Shrink::DestroyLater(Object& o) {
  StartRoutine(DestroyHeldAfter(waitBeforeDestroy, objects, Ref<Object>(&o)));
}

void Shrink::Update() {
  const float deltaTime = Time::deltaTime();
  for (const Ref<Object>& entry : objects) {
    Object* taken = entry.Get();
    if (!taken) continue;
    // The fraction is taken of the current scale, so shrinking slows down: at rate 2 and 0.05
    // second frames, 1 becomes 0.9, then 0.81.
    if (auto next = ShrinkStep(taken->transform().localScale(), deltaTime, durationToShrink)) {
      taken->transform().SetLocalScale(*next);
    }
  }
}

}  // namespace qx
