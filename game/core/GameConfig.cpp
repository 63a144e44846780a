/*
 * Works out level rewards, steps through the interstitial intervals and moves the sub-level pools'
 * used lists in and out. The cursor and pools are static members of GameConfig, so callers share
 * them.
 */
#include "game/core/GameConfig.h"

#include <algorithm>
#include <cstddef>

namespace qx {

static_assert(std::ranges::all_of(GameConfig::SubLevelLibraryRanges,
                                  [](const LevelLibraryRange& range) { return range.Window < range.Size(); }),
              "a recent-pick window must be smaller than its library");
static_assert(GameConfig::BossLevelRange.Window < GameConfig::BossLevelRange.Size(),
              "a recent-pick window must be smaller than its library");

int GameConfig::GetLevelReward(int bigLevelScore) {
  // Integer division drops the remainder: a score of 259 gives 100 + 51 = 151.
  return LevelRewardBase + bigLevelScore / LevelRewardScoreDivisor;
}

int GameConfig::GetInterstitialInterval() {
  return InterstitialLevelIntervals[static_cast<std::size_t>(InterstitialIntervalIndex)];
}

void GameConfig::NextInterstitialInterval() {
  InterstitialIntervalIndex += 1;
  // Wraps before the next read, so GetInterstitialInterval stays inside the array.
  if (InterstitialIntervalIndex >= static_cast<int>(InterstitialLevelIntervals.size())) {
    InterstitialIntervalIndex = 0;
  }
}

void GameConfig::LoadSubLevelUsedLibrary(const std::vector<std::vector<int>>& stored) {
  // Lists beyond the configured ranges belong to no library and are dropped.
  for (std::size_t i = 0; i < SubLevelLibraries.size(); ++i) {
    // A list's position ties it to its range, so reordering the ranges would hand stored picks to
    // another pool.
    SubLevelLibraries[i].Load(i < stored.size() ? stored[i] : std::vector<int>{});
  }
}

std::vector<std::vector<int>> GameConfig::SubLevelUsedLibrary() {
  std::vector<std::vector<int>> used;
  used.reserve(SubLevelLibraries.size());
  for (const LevelLibraryPool& pool : SubLevelLibraries) used.push_back(pool.Used());
  return used;
}

}  // namespace qx
