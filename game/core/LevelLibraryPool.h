#pragma once
// A library of level-data indexes that avoids repeating recent picks.

#include <functional>
#include <span>
#include <vector>

namespace qx {

// Template indexes First..Last (both included); no index repeats within Window consecutive picks.
struct LevelLibraryRange {
  int First = 0;
  int Last = 0;
  int Window = 1;

  constexpr int Size() const { return Last - First + 1; }
};

class LevelLibraryPool {
 public:
  // Returns a uniformly drawn integer in [minInclusive, maxExclusive).
  using RandomIndex = std::function<int(int minInclusive, int maxExclusive)>;

  // Starts with nothing used: every index of the range is free.
  explicit LevelLibraryPool(LevelLibraryRange range);

  // Rebuilds the pool from a stored used list, oldest first. The list comes from outside, so entries
  // outside the range and repeats are dropped and only the newest Window - 1 are kept: more would let the
  // free list run dry, and a repeat would put one index in the free list twice.
  void Load(const std::vector<int>& storedUsed);

  // Takes a random free index and marks it used; once Window picks are used the oldest is free again.
  int Pick(const RandomIndex& random);

  const LevelLibraryRange& Range() const { return range_; }
  // Recent picks, oldest first: the list to store.
  const std::vector<int>& Used() const { return used_; }
  // Indexes that the next pick may return.
  const std::vector<int>& Free() const { return free_; }

 private:
  void RefillFree();

  LevelLibraryRange range_;
  std::vector<int> used_;
  std::vector<int> free_;
};

// One pool per range, in range order.
std::vector<LevelLibraryPool> MakeLevelLibraryPools(std::span<const LevelLibraryRange> ranges);

}  // namespace qx
