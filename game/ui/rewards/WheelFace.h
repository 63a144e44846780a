#pragma once
// The face both reward wheels share: the slice views under the slices' parent, each turned to its place
// and showing its row of the sector table, and the lamp marquee that lights them.

#include <vector>

#include "engine/core/Handle.h"
#include "game/ui/rewards/LampMarquee.h"
#include "game/ui/rewards/SpinWheelSetup.h"

namespace qx {

class ChunkSlice;
class Object;

class WheelFace {
 public:
  explicit WheelFace(IntDraw draw);

  // Collects the slice views under the parent in hierarchy order and turns each to its place; only as
  // many as both the table's rows and the views allow.
  void Setup(Object* chunksParent, int rows);
  // Every slice shows its row: icon, badge, its own value, a multiplier slice the base amount.
  void ShowRows(const SpinWheelSetup& setup, int baseAmount);
  // The marquee on or off; off also darkens every lamp.
  void WheelAnimation(bool on);
  void BlinkWinner(int slice) { marquee_.StartWinner(slice); }
  // Steps the marquee by one frame and lights the lamps from it.
  void Update(float seconds);

  const std::vector<Ref<ChunkSlice>>& slices() const { return slices_; }
  const LampMarquee& marquee() const { return marquee_; }

 private:
  void LightLamps();

  std::vector<Ref<ChunkSlice>> slices_;
  LampMarquee marquee_;
};

}  // namespace qx
