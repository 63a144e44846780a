// The push of a shot in a real Bullet world: a force of ShootSpeed x 1000 acting for one fixed step on
// a shell of BallMass, for every cannon of the catalogue. A shell template's drag slows it in that same
// step, so the speed is read back through it.

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "tests/game/battle/CannonFixture.h"

namespace qx::test {
namespace {

constexpr float kGravity = -9.81f;

using CannonLaunchSpeedTest = CannonFixture;

TEST_F(CannonLaunchSpeedTest, EveryCannonLaunchesAtItsThrustOverItsShellMass) {
  MakeCannon("Cannon_01");
  // A far aim point keeps the shells of one shot apart in their first step.
  cannon().distance = 500.0f;
  for (const std::string& cannonId : GameConfig::CannonIds) {
    ChangeModel(cannonId);
    for (const auto& [id, shell] : world().cacheAliveBalls) {
      if (Object* left = shell.Get()) scene().Destroy(left);
    }
    world().cacheAliveBalls.clear();
    cannon().noOfBalls = 5;

    Press(1);  // the shells are made in the press frame and pushed in the next frame's fixed step

    const CannonData& record = Record(cannonId);
    const float expected = record.ShootSpeed * 1000.0f * Time::fixedDeltaTime / record.BallMass;
    ASSERT_EQ(LiveShells(), record.BallCount) << cannonId;
    for (const auto& [id, shell] : world().cacheAliveBalls) {
      auto* body = shell->GetComponent<Rigidbody>();
      ASSERT_NE(body, nullptr);
      EXPECT_FLOAT_EQ(body->mass(), record.BallMass) << cannonId;
      const float dragged = 1.0f / (1.0f + body->drag() * Time::fixedDeltaTime);
      const glm::vec3 pushed =
          body->velocity() / dragged - glm::vec3(0.0f, kGravity * Time::fixedDeltaTime, 0.0f);
      EXPECT_NEAR(glm::length(pushed), expected, expected * 1e-3f) << cannonId;
      EXPECT_GT(glm::dot(glm::normalize(pushed), body->transform().forward()), 0.999f) << cannonId;
    }
  }
}

}  // namespace
}  // namespace qx::test
