#pragma once
// The floor kill zone: a block or shell that touches its volume leaves play at once (a block scores),
// shrinks while it falls and is destroyed `waitBeforeDestroy` seconds later.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace qx {

class Shrink : public Component {
 public:
  std::vector<Ref<Object>> objects;  // taken, in order, until destroyed
  float waitBeforeDestroy = 3.0f;    // seconds
  float durationToShrink = 2.0f;     // shrink rate (see ShrinkStep)
  bool isCheckBall = true;           // shells are taken too

  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;

  void Capture(Collider& k);
  void DestroyLater(Object& o);
};

}  // namespace qx
