/*
 * Breaks a glass block: a shell's contact or a call of OnExplosion leads to Shatter, which spawns
 * the pieces and then passes the block to TakeOutOfPlay.
 */
#include "game/battle/GlassChunks.h"

#include "engine/anim/ObjectPool.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ObjectTree.h"
#include "engine/core/Tags.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "game/battle/BlockRemoval.h"
#include "game/core/GameUtils.h"

namespace qx {

QX_REGISTER_COMPONENT(GlassChunks) {
  type.Field("noOfPieces", &GlassChunks::noOfPieces).Field("piece", &GlassChunks::piece);
}

void GlassChunks::OnCollisionEnter(const Collision& collision) {
  if (broken || !collision.object || !collision.object->CompareTag(GameUtils::BallTag)) return;
  Shatter(collision.transform->position());
}

void GlassChunks::OnExplosion(const glm::vec3& p) {
  if (!broken) Shatter(p);
}

void GlassChunks::Shatter(const glm::vec3& p) {
  (void)object().SetTag(kUntagged);
  // Set before any piece is spawned, so a later contact or blast finds the block already broken.
  broken = true;
  ObjectPool* pool = ObjectPool::Find(kPoolName);
  if (piece && pool) {
    const glm::vec3 pieceScale = 0.5f * transform().localScale();
    const glm::quat noRotation(1.0f, 0.0f, 0.0f, 0.0f);
    for (int i = 0; i < noOfPieces; ++i) {
      auto handedOut = pool->Spawn(piece, p, noRotation);
      if (!handedOut) {
        GameUtils::LogError(handedOut.error());
        // One failed hand-out ends the spawning, but the block still leaves play below.
        break;
      }
      // Set on each piece, since pooled ones come back shrunken; a block of scale 2 gives pieces
      // of scale 1.
      handedOut.value()->transform().SetLocalScale(pieceScale);
    }
  }
  TakeOutOfPlay(object());
}

}  // namespace qx
