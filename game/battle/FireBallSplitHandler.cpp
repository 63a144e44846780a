#include "game/battle/FireBallSplitHandler.h"

#include "engine/assets/ComponentRegistry.h"

namespace qx {

QX_REGISTER_COMPONENT(FireBallSplitHandler) {}

void FireBallSplitHandler::Init(const CannonData& data) {
  cannonData = data;
  hitEffect = GetComponent<BallHitEffect>();
}

}  // namespace qx
