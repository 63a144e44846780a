#pragma once
// An electrostatic shell that pulls what stays inside its trigger together.
// The cannon adds it to a shell of a matching record and calls Init; its contact behaviour comes with
// the shell behaviours, until then the shell flies as a plain one.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/battle/BallHitEffect.h"
#include "game/core/CannonData.h"

namespace qx {

class ElectrostaticAdsorptionHandler : public Component {
 public:
  std::optional<CannonData> cannonData;
  Ref<BallHitEffect> hitEffect;
  bool triggered = false;

  void Init(const CannonData& data);
};

}  // namespace qx
