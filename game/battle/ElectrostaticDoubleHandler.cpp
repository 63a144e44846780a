#include "game/battle/ElectrostaticDoubleHandler.h"

#include "engine/assets/ComponentRegistry.h"

namespace qx {

QX_REGISTER_COMPONENT(ElectrostaticDoubleHandler) {}

void ElectrostaticDoubleHandler::Init() { hitEffect = GetComponent<BallHitEffect>(); }

}  // namespace qx
