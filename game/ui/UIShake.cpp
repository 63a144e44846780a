#include "game/ui/UIShake.h"

#include <glm/glm.hpp>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace qx {
namespace {

glm::vec3 RandomInsideUnitSphere() {
  // Rejection keeps the points uniform over the ball; three in four draws land inside.
  for (;;) {
    const glm::vec3 point(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
    if (glm::dot(point, point) <= 1.0f) return point;
  }
}

}  // namespace

void UIShake::Start(double now) {
  isShaking_ = true;
  shakeStartTime_ = now;
}

void UIShake::Update(double now, float duration, float level, Transform& target) {
  if (!isShaking_) return;
  target.SetLocalPosition(RandomInsideUnitSphere() * level);
  if (now - shakeStartTime_ >= duration) Reset(target);
}

void UIShake::Reset(Transform& target) {
  isShaking_ = false;
  target.SetLocalPosition(glm::vec3(0.0f));
}

}  // namespace qx
