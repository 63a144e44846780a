#pragma once
// The black hole of the hole super fire. It flies straight ahead, swallows the blocks, shells and
// "Objects"-layer pieces it touches (a block scores and leaves the obstacle table at once), shrinks and
// swirls them, destroys each `waitBeforeDestroy` seconds after it was swallowed, and goes `life` seconds
// after it was created, taking what it still holds.
//
// Pieces handed out by an object pool are left to their pool, which takes them back itself.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace qx {

class HoleHandler : public Component {
 public:
  float speed = 6.0f;                // units per second along the hole's forward axis; read every frame
  float life = 10.0f;                // seconds from creation to the end of the hole; read once, at creation
  std::vector<Ref<Object>> objects;  // swallowed, in order, until destroyed
  float waitBeforeDestroy = 3.0f;    // seconds
  float durationToShrink = 3.0f;     // shrink and pull rate (see SwallowStep)
  bool isCheckBall = true;           // shells are swallowed too

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;

  // Swallows k's object when it qualifies; an object already held is left as it is.
  void Capture(Collider& k);
  void DestroyLater(Object& o);
};

}  // namespace qx
