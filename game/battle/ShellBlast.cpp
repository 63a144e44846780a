/*
 * Gathers the colliders in a sphere, pushes their bodies and lets glass and TNT react. The whole
 * list is collected before the first push, so blocks that move or break during the loop do not
 * change who is reached.
 */
#include "game/battle/ShellBlast.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/Explosion.h"
#include "game/battle/GlassChunks.h"
#include "game/core/GameUtils.h"

namespace qx {

std::vector<Collider*> FindInBlastArea(const glm::vec3& point, float radius) {
  return Physics::OverlapSphere(point, radius, GameUtils::ObjectsMask());
}

void BlastReaction(Collider& found, const glm::vec3& point, Collider* touched) {
  Object& block = found.object();
  if (auto* glass = block.GetComponent<GlassChunks>()) glass->OnExplosion(point);
  if (auto* tnt = block.GetComponent<Explosion>()) tnt->DoExplosion(touched);
}

void Blast(const glm::vec3& point, float radius, float force, BlastPushes pushes, Collider* touched) {
  for (Collider* found : FindInBlastArea(point, radius)) {
    Object& reached = found->object();
    auto* body = reached.GetComponent<Rigidbody>();
    // The tag and the body decide only about the push; the reaction below runs for every collider
    // found.
    if (body && (pushes == BlastPushes::AnyBody || reached.CompareTag(GameUtils::ObstaclesTag))) {
      body->AddExplosionForce(force, point, radius);
    }
    BlastReaction(*found, point, touched);
  }
}

}  // namespace qx
