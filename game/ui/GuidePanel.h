#pragma once
// The guide layer of the UI canvas: builds the object of the tutorial step on screen from the step's
// template, binds its input area to the step's target, and removes it when the step ends.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ui/GuideManager.h"

namespace qx {

class GuidePanel : public Component, public GuideDisplay {
 public:
  Ref<Object> currentGuide;

  bool TriggerGuide(const GuideInfo& info, const GuideStaticData& row) override;
  void FinishedGuide() override;
};

}  // namespace qx
