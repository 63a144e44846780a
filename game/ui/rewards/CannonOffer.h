#pragma once
// The rules of the new-cannon offer: which buy control it shows, when a purchase may go ahead, what a
// purchase and an equip change in the player's data.

#include <functional>
#include <string>

#include "game/core/CannonData.h"
#include "game/core/PlayerData.h"

namespace qx {

struct OfferControls {
  bool diamondControl = false;  // the level is reached: buy with diamonds
  bool videoControl = false;    // not yet: a video waives the level
  std::string price;
};
OfferControls ControlsFor(const CannonData& cannon, int currentLevel);

// The diamond control buys when the level is reached and the diamonds cover the price.
bool MayBuyWithDiamonds(const PlayerData& data, const CannonData& cannon);
// The video waives the level, never the price.
bool MayBuyByVideo(const PlayerData& data, const CannonData& cannon);

// Spends the price through addDiamond (a negative amount) and owns the cannon, listed once.
void PurchaseCannon(PlayerData& data, const CannonData& cannon, const std::function<void(int)>& addDiamond);
// The cannon becomes current and its red dot seen.
void EquipCannon(PlayerData& data, const std::string& cannonId);

// Appends the id unless the list holds it.
void AddOnce(std::vector<std::string>& list, const std::string& id);
bool Contains(const std::vector<std::string>& list, const std::string& id);

}  // namespace qx
