/*
 * Answers red-dot and ownership questions with a linear, case-sensitive search of plain id lists,
 * which the caller owns and passes in.
 */
#include "game/core/RedDot.h"

#include <algorithm>

namespace qx {

bool Contains(const std::vector<std::string>& ids, std::string_view id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool ShowsRedDot(const std::vector<std::string>& seenIds, std::string_view id, int currentLevel, int unlockLevel) {
  return currentLevel >= unlockLevel && !Contains(seenIds, id);
}

bool AcknowledgeRedDot(std::vector<std::string>& seenIds, std::string_view id) { return AddOnce(seenIds, id); }

// Appends at the end, keeping the existing order; a second call with the same id returns false and
// changes nothing.
bool AddOnce(std::vector<std::string>& ids, std::string_view id) {
  if (Contains(ids, id)) return false;
  ids.emplace_back(id);
  return true;
}

}  // namespace qx
