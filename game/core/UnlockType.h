#pragma once

namespace qx {

// How a catalogue item is obtained.
enum class UnlockType {
  Unlocked = 0,         // owned from the start: no price, no level
  LevelAndDiamond = 1,  // bought for its price once the current level reaches its unlock level
  SpinWheel = 2,        // never listed by the cannon shop
};

}  // namespace qx
