#include "game/core/LibraryWeights.h"

#include <algorithm>
#include <iterator>

namespace qx {

int PickLibrary(const LibraryWeightTable& table, int level, const RandomFloatRange& random) {
  if (table.empty()) return 0;
  auto threshold =
      std::find_if(table.begin(), table.end(), [&](const auto& row) { return row.first >= level; });
  if (threshold == table.end()) threshold = std::prev(table.end());
  const LibraryWeights& weights = threshold->second;

  float sum = 0;
  for (const auto& [library, weight] : weights) sum += weight;
  const float r = random(0, sum);
  // The running sum adds the weights in the same order as the total, so a draw of exactly the total
  // still meets the last library.
  float running = 0;
  for (const auto& [library, weight] : weights) {
    running += weight;
    if (running >= r) return library;
  }
  return 0;
}

}  // namespace qx
