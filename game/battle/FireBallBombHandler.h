#pragma once
// A fire shell that blasts at every contact, bounces and other shells included: it pushes every body
// within BombRadius, whatever its tag, and breaks or sets off the glass and TNT blocks there. It is
// never used up; it flies on and blasts again.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/battle/BallHitEffect.h"
#include "game/core/CannonData.h"

namespace qx {

class FireBallBombHandler : public Component {
 public:
  std::optional<CannonData> cannonData;  // BombForce, BombRadius
  Ref<BallHitEffect> hitEffect;          // none: the blast still happens, without effect and sound

  void Init(const CannonData& data);

  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace qx
