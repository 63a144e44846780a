#pragma once
// An electrostatic shell whose arc pushes what enters its trigger.
// The cannon adds it to a shell of a matching record and calls Init; its contact behaviour comes with
// the shell behaviours, until then the shell flies as a plain one.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/battle/BallHitEffect.h"

namespace qx {

class ElectrostaticDoubleHandler : public Component {
 public:
  Ref<BallHitEffect> hitEffect;

  void Init();
};

}  // namespace qx
