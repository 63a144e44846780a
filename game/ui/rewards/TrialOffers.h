#pragma once
// Which super cannon the super-cannon trial panel offers. When the win panel offers it at all is the
// main UI controller's rule (TakeSuperTrialOffer, WinPanelOffers.h).

#include <optional>
#include <string>
#include <vector>

#include "game/core/PlayerData.h"
#include "game/ui/rewards/WheelRules.h"

namespace qx {

// The super cannons the player does not own, in the configured order.
std::vector<std::string> LockedSuperCannons(const PlayerData& data);
// One of them, drawn uniformly; none when every super cannon is owned.
std::optional<std::string> ChooseSuperTrialCannon(const PlayerData& data, const IntDraw& draw);

}  // namespace qx
