#pragma once
// The reward wheel's sector table: eight rows, one per slice (row i is slice i), and the spin's speed and
// duration range. Loaded once from the resource "FortuneWheelSetup"; both wheels read the same rows.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "game/core/RewardData.h"

namespace qx {

// One row of the table.
struct RewardItem {
  std::string rewardSprite;  // resource path of the slice's icon
  int rewardQuantity = 0;  // diamonds (Diamond), multiplier (DiamondRatio), sub-levels of the trial (Cannon)
  RewardType rewardType = RewardType::Diamond;
  std::string rewardId;  // super-fire id (SuperFire) or cannon id (Cannon); empty otherwise
};

struct SpinWheelSetup {
  static constexpr int kRows = 8;  // the wheel's art places eight slices

  std::vector<RewardItem> rewarItem;
  int speed = 1;            // full turns per second of a spin
  int spinDurationMin = 4;  // seconds
  int spinDurationMax = 6;  // spin durations are drawn below this bound

  // Reads the table's file form; refuses a table whose rows are not exactly eight, an unknown type, a
  // negative number, an empty duration range or a reward id the catalogues do not hold. The error says
  // what is wrong and where.
  static Result<SpinWheelSetup> FromJsonText(std::string_view text);

  // The table of the resource "FortuneWheelSetup", read on first use and kept; the load error when the
  // file is missing or refused.
  static const Result<SpinWheelSetup>& Instance();
};

}  // namespace qx
