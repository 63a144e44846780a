#pragma once
// The tutorial guide's state machine over its steps, and the registry of the objects a step can pass
// the player's input to. A plain object, created on first use; the registry is filled by the screens
// that own the targets.

#include <map>

#include "engine/core/Handle.h"
#include "game/core/GuideStaticData.h"

namespace qx {

class Object;

class GuideManager {
 public:
  static GuideManager& Instance();

  bool isGuiding = false;  // a step is on screen
  std::map<GuideTarget, Ref<Object>> guideTargets;

 private:
  GuideManager() = default;
};

}  // namespace qx
