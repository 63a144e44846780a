/*
 * Tests the scale step of a shrinking object, which multiplies the scale by one minus frame time
 * times rate and gives no result for a non-finite scale.
 */
#include "game/battle/ShrinkStep.h"

#include <gtest/gtest.h>

#include <limits>

namespace qx {
namespace {

TEST(ShrinkStepTest, MovesTheFractionOfTheFrameTowardZero) {
  // 0.1 s at rate 2 removes a fifth, so 2.0 becomes 1.6.
  auto next = ShrinkStep(glm::vec3(2.0f, 1.0f, 4.0f), 0.1f, 2.0f);
  ASSERT_TRUE(next);
  EXPECT_FLOAT_EQ(next->x, 1.6f);
  EXPECT_FLOAT_EQ(next->y, 0.8f);
  EXPECT_FLOAT_EQ(next->z, 3.2f);
}

TEST(ShrinkStepTest, ALongFrameReachesZeroAndNeverOvershoots) {
  // The fraction is 2 here; unless capped at 1, the scale would become -1.
  auto next = ShrinkStep(glm::vec3(1.0f), 1.0f, 2.0f);
  ASSERT_TRUE(next);
  EXPECT_EQ(*next, glm::vec3(0.0f));
}

TEST(ShrinkStepTest, NonFiniteScaleIsRefused) {
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_FALSE(ShrinkStep(glm::vec3(inf, 1.0f, 1.0f), 0.02f, 2.0f));
  EXPECT_FALSE(ShrinkStep(glm::vec3(1.0f, std::numeric_limits<float>::quiet_NaN(), 1.0f), 0.02f, 2.0f));
}

}  // namespace
}  // namespace qx
