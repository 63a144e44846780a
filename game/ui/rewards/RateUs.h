#pragma once
// When the rate-us panel shows, and the store page it opens.

#include <string>

#include "game/core/PlayerData.h"

namespace qx {

// After a completed level (currentLevel already counts the next one): the level just completed is a
// check level and the player has not gone to the store yet.
bool ShouldShowRatePanel(const PlayerData& data);

// The game's store page. Built from the fixed application id only, never from outside data.
std::string StoreLink();

}  // namespace qx
