/*
 * Checks the tag first and then looks for a Rigidbody on the same object, so callers need one null
 * test for both.
 */
#include "game/battle/ElectrostaticBlocks.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameUtils.h"

namespace qx {

Rigidbody* ObstacleBody(const Collider& collider) {
  const Object& object = collider.object();
  if (!object.CompareTag(GameUtils::ObstaclesTag)) return nullptr;
  return object.GetComponent<Rigidbody>();
}

}  // namespace qx
