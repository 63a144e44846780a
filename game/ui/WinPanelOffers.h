#pragma once
// The decisions taken when the win panel opens: whether to ask for a rating, which collection reward to
// grant, and whether to offer a super-cannon trial. Plain rules; the main UI controller shows the panels.

#include <functional>
#include <optional>
#include <vector>

#include "game/core/CollectionData.h"
#include "game/core/PlayerData.h"
#include "game/core/RewardData.h"

namespace qx {

// After completing level `currentLevel - 1`: the rate-us panel opens on the configured levels until it
// has been answered.
bool ShouldAskForRating(const PlayerData& data);

// Grants at most one collection reward, the first reachable and not yet granted, in catalogue order.
// A Cannon reward joins the owned cannons (once); the caller pays out a Diamond reward through the
// prize event. The reward's row is recorded as granted.
std::optional<RewardData> TakeCollectionReward(PlayerData& data, const std::vector<CollectionData>& collections);

// Counts a completed level toward the super-cannon trial offer and draws it (draw() gives a number in
// [0, 1]). True when the offer is to be shown; the counter then starts over, and a failed draw keeps it.
bool TakeSuperTrialOffer(const PlayerData& data, int trialCannonSubLevel, const std::function<float()>& draw);

}  // namespace qx
