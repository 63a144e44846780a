#pragma once
// Weighted choice of the sub-level library for a level.

#include <functional>
#include <utility>
#include <vector>

namespace qx {

// Library number → weight, in the order the draw walks them.
using LibraryWeights = std::vector<std::pair<int, float>>;
// Level threshold → weights; a level uses the first threshold at or above it, else the last one.
using LibraryWeightTable = std::vector<std::pair<int, LibraryWeights>>;

// Returns a uniformly drawn float in [min, max], both ends included.
using RandomFloatRange = std::function<float(float min, float max)>;

// A draw exactly on a running sum takes that library; library 0 when nothing qualifies.
int PickLibrary(const LibraryWeightTable& table, int level, const RandomFloatRange& random);

}  // namespace qx
