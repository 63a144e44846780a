/*
 * The erase count decides everything: only a call that finds the id also drops the position entry
 * and adds the score.
 */
#include "game/battle/BlockRemoval.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Tags.h"
#include "game/battle/GameWorld.h"
#include "game/core/BattleHost.h"

namespace qx {

bool TakeOutOfPlay(Object& block, const TakeOutOfPlayOptions& options) {
  if (options.retag) (void)block.SetTag(kUntagged);
  const bool removed = GameWorld::Instance && GameWorld::Instance->currentObstacles.erase(block.id()) > 0;
  if (removed) {
    GameWorld::Instance->currentObstaclePositions.erase(block.id());
    if (BattleHost* host = BattleHost::Instance) host->AddScore(1);
  }
  // Runs even when the block was not in the table; a delay of 0 still destroys it.
  if (options.destroyAfter) block.scene().Destroy(&block, *options.destroyAfter);
  return removed;
}

}  // namespace qx
