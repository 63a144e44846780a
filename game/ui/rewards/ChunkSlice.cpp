/*
 * Shows one wheel slice: Apply turns a reward item into icon, texts and badge by way of
 * DisplayFor, and the lamp and the idle routine are switched separately.
 */
#include "game/ui/rewards/ChunkSlice.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/rewards/PanelParts.h"
#include "game/ui/rewards/WheelRules.h"

namespace qx {

QX_REGISTER_COMPONENT(ChunkSlice) {
  type.Field("iconSpRend", &ChunkSlice::iconSpRend)
      .Field("spRend", &ChunkSlice::spRend)
      .Field("valueText", &ChunkSlice::valueText)
      .Field("diamondRatioText", &ChunkSlice::diamondRatioText)
      .Field("ImgTrial", &ChunkSlice::ImgTrial)
      .Field("rewardType", &ChunkSlice::rewardType);
}

namespace {

// Never finishes by itself; it runs until StopAllRoutines ends it.
Routine IdleTick() {
  for (;;) co_await Wait(0.1f);
}

}  // namespace

void ChunkSlice::Apply(int row, const RewardItem& item, int baseAmount) {
  sliceIndex_ = row;
  rewardType = item.rewardType;
  rewards::SetSprite(iconSpRend, item.rewardSprite);
  const SliceDisplay display = DisplayFor(item, baseAmount);
  // The row, reward type and icon are already updated here; only the badge and the texts keep what
  // the template holds.
  if (display.keepTemplate) return;
  rewards::Show(ImgTrial, display.trialBadge);
  UpdateValueText(display.value);
  rewards::SetText(diamondRatioText, display.ratio);
  rewards::Show(diamondRatioText, display.ratioShown);
}

void ChunkSlice::UpdateValueText(std::string text) { rewards::SetText(valueText, std::move(text)); }

void ChunkSlice::SetLit(bool on) {
  if (Image* lamp = spRend.Get()) lamp->SetEnabled(on);
}

bool ChunkSlice::lit() const {
  const Image* lamp = spRend.Get();
  // A slice without a lamp image counts as unlit, even after SetLit(true).
  return lamp && lamp->enabled();
}

void ChunkSlice::AnimatePoints(bool on) {
  // Stopping first keeps repeated calls with true from piling up routines, but it ends every
  // routine of this component.
  StopAllRoutines();
  if (on) StartRoutine(IdleTick());
}

}  // namespace qx
