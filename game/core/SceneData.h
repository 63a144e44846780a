#pragma once

#include <string>

#include "game/core/UnlockType.h"

namespace qx {

// One background scene; its icon under "UIAssets/" and the scene object are loaded by its id.
struct SceneData {
  std::string Id{};  // "Scenes_" and two digits
  qx::UnlockType UnlockType = qx::UnlockType::Unlocked;
  int UnlockLevel = 0;
  int Price = 0;
};

}  // namespace qx
