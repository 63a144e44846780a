#include "game/battle/IceBallFrozenHandler.h"

#include "engine/assets/ComponentRegistry.h"

namespace qx {

QX_REGISTER_COMPONENT(IceBallFrozenHandler) {}

void IceBallFrozenHandler::Init(const CannonData& data) { cannonData = data; }

}  // namespace qx
