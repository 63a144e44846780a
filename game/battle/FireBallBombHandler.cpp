#include "game/battle/FireBallBombHandler.h"

#include "engine/assets/ComponentRegistry.h"

namespace qx {

QX_REGISTER_COMPONENT(FireBallBombHandler) {}

void FireBallBombHandler::Init(const CannonData& data) {
  cannonData = data;
  hitEffect = GetComponent<BallHitEffect>();
}

}  // namespace qx
