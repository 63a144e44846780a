#pragma once
// The view of one slice of a reward wheel: icon, lamp, value text, multiplier text and trial badge. Its
// row of the sector table is its place among the wheel's slices, given by the wheel.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/RewardData.h"

namespace qx {

class Image;
class Text;
struct RewardItem;

class ChunkSlice : public Component {
 public:
  Ref<Image> iconSpRend;
  Ref<Image> spRend;  // the lamp: lit when enabled
  Ref<Text> valueText;
  Ref<Text> diamondRatioText;  // may be absent
  Ref<Object> ImgTrial;        // may be absent
  RewardType rewardType = RewardType::Diamond;

  // Icon, badge and texts of the row; baseAmount is what a multiplier slice multiplies.
  void Apply(int row, const RewardItem& item, int baseAmount);
  void UpdateValueText(std::string text);
  void SetLit(bool lit);
  bool lit() const;
  // The slice's idle tick while the wheel waits; it changes nothing on screen.
  void AnimatePoints(bool on);
  int sliceIndex() const { return sliceIndex_; }

 private:
  int sliceIndex_ = 0;
};

}  // namespace qx
