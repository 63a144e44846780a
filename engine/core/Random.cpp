/*
 * Turns raw 64-bit draws from a small generator state into integers and floats. Seed spreads one
 * number over the state and both Range methods draw through Next, so the same seed and the same
 * calls repeat the same sequence. The static Random functions share a single source, which
 * InitState restarts.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <chrono>

namespace qx {
namespace {

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

// k must lie between 1 and 63, since a shift by 64 bits is undefined.
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

RandomSource& Shared() {
  static RandomSource source;
  return source;
}

}  // namespace

void RandomSource::Seed(uint64_t seed) {
  // SplitMix advances seed on each call, so the words differ. The state must not be all zero, or
  // the generator would return zero forever.
  for (uint64_t& word : state_) word = SplitMix(seed);
}

// xoshiro256**
uint64_t RandomSource::Next() {
  const uint64_t result = Rotl(state_[1] * 5, 7) * 9;
  const uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 45);
  return result;
}

int RandomSource::Range(int minInclusive, int maxExclusive) {
  // An empty or reversed range takes no draw, so it does not advance the sequence.
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened before subtracting, because a span such as INT_MIN to INT_MAX does not fit in an int.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Rejection keeps every value equally likely.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  // For a span of 10, UINT64_MAX % 10 is 5, so the limit is UINT64_MAX - 5 and the top six draws
  // are repeated; below it each remainder occurs equally often.
  uint64_t draw;
  do {
    draw = Next();
  } while (draw >= limit);
  return static_cast<int>(minInclusive + static_cast<int64_t>(draw % span));
}

float RandomSource::FloatFromDraw(uint64_t draw, float minInclusive, float maxInclusive) {
  // 24 bits over [0, 2^24] inclusive, so both ends come out.
  constexpr uint64_t kSteps = 1ull << 24;
  // The remainder runs from 0 to 16777216, so unit reaches exactly 1. Between 2 and 4, a remainder
  // of 8388608 gives 0.5 and the value 3.
  const double unit = static_cast<double>(draw % (kSteps + 1)) / static_cast<double>(kSteps);
  const double low = minInclusive;
  const double value = low + (static_cast<double>(maxInclusive) - low) * unit;
  // Rounding to float may step past an end; the ends are the limits, whichever way round they are given.
  return std::clamp(static_cast<float>(value), std::min(minInclusive, maxInclusive),
                    std::max(minInclusive, maxInclusive));
}

float RandomSource::Range(float minInclusive, float maxInclusive) {
  return FloatFromDraw(Next(), minInclusive, maxInclusive);
}

uint64_t ClockSeed() {
  const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
  const auto steady = std::chrono::steady_clock::now().time_since_epoch().count();
  uint64_t mixed = static_cast<uint64_t>(wall) ^ (static_cast<uint64_t>(steady) << 17);
  // The final mixing makes seeds from nearby clock readings differ widely.
  return SplitMix(mixed);
}

void Random::InitState(uint64_t seed) { Shared().Seed(seed); }
int Random::Range(int minInclusive, int maxExclusive) { return Shared().Range(minInclusive, maxExclusive); }
float Random::Range(float minInclusive, float maxInclusive) {
  return Shared().Range(minInclusive, maxInclusive);
}
float Random::value() { return Shared().Range(0.0f, 1.0f); }

}  // namespace qx
