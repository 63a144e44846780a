/*
 * Filters the configured super cannons down to those the player has not unlocked and draws one of
 * them for the offer.
 */
#include "game/ui/rewards/TrialOffers.h"

#include "game/core/GameConfig.h"
#include "game/ui/rewards/CannonOffer.h"

namespace qx {

std::vector<std::string> LockedSuperCannons(const PlayerData& data) {
  std::vector<std::string> locked;
  for (const std::string& id : GameConfig::SuperTrialCannonIds) {
    if (!Contains(data.UnlockedAvatarIds, id)) locked.push_back(id);
  }
  return locked;
}

std::optional<std::string> ChooseSuperTrialCannon(const PlayerData& data, const IntDraw& draw) {
  const auto locked = LockedSuperCannons(data);
  if (locked.empty()) return std::nullopt;
  // The clamp keeps the index inside the list even if the supplied draw returns a value out of
  // range; the empty list was handled above.
  const int pick = ClampRow(draw(0, static_cast<int>(locked.size())), static_cast<int>(locked.size()));
  return locked[static_cast<size_t>(pick)];
}

}  // namespace qx
