#pragma once
// The adsorption shell: every physics step, each block inside the shell's trigger is pulled toward the
// shell at AdsorptionForce, so caught blocks travel with it; glass and TNT blocks are only pulled. The
// first trigger contact of any kind schedules the shell's removal removeDelay seconds later, after
// which the blocks it held fall. The cannon adds it to a shell of a matching record and calls Init.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/battle/BallHitEffect.h"
#include "game/core/CannonData.h"

namespace qx {

class ElectrostaticAdsorptionHandler : public Component {
 public:
  std::optional<CannonData> cannonData;  // AdsorptionForce
  Ref<BallHitEffect> hitEffect;
  bool triggered = false;    // the removal has been scheduled
  float removeDelay = 3.0f;  // seconds from the first trigger contact to the removal

  void Init(const CannonData& data);

  // Takes the shell out of the live shells and destroys it; run by the delayed call.
  void RemoveBall();

  void OnTriggerStay(Collider& other) override;

 private:
  void SilenceFirstChild();
};

}  // namespace qx
