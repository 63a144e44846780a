#pragma once
// The game's random source: one seedable generator with its own, fully specified distributions, so a
// seed gives the same run on every platform.

#include <cstdint>

namespace qx {

class Random {
 public:
  static void InitState(uint64_t seed);
  // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // A float in [minInclusive, maxInclusive], both ends reachable.
  static float Range(float minInclusive, float maxInclusive);
  // A float in [0, 1].
  static float value();
};

// A seed that differs from launch to launch, taken from the clocks.
uint64_t ClockSeed();

// A generator of its own, for code that must not disturb the shared sequence.
class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 0x5eed) { Seed(seed); }
  void Seed(uint64_t seed);
  uint64_t Next();
  int Range(int minInclusive, int maxExclusive);
  float Range(float minInclusive, float maxInclusive);
  // The float that Range(float) gives for one raw draw of Next().
  static float FloatFromDraw(uint64_t draw, float minInclusive, float maxInclusive);

 private:
  uint64_t state_[4] = {};
};

}  // namespace qx
