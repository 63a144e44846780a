/*
 * Acts on entry only, so a block keeps its new velocity until physics or another contact changes
 * it. Init just finds the hit effect; without one the push and BlastReaction still happen, unseen
 * and unheard.
 */
#include "game/battle/ElectrostaticDoubleHandler.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/ElectrostaticBlocks.h"
#include "game/battle/ShellBlast.h"

namespace qx {

QX_REGISTER_COMPONENT(ElectrostaticDoubleHandler) {}

namespace {
constexpr float kHitEffectLife = 2.0f;
}

void ElectrostaticDoubleHandler::Init() { hitEffect = GetComponent<BallHitEffect>(); }

void ElectrostaticDoubleHandler::OnTriggerEnter(Collider& other) {
  Rigidbody* block = ObstacleBody(other);
  if (!block) return;
  const Rigidbody* shell = GetComponent<Rigidbody>();
  // A shell at (0, 0, 30) gives the block (0, 0, 15); a shell without a rigid body counts as
  // stopped and stops the block.
  block->SetVelocity(DoubleVelocity(shell ? shell->velocity() : glm::vec3(0.0f)));
  if (BallHitEffect* effect = hitEffect.Get()) {
    effect->PlayHitEffect(other, false, kHitEffectLife);
    effect->PlayHitSound(other);
  }
  BlastReaction(other, transform().position(), &other);
}

}  // namespace qx
