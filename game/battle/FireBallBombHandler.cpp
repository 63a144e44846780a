/*
 * Sets off a blast at the shell's own position, not at the contact point, on each collision. Init
 * must come first, since the radius and force come from the record; until then contacts do
 * nothing.
 */
#include "game/battle/FireBallBombHandler.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/battle/ShellBlast.h"

namespace qx {

QX_REGISTER_COMPONENT(FireBallBombHandler) {}

namespace {
constexpr float kHitEffectLife = 2.0f;
}  // namespace

void FireBallBombHandler::Init(const CannonData& data) {
  cannonData = data;
  hitEffect = GetComponent<BallHitEffect>();
}

void FireBallBombHandler::OnCollisionEnter(const Collision& collision) {
  if (!cannonData || !collision.collider) return;
  if (BallHitEffect* effect = hitEffect.Get()) {
    effect->PlayHitEffect(*collision.collider, false, kHitEffectLife);
    effect->PlayHitSound(*collision.collider);
  }
  // AnyBody widens the push beyond tagged blocks; the collider that was hit goes along as the
  // blast's trigger.
  Blast(transform().position(), cannonData->BombRadius, cannonData->BombForce, BlastPushes::AnyBody,
        collision.collider);
}

}  // namespace qx
