#pragma once
// The rules of the two cannon-trial panels: which super cannon is offered, and when the win panel offers
// one.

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

// After each win: counts the win and says whether the super-cannon panel is offered now (which sets the
// count back to 0). chance is a uniform draw in [0, 1].
bool OfferSuperTrialAfterWin(int& winsSinceOffer, bool trialRunning, float chance, const PlayerData& data);

}  // namespace qx
