#pragma once
// Children in a row (HorizontalLayoutGroup) or a column from the top down (VerticalLayoutGroup), with
// `spacing` between them. Along the line a child keeps its size unless the group controls it; with
// childForceExpand the free room is shared out, either as equal sizes (when the group controls the
// size) or as equal slots that each child sits in by the alignment. Across the line a child keeps its
// size, or fills the inner room when the group both controls and expands that size.

#include "engine/ui/LayoutGroup.h"

namespace qx {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.0f;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;

  void SetLayout() override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace qx
