/*
 * Holds the wheel's rules as plain functions: what a row shows, what it pays, and where and how
 * long the arrow turns. Randomness comes in through the draw argument, so the same draws give the
 * same plan.
 */
#include "game/ui/rewards/WheelRules.h"

#include <algorithm>

namespace qx {

std::optional<SpinModeNames> NamesFor(SpinWheelMode mode) {
  switch (mode) {
    case SpinWheelMode::LevelWin:
      return SpinModeNames{"StartSpinVideo", "VideoStartSpin", "StartSpinVideoSucceed"};
    case SpinWheelMode::CollectionDiamond:
      return SpinModeNames{"CollectionDiamondStartSpinVideo", "VideoCollectionDiamondStartSpin",
                           "CollectionDiamondStartSpinVideoSucceed"};
  }
  // Reached only by a value outside the listed modes; the wheel then requests no video.
  return std::nullopt;
}

SliceDisplay DisplayFor(const RewardItem& row, int baseAmount) {
  SliceDisplay display;
  switch (row.rewardType) {
    case RewardType::Diamond:
      display.value = std::to_string(row.rewardQuantity);
      break;
    case RewardType::SuperFire:
    case RewardType::Cannon:
      display.trialBadge = true;
      break;
    case RewardType::DiamondRatio:
      // Shows the two factors apart, while PayoutFor pays their product: an amount of 40 with a
      // quantity of 3 shows "40" and "x3" and pays 120.
      display.value = std::to_string(baseAmount);
      display.ratioShown = true;
      display.ratio = "x" + std::to_string(row.rewardQuantity);
      break;
    case RewardType::DiamondCollectionRatio:
      display.keepTemplate = true;
      break;
  }
  return display;
}

WheelPayout PayoutFor(const RewardItem& row, int baseAmount) {
  WheelPayout payout;
  switch (row.rewardType) {
    case RewardType::Diamond:
      payout.kind = WheelPayout::Kind::Diamonds;
      payout.diamonds = row.rewardQuantity;
      break;
    case RewardType::DiamondRatio:
      payout.kind = WheelPayout::Kind::Diamonds;
      payout.diamonds = baseAmount * row.rewardQuantity;
      break;
    case RewardType::SuperFire:
      payout.kind = WheelPayout::Kind::SuperFire;
      payout.id = row.rewardId;
      break;
    case RewardType::Cannon:
      payout.kind = WheelPayout::Kind::CannonTrial;
      payout.id = row.rewardId;
      payout.subLevels = row.rewardQuantity;
      break;
    case RewardType::DiamondCollectionRatio:
      break;
  }
  return payout;
}

// Returns 0 even when there are no rows, so a caller must rule out an empty list before indexing
// with it.
int ClampRow(int index, int rows) { return std::clamp(index, 0, std::max(0, rows - 1)); }

SpinPlan PlanSpin(const SpinWheelSetup& setup, const IntDraw& draw) {
  const int rows = static_cast<int>(setup.rewarItem.size());
  SpinPlan plan;
  // The duration is drawn before the slice, and not at all when the bounds leave no range; a
  // scripted draw has to supply its numbers in that order.
  plan.duration = setup.spinDurationMax > setup.spinDurationMin
                      ? draw(setup.spinDurationMin, setup.spinDurationMax)
                      : setup.spinDurationMin;
  plan.selected = ClampRow(draw(0, SpinWheelSetup::kRows), rows);
  // Whole turns plus the slice's offset. With speed 1, 5 seconds and slice 3 of 8, this is 1800 +
  // 135 = 1935 degrees, so the arrow stops at 135.
  plan.targetDegrees = setup.speed * plan.duration * 360 + plan.selected * SliceAngle(rows);
  return plan;
}

// Whole-number division: eight rows give 45 degrees, while seven would give 51 and leave 3 degrees
// over. Zero rows give 0 instead of a division by zero.
int SliceAngle(int rows) { return rows > 0 ? 360 / rows : 0; }

// Slice 3 of 8 is turned to 22.5 + 135 = 157.5 degrees.
float SliceRotation(int index, int rows) { return 22.5f + static_cast<float>(index * SliceAngle(rows)); }

float ArrowAngle(float start, float target, const AnimationCurve& curve, float elapsed, float duration) {
  // Also catches a zero duration before the division below.
  if (duration <= 0.0f || elapsed >= duration) return target;
  return start + (target - start) * curve.Evaluate(elapsed / duration);
}

}  // namespace qx
