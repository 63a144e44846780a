#include "game/core/LevelLibraryPool.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <string>

#include "engine/core/Check.h"

namespace qx {

LevelLibraryPool::LevelLibraryPool(LevelLibraryRange range) : range_(range) {
  assert(range_.First <= range_.Last && "a level library needs at least one index");
  RefillFree();
}

void LevelLibraryPool::Load(const std::vector<int>& storedUsed) {
  const std::size_t keep = static_cast<std::size_t>(std::max(range_.Window - 1, 0));
  std::vector<bool> seen(static_cast<std::size_t>(range_.Size()), false);
  // Walk from the newest entry so that a repeated index keeps its most recent use.
  std::vector<int> newestFirst;
  for (auto it = storedUsed.rbegin(); it != storedUsed.rend() && newestFirst.size() < keep; ++it) {
    const int index = *it;
    if (index < range_.First || index > range_.Last) continue;
    const auto slot = static_cast<std::size_t>(index - range_.First);
    if (seen[slot]) continue;
    seen[slot] = true;
    newestFirst.push_back(index);
  }
  used_.assign(newestFirst.rbegin(), newestFirst.rend());

  RefillFree();
  std::erase_if(free_, [&](int index) { return seen[static_cast<std::size_t>(index - range_.First)]; });
}

int LevelLibraryPool::Pick(const RandomIndex& random) {
  // Only a window at least as large as the library can use up every index; start over then rather than
  // read past the end of an empty list.
  if (free_.empty()) {
    used_.clear();
    RefillFree();
  }
  const int position = random(0, static_cast<int>(free_.size()));
  QX_CHECK(position >= 0 && position < static_cast<int>(free_.size()),
           "level library pool: the random source gave " + std::to_string(position) + " outside 0.." +
               std::to_string(free_.size() - 1));
  const int index = free_[static_cast<std::size_t>(position)];
  free_.erase(free_.begin() + position);
  used_.push_back(index);
  if (static_cast<int>(used_.size()) >= range_.Window) {
    free_.push_back(used_.front());
    used_.erase(used_.begin());
  }
  return index;
}

void LevelLibraryPool::RefillFree() {
  free_.clear();
  free_.reserve(static_cast<std::size_t>(range_.Size()));
  for (int index = range_.First; index <= range_.Last; ++index) free_.push_back(index);
}

std::vector<LevelLibraryPool> MakeLevelLibraryPools(std::span<const LevelLibraryRange> ranges) {
  return {ranges.begin(), ranges.end()};
}

}  // namespace qx
