#pragma once
// Which level data a sub-level plays: fixed levels first, random picks from the level libraries later,
// and the boss data on the sub-level whose index equals the sub-level count.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace qx {

struct LevelSelectionRules {
  int subLevelCount = 4;
  int startRandomLevel = 0;
  int bossLevelStartRandomLevel = 0;
  std::map<int, int> bossLevelOverrides;  // level -> fixed boss-data index, checked first
};

// The random draws, so that the rules can be tested without the shared pools.
struct LevelPicks {
  std::function<int(int level)> subLevel;  // a normal level-data index for a level past the fixed ones
  std::function<int()> boss;               // a boss-data index for a boss level past the fixed ones
};

struct LevelDataChoice {
  bool boss = false;
  int index = 0;
  // Drawn from a library: another draw may give other data. A fixed index always names the same data.
  bool random = false;
};

// level counts from 1, subLevel from 0.
LevelDataChoice ChooseLevelData(const LevelSelectionRules& rules, int level, int subLevel,
                                const LevelPicks& picks);

// The name at the chosen index of the boss or the normal list; an error names the list and the index.
Result<std::string> LevelDataName(const LevelDataChoice& choice, const std::vector<std::string>& levelNames,
                                  const std::vector<std::string>& bossNames);

}  // namespace qx
