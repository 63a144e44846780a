/*
 * Tests how PickLibrary turns a level and a random draw into a library index: the level selects a
 * row of weights, and the draw is compared with their running sums.
 */
#include "game/core/LibraryWeights.h"

#include <gtest/gtest.h>

#include "game/core/GameConfig.h"

namespace qx {
namespace {

struct DrawCase {
  int level;
  float draw;
  float expectedSum;  // the upper end the draw is asked for
  int expectedLibrary;
};

class ConfiguredWeights : public testing::TestWithParam<DrawCase> {};

TEST_P(ConfiguredWeights, LevelPicksThresholdAndDrawPicksLibrary) {
  const DrawCase& c = GetParam();
  float askedMin = -1;
  float askedMax = -1;
  // Records the bounds it is asked for, so the test also checks that the draw spans 0 to the sum
  // of the weights. From level 41 that sum is 2: a draw of 1.0 gives library 0 and 1.001 gives
  // library 1.
  const auto fixedDraw = [&](float min, float max) {
    askedMin = min;
    askedMax = max;
    return c.draw;
  };

  EXPECT_EQ(PickLibrary(GameConfig::LibraryWeightsByLevel, c.level, fixedDraw), c.expectedLibrary);
  EXPECT_FLOAT_EQ(askedMin, 0.0f);
  EXPECT_FLOAT_EQ(askedMax, c.expectedSum);
}

INSTANTIATE_TEST_SUITE_P(Draws, ConfiguredWeights,
                         testing::Values(DrawCase{1, 1.0f, 1.0f, 0}, DrawCase{40, 0.0f, 1.0f, 0},
                                         DrawCase{40, 1.0f, 1.0f, 0},
                                         // A draw on a running sum goes to the earlier library.
                                         DrawCase{41, 1.0f, 2.0f, 0}, DrawCase{41, 0.0f, 2.0f, 0},
                                         DrawCase{41, 1.001f, 2.0f, 1}, DrawCase{41, 2.0f, 2.0f, 1},
                                         DrawCase{1000, 1.5f, 2.0f, 1}));

TEST(PickLibrary, FallsBackToLibraryZero) {
  const auto draw = [](float, float) { return 5.0f; };  // beyond every running sum
  // The draw of 5 lies beyond the sum of 2, and the empty table has no sums to search.
  EXPECT_EQ(PickLibrary(GameConfig::LibraryWeightsByLevel, 50, draw), 0);
  EXPECT_EQ(PickLibrary({}, 50, draw), 0);
}

}  // namespace
}  // namespace qx
