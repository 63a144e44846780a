/*
 * Drives tagged blocks along the shell's flight for as long as they stay in its trigger. Init
 * supplies the force and finds the hit effect; each OnTriggerStay then overwrites the block's
 * velocity, plays the effect and passes the collider to BlastReaction. Before Init the force
 * counts as zero, which stops the block.
 */
#include "game/battle/ElectrostaticArcHandler.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/ElectrostaticBlocks.h"
#include "game/battle/ShellBlast.h"

namespace qx {

QX_REGISTER_COMPONENT(ElectrostaticArcHandler) {}

namespace {
constexpr float kHitEffectLife = 2.0f;
}

void ElectrostaticArcHandler::Init(const CannonData& data) {
  cannonData = data;
  hitEffect = GetComponent<BallHitEffect>();
}

void ElectrostaticArcHandler::OnTriggerStay(Collider& other) {
  Rigidbody* block = ObstacleBody(other);
  if (!block) return;
  const Rigidbody* shell = GetComponent<Rigidbody>();
  const glm::vec3 shellVelocity = shell ? shell->velocity() : glm::vec3(0.0f);
  // Only the direction of flight counts: a shell at (0, 0, 30) with an ArcForce of 12 gives (0, 0,
  // 12).
  block->SetVelocity(ArcVelocity(shellVelocity, cannonData ? cannonData->ArcForce : 0.0f));
  if (BallHitEffect* effect = hitEffect.Get()) effect->PlayHitEffect(other, false, kHitEffectLife);
  BlastReaction(other, transform().position(), &other);
}

}  // namespace qx
