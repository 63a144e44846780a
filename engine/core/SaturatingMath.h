#pragma once
// Counts that take amounts from outside (level data, rewards) add without overflowing: the sum stops
// at the ends of int instead.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace qx {

constexpr int SaturatingAdd(int a, int b) {
  const int64_t sum = static_cast<int64_t>(a) + b;
  return static_cast<int>(
      std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace qx
