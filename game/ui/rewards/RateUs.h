#pragma once
// The store page the rate-us panel opens. When the panel shows is the main UI controller's rule
// (ShouldAskForRating, WinPanelOffers.h).

#include <string>

namespace qx {

// The game's store page. Built from the fixed application id only, never from outside data.
std::string StoreLink();

}  // namespace qx
