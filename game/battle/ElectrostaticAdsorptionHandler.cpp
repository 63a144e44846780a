#include "game/battle/ElectrostaticAdsorptionHandler.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/ElectrostaticBlocks.h"
#include "game/battle/GameWorld.h"
#include "game/core/DelayCall.h"

namespace qx {

QX_REGISTER_COMPONENT(ElectrostaticAdsorptionHandler) {
  type.Field("removeDelay", &ElectrostaticAdsorptionHandler::removeDelay);
}

namespace {
// The effect rides with the shell; in practice it goes when the shell does.
constexpr float kHitEffectLife = 100.0f;
}  // namespace

void ElectrostaticAdsorptionHandler::Init(const CannonData& data) {
  cannonData = data;
  hitEffect = GetComponent<BallHitEffect>();
}

void ElectrostaticAdsorptionHandler::OnTriggerStay(Collider& other) {
  if (Rigidbody* block = ObstacleBody(other)) {
    block->SetVelocity(AdsorptionVelocity(other.transform().position(), transform().position(),
                                          cannonData ? cannonData->AdsorptionForce : 0.0f));
    if (BallHitEffect* effect = hitEffect.Get()) {
      effect->PlayHitEffect(other, true, kHitEffectLife);
      SilenceFirstChild();
    }
  }
  if (triggered) return;
  triggered = true;
  Ref<ElectrostaticAdsorptionHandler> self = this;
  DelayCall::Run(removeDelay, [self] {
    if (ElectrostaticAdsorptionHandler* handler = self.Get()) handler->RemoveBall();
  });
}

void ElectrostaticAdsorptionHandler::RemoveBall() {
  Object& shell = object();
  if (shell.IsDestroying()) return;
  if (GameWorld* world = GameWorld::Instance) world->cacheAliveBalls.erase(shell.id());
  shell.scene().Destroy(&shell);
}

// The parts of the shell's first child (its flight effect) go quiet once it holds a block. A shell
// without children has nothing to silence.
void ElectrostaticAdsorptionHandler::SilenceFirstChild() {
  Transform* first = transform().GetChild(0);
  if (!first) return;
  for (Transform* part : first->children()) part->object().SetActive(false);
}

}  // namespace qx
