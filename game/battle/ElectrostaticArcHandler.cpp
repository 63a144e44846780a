#include "game/battle/ElectrostaticArcHandler.h"

#include "engine/assets/ComponentRegistry.h"

namespace qx {

QX_REGISTER_COMPONENT(ElectrostaticArcHandler) {}

void ElectrostaticArcHandler::Init(const CannonData& data) {
  cannonData = data;
  hitEffect = GetComponent<BallHitEffect>();
}

}  // namespace qx
