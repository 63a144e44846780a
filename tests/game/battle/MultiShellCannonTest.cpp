// Every cannon that fires more than one shell a shot (and the bonus shell beside them): each shell
// leaves toward the aim point, none pushed off it by another.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/Rigidbody.h"
#include "tests/game/battle/CannonFixture.h"

namespace qx::test {
namespace {

using MultiShellCannonTest = CannonFixture;

// Sideways speed across the vertical plane through the shell and the aim point (gravity stays in it).
float SidewaysSpeed(const Rigidbody& body, const glm::vec3& aim) {
  glm::vec3 toAim = aim - body.transform().position();
  toAim.y = 0.0f;
  if (glm::length(toAim) < 1e-3f) return 0.0f;
  const glm::vec3 across = glm::normalize(glm::cross(toAim, glm::vec3(0, 1, 0)));
  return std::abs(glm::dot(body.velocity(), across));
}

TEST_F(MultiShellCannonTest, EveryShellOfAShotLeavesTowardTheAimPoint) {
  MakeCannon("Cannon_01");
  // Far off, so the shells' lines are all but parallel and nothing but a shell beside it can push one.
  cannon().distance = 500.0f;
  int multiShellCannons = 0;
  for (const std::string& cannonId : GameConfig::CannonIds) {
    const CannonData& record = Record(cannonId);
    if (record.BallCount < 2) continue;
    ++multiShellCannons;
    ChangeModel(cannonId);
    for (const auto& [id, shell] : world().cacheAliveBalls) {
      if (Object* left = shell.Get()) scene().Destroy(left);
    }
    world().cacheAliveBalls.clear();
    cannon().noOfBalls = 5;
    cannon().noOfExtraballs = 1;  // the bonus shell flies with them

    Press(1);
    const glm::vec3 aim = cannon().aimPoint;
    ASSERT_EQ(LiveShells(), record.BallCount + 1) << cannonId;
    float worst = 0.0f;
    for (int frame = 0; frame < 10; ++frame) {
      for (const auto& [id, shell] : world().cacheAliveBalls) {
        if (Object* live = shell.Get())
          worst = std::max(worst, SidewaysSpeed(*live->GetComponent<Rigidbody>(), aim));
      }
      StepFrames(1);
    }
    EXPECT_LT(worst, 0.05f) << cannonId << ": a shell was pushed off its line to the aim point";
  }
  EXPECT_EQ(multiShellCannons, 5) << "Cannon_03, _12, _16, _19 and _22 fire more than one shell";
}

}  // namespace
}  // namespace qx::test
