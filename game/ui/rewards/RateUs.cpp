#include "game/ui/rewards/RateUs.h"

#include <algorithm>

#include "game/core/GameConfig.h"

namespace qx {
namespace {
constexpr const char* kApplicationId = "com.melvar.qx";
}  // namespace

bool ShouldShowRatePanel(const PlayerData& data) {
  const auto& levels = GameConfig::RateCheckLevels;
  const bool checkLevel = std::find(levels.begin(), levels.end(), data.currentLevel - 1) != levels.end();
  return checkLevel && GameConfig::RatePanelEnabled && !data.IsNewRateShown;
}

std::string StoreLink() { return std::string("market://details?id=") + kApplicationId; }

}  // namespace qx
