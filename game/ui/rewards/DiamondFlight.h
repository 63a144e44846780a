#pragma once
// The path of one flying diamond: it rises while drifting to one side, falls back to its start height
// twice as far out, waits and flies to the diamond counter. Positions are in the units of the canvas that
// holds the spawner.

#include <functional>

#include <glm/glm.hpp>

#include "game/ui/rewards/WheelRules.h"

namespace qx {

// A uniform float in [min, max], both ends reachable.
using FloatDraw = std::function<float(float minInclusive, float maxInclusive)>;

struct DiamondTimeRanges {  // seconds
  float UpTimeMin = 0.2f, UpTimeMax = 0.3f;
  float DownTimeMin = 0.2f, DownTimeMax = 0.3f;
  float StayTimeMin = 0.2f, StayTimeMax = 0.3f;
  float FlyTimeMin = 0.6f, FlyTimeMax = 0.8f;
};

struct DiamondFlightPlan {
  glm::vec3 upTarget{0.0f};    // local
  glm::vec3 downTarget{0.0f};  // local
  float upTime = 0.0f, downTime = 0.0f, stayTime = 0.0f, flyTime = 0.0f;
  float total() const { return upTime + downTime + stayTime + flyTime; }
};
DiamondFlightPlan PlanDiamondFlight(const glm::vec3& startLocal, const DiamondTimeRanges& ranges,
                                    const FloatDraw& draw);

// How many diamonds one burst holds: 8 to 11.
int DiamondBurstSize(const IntDraw& draw);
inline constexpr float kDiamondSpawnInterval = 0.02f;  // seconds between two diamonds of a burst

}  // namespace qx
