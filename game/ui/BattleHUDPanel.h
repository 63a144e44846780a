#pragma once
// The battle HUD's registration with the tutorial guide: when it is created, its play-control panel
// becomes the guide's PlayCtrlPanel target, replacing an earlier one.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace qx {

class BattleHUDPanel : public Component {
 public:
  Ref<Object> PlayCtrlPanel;

  void Awake() override;
};

}  // namespace qx
