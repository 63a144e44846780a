#include "game/battle/ElectrostaticAdsorptionHandler.h"

#include "engine/assets/ComponentRegistry.h"

namespace qx {

QX_REGISTER_COMPONENT(ElectrostaticAdsorptionHandler) {}

void ElectrostaticAdsorptionHandler::Init(const CannonData& data) {
  cannonData = data;
  hitEffect = GetComponent<BallHitEffect>();
}

}  // namespace qx
