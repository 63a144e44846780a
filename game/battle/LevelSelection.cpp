/*
 * Works out which list of level data a sub-level draws on and at which index, then looks up the
 * name there with a bounds check.
 */
#include "game/battle/LevelSelection.h"

namespace qx {

LevelDataChoice ChooseLevelData(const LevelSelectionRules& rules, int level, int subLevel,
                                const LevelPicks& picks) {
  if (subLevel == rules.subLevelCount) {
    if (auto fixed = rules.bossLevelOverrides.find(level); fixed != rules.bossLevelOverrides.end()) {
      return {true, fixed->second, false};
    }
    // The start level itself still plays fixed data; random picks begin one level later.
    if (level > rules.bossLevelStartRandomLevel) return {true, picks.boss(), true};
    return {true, level - 1, false};
  }
  if (level > rules.startRandomLevel) return {false, picks.subLevel(level), true};
  // Levels lie one after another in the list: with 4 sub-levels, level 3 and sub-level 2 give 4 *
  // 2 + 2 = 10.
  return {false, rules.subLevelCount * (level - 1) + subLevel, false};
}

Result<std::string> LevelDataName(const LevelDataChoice& choice, const std::vector<std::string>& levelNames,
                                  const std::vector<std::string>& bossNames) {
  const std::vector<std::string>& names = choice.boss ? bossNames : levelNames;
  if (choice.index < 0 || choice.index >= static_cast<int>(names.size())) {
    return MakeError(std::string(choice.boss ? "bossPrefabNames" : "levelPrefabNames") + " has no entry " +
                     std::to_string(choice.index) + " (it holds " + std::to_string(names.size()) + ")");
  }
  return names[static_cast<size_t>(choice.index)];
}

}  // namespace qx
