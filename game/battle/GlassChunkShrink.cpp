/*
 * Times and shrinks one pooled glass piece: OnSpawned starts the clock, and Update gives the piece
 * back when lifeline has passed or ShrinkStep yields no further scale, whichever comes first.
 */
#include "game/battle/GlassChunkShrink.h"

#include "engine/anim/ObjectPool.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/battle/GlassChunks.h"
#include "game/battle/ShrinkStep.h"

namespace qx {

QX_REGISTER_COMPONENT(GlassChunkShrink) {
  type.Field("shrinkDuration", &GlassChunkShrink::shrinkDuration)
      .Field("lifeline", &GlassChunkShrink::lifeline);
}

void GlassChunkShrink::OnSpawned() {
  spawnTime = Time::time();
  isSpawned = true;
}

void GlassChunkShrink::Update() {
  if (isSpawned && Time::time() - spawnTime >= lifeline) {
    ToSpawned();
    return;
  }
  if (auto next = ShrinkStep(transform().localScale(), Time::deltaTime(), shrinkDuration)) {
    transform().SetLocalScale(*next);
  } else {
    ToSpawned();
  }
}

void GlassChunkShrink::ToSpawned() {
  // The shrunken scale is left as it is, because GlassChunks::Shatter sets a new one at each
  // hand-out.
  isSpawned = false;
  if (ObjectPool* pool = ObjectPool::Find(GlassChunks::kPoolName)) pool->Despawn(object());
}

}  // namespace qx
