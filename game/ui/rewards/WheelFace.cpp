/*
 * Holds the slice views and copies the marquee's lamp states onto them. Setup must run first,
 * because the other methods work on the slices it collected and do nothing to views outside that
 * list.
 */
#include "game/ui/rewards/WheelFace.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/ui/rewards/ChunkSlice.h"

namespace qx {

WheelFace::WheelFace(IntDraw draw) : marquee_(SpinWheelSetup::kRows, std::move(draw)) {}

void WheelFace::Setup(Object* chunksParent, int rows) {
  slices_.clear();
  if (!chunksParent) return;
  for (ChunkSlice* slice : chunksParent->GetComponentsInChildren<ChunkSlice>(true))
    slices_.emplace_back(slice);
  // Surplus views are dropped from the list and keep their own rotation. The angle below comes
  // from the table's row count, so with too few views the spacing stays that of the full wheel.
  const int placed = std::min(rows, static_cast<int>(slices_.size()));
  slices_.resize(static_cast<size_t>(std::max(placed, 0)));
  for (int i = 0; i < placed; ++i) {
    slices_[static_cast<size_t>(i)]->transform().SetLocalEulerAngles({0.0f, 0.0f, SliceRotation(i, rows)});
  }
}

void WheelFace::ShowRows(const SpinWheelSetup& setup, int baseAmount) {
  const size_t count = std::min(slices_.size(), setup.rewarItem.size());
  for (size_t i = 0; i < count; ++i) {
    if (ChunkSlice* slice = slices_[i].Get())
      slice->Apply(static_cast<int>(i), setup.rewarItem[i], baseAmount);
  }
}

void WheelFace::WheelAnimation(bool on) {
  for (const auto& slice : slices_) {
    if (ChunkSlice* alive = slice.Get()) alive->AnimatePoints(on);
  }
  if (on) {
    marquee_.Start();
  } else {
    marquee_.Stop();
  }
  // Applied at once, so that stopping darkens the lamps even if no further Update follows.
  LightLamps();
}

void WheelFace::Update(float seconds) {
  marquee_.Update(seconds);
  LightLamps();
}

void WheelFace::LightLamps() {
  const auto& lit = marquee_.lit();
  for (size_t i = 0; i < slices_.size() && i < lit.size(); ++i) {
    if (ChunkSlice* slice = slices_[i].Get()) slice->SetLit(lit[i]);
  }
}

}  // namespace qx
