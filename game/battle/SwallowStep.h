#pragma once
// One frame of an object that the black hole holds: it shrinks and is pulled toward the hole's centre by
// the fraction min(1, frame time x rate), then swirls about the world z axis through the centre and
// spins about its own z axis, both at 360 degrees per second.

#include <algorithm>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/battle/ShrinkStep.h"

namespace qx {

struct SwallowedPose {
  glm::vec3 position{0.0f};                    // world
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // world
  glm::vec3 localScale{1.0f};
};

inline constexpr float kSwirlDegreesPerSecond = 360.0f;

// A scale that would not stay finite keeps both scale and position for the frame; the turns still apply.
inline SwallowedPose SwallowStep(const SwallowedPose& pose, const glm::vec3& centre, float deltaTime,
                                 float rate) {
  SwallowedPose next = pose;
  if (auto shrunk = ShrinkStep(pose.localScale, deltaTime, rate)) {
    next.localScale = *shrunk;
    next.position = glm::mix(pose.position, centre, std::min(1.0f, deltaTime * rate));
  }
  const glm::quat turn =
      glm::angleAxis(glm::radians(deltaTime * kSwirlDegreesPerSecond), glm::vec3(0.0f, 0.0f, 1.0f));
  next.position = centre + turn * (next.position - centre);
  next.rotation = next.rotation * turn;
  return next;
}

}  // namespace qx
