#pragma once

#include <map>

#include "game/core/GuideStaticData.h"

namespace qx {

enum class GuideStateType {
  Deactive = 0,
  Active = 1,
  Guiding = 2,
  Finished = 3,
  WaitFinished = 4,
};

// The run-time state of one tutorial step. The stored step, not the catalogue row, is what a load uses.
struct GuideInfo {
  int Id = 0;
  GuideStateType GuideState = GuideStateType::Deactive;
  GuideStaticData StaticData{};

  bool operator==(const GuideInfo&) const = default;
};

// Step id to its state.
using GuideInfoMap = std::map<int, GuideInfo>;

}  // namespace qx
