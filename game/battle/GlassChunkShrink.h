#pragma once
// A glass piece from the pool "GlassChunks": it shrinks and goes back to the pool `lifeline` seconds
// after it was handed out.

#include "engine/anim/Poolable.h"
#include "engine/core/Component.h"

namespace qx {

class GlassChunkShrink : public Component, public IPoolable {
 public:
  float shrinkDuration = 2.0f;  // shrink rate (see ShrinkStep)
  float lifeline = 3.0f;        // seconds
  double spawnTime = 0.0;       // game time of the last hand-out
  bool isSpawned = false;

  void OnSpawned() override;
  void Update() override;
  // Gives the piece back to the pool.
  void ToSpawned();
};

}  // namespace qx
