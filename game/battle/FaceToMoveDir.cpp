/*
 * Compares the position with the last one that counted as a move and turns the object along the
 * difference.
 */
#include "game/battle/FaceToMoveDir.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/physics/SafeNormalize.h"

namespace qx {

QX_REGISTER_COMPONENT(FaceToMoveDir) {}

void FaceToMoveDir::Start() { lastPosition = transform().position(); }

void FaceToMoveDir::Update() {
  const glm::vec3 position = transform().position();
  const glm::vec3 moved = position - lastPosition;
  // Written as a negated "greater than" so that a NaN length also returns here.
  if (!(glm::length(moved) > kMinMove)) return;
  // Updated only after a large enough move, so tiny steps add up: at 0.000004 a frame the third
  // one passes kMinMove.
  lastPosition = position;
  const glm::vec3 direction = SafeNormalize(moved);
  if (direction != glm::vec3(0.0f)) transform().LookAt(position + direction);
}

}  // namespace qx
