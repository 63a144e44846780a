/*
 * Picks one handler by the record's BallType, adds it to the shell and initialises it before
 * handing it back as a plain Component.
 */
#include "game/battle/CannonBallBehaviour.h"

#include "engine/core/Object.h"
#include "game/battle/ElectrostaticAdsorptionHandler.h"
#include "game/battle/ElectrostaticArcHandler.h"
#include "game/battle/ElectrostaticDoubleHandler.h"
#include "game/battle/FireBallBombHandler.h"
#include "game/battle/FireBallSplitHandler.h"
#include "game/battle/IceBallFrozenHandler.h"
#include "game/core/CannonData.h"

namespace qx {
namespace {

// Handler must be a component whose Init accepts the cannon's record; a new type with such an Init
// needs just one more case below.
template <class Handler>
Component* AddWithRecord(Object& shell, const CannonData& data) {
  auto* handler = shell.AddComponent<Handler>();
  handler->Init(data);
  return handler;
}

}  // namespace

Component* AddBallBehaviour(Object& shell, const CannonData& data) {
  switch (data.BallType) {
    case BallType::Noraml:
      return nullptr;
    case BallType::ElectrostaticArc:
      return AddWithRecord<ElectrostaticArcHandler>(shell, data);
    case BallType::ElectrostaticAdsorption:
      return AddWithRecord<ElectrostaticAdsorptionHandler>(shell, data);
    // This handler's Init takes no record, so it cannot go through AddWithRecord.
    case BallType::ElectrostaticDouble: {
      auto* handler = shell.AddComponent<ElectrostaticDoubleHandler>();
      handler->Init();
      return handler;
    }
    case BallType::FireBallBomb:
      return AddWithRecord<FireBallBombHandler>(shell, data);
    case BallType::FireBallSplit:
      return AddWithRecord<FireBallSplitHandler>(shell, data);
    case BallType::IceBallFrozen:
      return AddWithRecord<IceBallFrozenHandler>(shell, data);
  }
  // Reached only by a BallType that matches no case; such a shell flies without a behaviour, as a
  // plain one does.
  return nullptr;
}

}  // namespace qx
