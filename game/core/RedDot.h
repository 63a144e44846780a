#pragma once
// The red-dot rule of every shop and menu: a red-dot list of the player's data holds the ids whose dot
// the player has already seen; an item shows its dot once the current level has reached its unlock
// level and its id is not in the list, and a tap on it adds the id.

#include <string>
#include <string_view>
#include <vector>

namespace qx {

bool Contains(const std::vector<std::string>& ids, std::string_view id);

bool ShowsRedDot(const std::vector<std::string>& seenIds, std::string_view id, int currentLevel, int unlockLevel);

// Adds the id to the seen list unless it is there; true when it was added.
bool AcknowledgeRedDot(std::vector<std::string>& seenIds, std::string_view id);

// Adds the id to an owned list unless it is there, so an item is never owned twice; true when added.
bool AddOnce(std::vector<std::string>& ids, std::string_view id);

}  // namespace qx
