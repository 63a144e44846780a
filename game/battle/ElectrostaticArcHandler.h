#pragma once
// The arc shell: every physics step, each block inside the shell's trigger is driven along the shell's
// flight at ArcForce, whatever its mass; glass blocks inside shatter and TNT blocks explode. The cannon
// adds it to a shell of a matching record and calls Init.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/battle/BallHitEffect.h"
#include "game/core/CannonData.h"

namespace qx {

class ElectrostaticArcHandler : public Component {
 public:
  std::optional<CannonData> cannonData;  // ArcForce
  Ref<BallHitEffect> hitEffect;

  void Init(const CannonData& data);

  void OnTriggerStay(Collider& other) override;
};

}  // namespace qx
