#pragma once
// A fire shell that blasts at every contact.
// The cannon adds it to a shell of a matching record and calls Init; its contact behaviour comes with
// the shell behaviours, until then the shell flies as a plain one.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/battle/BallHitEffect.h"
#include "game/core/CannonData.h"

namespace qx {

class FireBallBombHandler : public Component {
 public:
  std::optional<CannonData> cannonData;
  Ref<BallHitEffect> hitEffect;

  void Init(const CannonData& data);
};

}  // namespace qx
