/*
 * Holds the checks and the data changes of a cannon purchase apart: PurchaseCannon tests nothing
 * itself, so a caller asks the matching MayBuy function first.
 */
#include "game/ui/rewards/CannonOffer.h"

#include <algorithm>

namespace qx {

OfferControls ControlsFor(const CannonData& cannon, int currentLevel) {
  OfferControls controls;
  controls.price = std::to_string(cannon.Price);
  // Exactly one control shows: for UnlockLevel 8, level 7 gets the video and level 8 the diamonds.
  controls.videoControl = currentLevel < cannon.UnlockLevel;
  controls.diamondControl = !controls.videoControl;
  return controls;
}

bool MayBuyWithDiamonds(const PlayerData& data, const CannonData& cannon) {
  return data.currentLevel >= cannon.UnlockLevel && MayBuyByVideo(data, cannon);
}

bool MayBuyByVideo(const PlayerData& data, const CannonData& cannon) {
  // A negative price is refused, since PurchaseCannon negates it and would add diamonds. A price
  // of 0 passes with 0 diamonds.
  return cannon.Price >= 0 && data.Diamond >= cannon.Price;
}

void PurchaseCannon(PlayerData& data, const CannonData& cannon, const std::function<void(int)>& addDiamond) {
  addDiamond(-cannon.Price);
  AddOnce(data.UnlockedAvatarIds, cannon.Id);
}

void EquipCannon(PlayerData& data, const std::string& cannonId) {
  AddOnce(data.RedDotAvatarIds, cannonId);
  data.CurrentAvatarId = cannonId;
}

bool Contains(const std::vector<std::string>& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

void AddOnce(std::vector<std::string>& list, const std::string& id) {
  if (!Contains(list, id)) list.push_back(id);
}

}  // namespace qx
