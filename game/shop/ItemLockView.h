#pragma once
// How a cell of the super-fire and scene shops shows its lock: below the unlock level a bar filled by
// the share of the way there with the level texts; from the unlock level on the buy mark; owned, none
// of them.

#include <string>

namespace qx {

struct ItemLockView {
  bool locked = false;       // ImgLocked and ImgLocked_1: not owned
  bool belowLevel = false;   // ImgLockedFG, TextLevel and TextReachLevel
  bool showGet = false;      // the buy mark
  float fill = 1.0f;         // of ImgUnlocked and ImgUnlocked_1
  std::string levelText;     // "3/<color=#FFDF49>10</color>"
  std::string reachLevelText;  // "reach level 10"
};

ItemLockView LockViewOf(bool owned, int currentLevel, int unlockLevel);

}  // namespace qx
