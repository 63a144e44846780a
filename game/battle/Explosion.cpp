#include "game/battle/Explosion.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ObjectTree.h"
#include "engine/core/Scene.h"
#include "engine/core/Tags.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/BlockRemoval.h"
#include "game/battle/GlassChunks.h"
#include "game/core/GameConst.h"
#include "game/core/GameUtils.h"

namespace qx {

QX_REGISTER_COMPONENT(Explosion) {
  type.Field("radius", &Explosion::radius)
      .Field("force", &Explosion::force)
      .Field("fxLife", &Explosion::fxLife);
}

void Explosion::Start() {
  collider = GetComponent<Collider>();
  // Without its effect the block still explodes.
  if (auto effect = Resources::Load<Template>(GameConst::PathTntEffect)) explosionEffect = effect.value();
}

void Explosion::OnCollisionEnter(const Collision& collision) {
  if (collision.object && collision.object->CompareTag(GameUtils::BallTag)) DoExplosion(collision.collider);
}

void Explosion::DoExplosion(Collider* /*trigger*/) {
  if (exploded) return;
  (void)object().SetTag(kUntagged);
  exploded = true;

  const glm::vec3 blastPoint = transform().position();
  const std::vector<Collider*> reached = Physics::OverlapSphere(blastPoint, radius, GameUtils::ObjectsMask());
  if (explosionEffect) {
    const glm::quat noRotation(1.0f, 0.0f, 0.0f, 0.0f);
    if (auto effect = Instantiate(object().scene(), *explosionEffect,
                                  InstantiateOptions{nullptr, &blastPoint, &noRotation})) {
      object().scene().Destroy(effect.value(), fxLife);
    }
  }
  // Depth first: a TNT block reached here explodes, scores and leaves before the next collider is looked
  // at. Destruction waits for the end of the frame, so every pointer of the list stays valid meanwhile.
  for (Collider* found : reached) {
    Object& other = found->object();
    if (auto* body = other.GetComponent<Rigidbody>()) body->AddExplosionForce(force, blastPoint, radius);
    if (auto* glass = other.GetComponent<GlassChunks>()) glass->OnExplosion(blastPoint);
    if (auto* tnt = other.GetComponent<Explosion>()) tnt->DoExplosion(collider.Get());
  }
  TakeOutOfPlay(object());
}

}  // namespace qx
