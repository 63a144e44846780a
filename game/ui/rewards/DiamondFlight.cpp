/*
 * Draws the random timings and turning points of one diamond's flight, leaving the movement itself
 * to the caller.
 */
#include "game/ui/rewards/DiamondFlight.h"

namespace qx {

DiamondFlightPlan PlanDiamondFlight(const glm::vec3& startLocal, const DiamondTimeRanges& ranges,
                                    const FloatDraw& draw) {
  DiamondFlightPlan plan;
  plan.upTarget = plan.downTarget = startLocal;
  plan.upTime = draw(ranges.UpTimeMin, ranges.UpTimeMax);
  plan.downTime = draw(ranges.DownTimeMin, ranges.DownTimeMax);
  plan.stayTime = draw(ranges.StayTimeMin, ranges.StayTimeMax);
  plan.flyTime = draw(ranges.FlyTimeMin, ranges.FlyTimeMax);
  // With 80 drawn and the second draw at 0.3, side becomes -80: the top lies 40 to the left, the
  // landing point 80.
  float side = draw(50.0f, 100.0f);
  if (!(draw(0.0f, 1.0f) > 0.5f)) side = -side;
  plan.upTarget.x += side * 0.5f;
  plan.upTarget.y += draw(100.0f, 200.0f);
  plan.downTarget.x += side;
  return plan;
}

int DiamondBurstSize(const IntDraw& draw) { return draw(8, 12); }

}  // namespace qx
