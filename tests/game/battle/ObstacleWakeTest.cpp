/*
 * Checks when a body counts as stuck and when it counts as moving. A body is stuck if it has
 * stayed at its recorded position, within a small tolerance, while its squared speed is above 0.1.
 * The table covers combinations of the two conditions, and the plain tests cover the exact limit
 * and very small motions.
 */
#include "game/battle/ObstacleWake.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace qx {
namespace {

struct WakeCase {
  const char* name;
  glm::vec3 moved;  // since the last look
  float squaredSpeed;
  bool stuck;
};

class WakeRule : public testing::TestWithParam<WakeCase> {};

TEST_P(WakeRule, WakesOnlyUnmovedBodiesThatReportASpeed) {
  const glm::vec3 recorded(1.0f, 2.0f, 14.0f);
  // The root puts the whole speed on x: 0.2 gives about 0.447, whose dot product with itself comes
  // back as roughly 0.2.
  const glm::vec3 velocity(std::sqrt(GetParam().squaredSpeed), 0.0f, 0.0f);
  EXPECT_EQ(IsStuck(recorded, recorded + GetParam().moved, velocity), GetParam().stuck);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WakeRule,
    testing::Values(WakeCase{"UnmovedAndFast", glm::vec3(0.0f), 0.2f, true},
                    WakeCase{"UnmovedAtRest", glm::vec3(0.0f), 0.0f, false},
                    WakeCase{"UnmovedAndSlow", glm::vec3(0.0f), 0.05f, false},
                    WakeCase{"MovedAndFast", glm::vec3(0.01f, 0.0f, 0.0f), 0.2f, false},
                    WakeCase{"CrumbOfMotionCountsAsUnmoved", glm::vec3(1e-6f, 0.0f, 0.0f), 0.2f, true}),
    [](const testing::TestParamInfo<WakeCase>& param) { return std::string(param.param.name); });

TEST(WakeRuleTest, SquaredSpeedOfExactlyPointOneIsNotWoken) {
  // A velocity whose squared magnitude rounds to 0.1f exactly.
  glm::vec3 velocity(0.0f);
  // Rounding can leave the square just above 0.1f, so the loop walks x down one float at a time.
  velocity.x = std::sqrt(0.1f);
  while (glm::dot(velocity, velocity) > 0.1f) velocity.x = std::nextafter(velocity.x, 0.0f);
  ASSERT_LE(glm::dot(velocity, velocity), 0.1f);
  EXPECT_FALSE(IsStuck(glm::vec3(0.0f), glm::vec3(0.0f), velocity));
}

TEST(WakeRuleTest, AnyMotionCountsAsMoving) {
  EXPECT_FALSE(IsMoving(glm::vec3(0.0f), glm::vec3(0.0f)));
  EXPECT_TRUE(IsMoving(glm::vec3(0.0f, 1e-3f, 0.0f), glm::vec3(0.0f)));
  EXPECT_TRUE(IsMoving(glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 1e-3f)));
}

}  // namespace
}  // namespace qx
