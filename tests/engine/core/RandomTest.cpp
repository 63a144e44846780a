/*
 * Tests the random source for its ranges, its end points and its repeatability. Sources with fixed
 * seeds draw the same numbers on each run, so the statistical limits do not fail by chance from
 * one run to the next. The mapping from a raw draw to a float is also tested by itself, over its
 * full span of draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "engine/core/Random.h"

namespace qx {
namespace {

TEST(RandomTest, IntegerRangeExcludesTheTopAndCoversTheRest) {
  RandomSource source(1);
  std::vector<int> seen(5, 0);
  for (int i = 0; i < 5000; ++i) {
    const int value = source.Range(-2, 3);
    ASSERT_GE(value, -2);
    ASSERT_LT(value, 3);
    // Shifts the values -2 to 2 onto the indexes 0 to 4. The asserts above keep the index inside
    // the vector.
    ++seen[static_cast<size_t>(value + 2)];
  }
  // 5000 draws over five values average 1000 each; 800 leaves room for normal spread.
  for (int count : seen) EXPECT_GT(count, 800);
  EXPECT_EQ(source.Range(4, 4), 4) << "an empty range gives its bottom";
}

TEST(RandomTest, FloatRangeStaysInsideBothEnds) {
  RandomSource source(2);
  float lowest = 1.0f, highest = 0.0f;
  for (int i = 0; i < 20000; ++i) {
    const float value = source.Range(0.0f, 1.0f);
    ASSERT_GE(value, 0.0f);
    ASSERT_LE(value, 1.0f);
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
  }
  EXPECT_LT(lowest, 0.001f);
  EXPECT_GT(highest, 0.999f);
}

TEST(RandomTest, EveryFloatDrawLiesWithinTheEndsAndReachesBoth) {
  constexpr uint64_t kSteps = 1ull << 24;
  const std::pair<float, float> ranges[] = {{-100.0f, -0.001f}, {0.1f, 0.7f}, {-3.3f, 1e6f}, {5.0f, 2.0f}};
  for (const auto& [first, second] : ranges) {
    // The last range runs from 5 down to 2, so the ends are sorted for the bounds check, while
    // draw 0 must still give `first`, here 5.
    const float low = std::min(first, second), high = std::max(first, second);
    int outside = 0;
    // Includes kSteps itself, the draw that must land exactly on `second`. Misses are counted and
    // checked once per range, which avoids an assertion for each of some 16.8 million draws.
    for (uint64_t draw = 0; draw <= kSteps; ++draw) {
      const float value = RandomSource::FloatFromDraw(draw, first, second);
      outside += (value < low || value > high) ? 1 : 0;
    }
    EXPECT_EQ(outside, 0) << first << " .. " << second;
    EXPECT_EQ(RandomSource::FloatFromDraw(0, first, second), first);
    EXPECT_EQ(RandomSource::FloatFromDraw(kSteps, first, second), second);
  }
}

TEST(RandomTest, ClockSeedsDifferFromCallToCall) { EXPECT_NE(ClockSeed(), ClockSeed()); }

TEST(RandomTest, TheSameSeedGivesTheSameRun) {
  Random::InitState(99);
  const int first = Random::Range(0, 1000000);
  // Random keeps its state between calls, so seeding again must restart the sequence and repeat
  // the first number.
  Random::InitState(99);
  EXPECT_EQ(Random::Range(0, 1000000), first);
}

}  // namespace
}  // namespace qx
