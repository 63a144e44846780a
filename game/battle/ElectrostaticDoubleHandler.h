#pragma once
// The double shell: each block that enters the shell's trigger takes half the shell's velocity; glass
// blocks shatter and TNT blocks explode as they enter. The cannon adds it to a shell of a matching
// record and calls Init; it reads nothing of the record.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/battle/BallHitEffect.h"

namespace qx {

class ElectrostaticDoubleHandler : public Component {
 public:
  Ref<BallHitEffect> hitEffect;

  void Init();

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace qx
