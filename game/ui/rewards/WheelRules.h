#pragma once
// What the reward wheel shows and pays, slice by slice, and how a spin is drawn and turned. The wheel
// components only put these results on screen.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/anim/AnimationCurve.h"
#include "game/ui/PanelHooks.h"
#include "game/ui/rewards/SpinWheelSetup.h"

namespace qx {

// The analytics and advert names of one mode.
struct SpinModeNames {
  std::string_view requestEvent;  // logged when the video is asked for
  std::string_view placementTag;
  std::string_view rewardEvent;  // logged when the video pays
};
std::optional<SpinModeNames> NamesFor(SpinWheelMode mode);

// What one slice shows. A DiamondCollectionRatio row keeps the template's badge and texts.
struct SliceDisplay {
  bool keepTemplate = false;
  bool trialBadge = false;
  std::string value;  // the value text
  bool ratioShown = false;
  std::string ratio;  // "x" and the multiplier
};
// baseAmount is the amount given to the wheel's Init: only a DiamondRatio slice shows it.
SliceDisplay DisplayFor(const RewardItem& row, int baseAmount);

struct WheelPayout {
  enum class Kind { None, Diamonds, SuperFire, CannonTrial };
  Kind kind = Kind::None;
  int diamonds = 0;
  std::string id;     // super-fire or cannon id
  int subLevels = 0;  // of a cannon trial
};
WheelPayout PayoutFor(const RewardItem& row, int baseAmount);

// An index into a table of `rows` rows: 0 to rows - 1 (0 for an empty table).
int ClampRow(int index, int rows);

// A uniform integer in [min, max); min when the range is empty.
using IntDraw = std::function<int(int minInclusive, int maxExclusive)>;

struct SpinPlan {
  int duration = 0;       // seconds
  int selected = 0;       // the slice drawn
  int targetDegrees = 0;  // whole turns for the duration, then the slice's angle
};
SpinPlan PlanSpin(const SpinWheelSetup& setup, const IntDraw& draw);

// Degrees of the slice's step: 360 / rows in whole numbers (45 for eight).
int SliceAngle(int rows);
// The rotation of slice i on the wheel's face.
float SliceRotation(int index, int rows);

// The arrow's angle `elapsed` seconds into a turn from start to target along the easing curve; exactly
// the target once the duration has passed.
float ArrowAngle(float start, float target, const AnimationCurve& curve, float elapsed, float duration);

}  // namespace qx
