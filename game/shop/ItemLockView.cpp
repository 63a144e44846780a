/*
 * Derives a cell's lock display from ownership and two levels alone; an owned item keeps the
 * defaults, with a full bar.
 */
#include "game/shop/ItemLockView.h"

#include "game/core/GameConst.h"

namespace qx {

ItemLockView LockViewOf(bool owned, int currentLevel, int unlockLevel) {
  ItemLockView view;
  if (owned) return view;
  view.locked = true;
  if (currentLevel < unlockLevel) {
    view.belowLevel = true;
    // Level 3 of 10 fills 0.3. With levels from 0 up, this branch implies an unlock level above 0.
    view.fill = static_cast<float>(currentLevel) / static_cast<float>(unlockLevel);
    view.levelText = std::to_string(currentLevel) + "/<color=#FFDF49>" + std::to_string(unlockLevel) + "</color>";
    view.reachLevelText = GameConst::TextReachLevel() + std::to_string(unlockLevel);
  } else {
    view.showGet = true;
  }
  return view;
}

}  // namespace qx
