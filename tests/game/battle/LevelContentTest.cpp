// The shipped level data: every file builds from the shipped templates, and with nothing fired its
// obstacles stay on their base for 5 seconds.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/LevelBuilder.h"
#include "game/battle/MovementScript.h"
#include "game/battle/NoOfBalls.h"
#include "tests/game/battle/BattleFixture.h"
#include "tests/game/battle/ShippedLevelNames.h"

namespace qx::test {
namespace {

constexpr float kRestSeconds = 5.0f;
// The stage's top is at y = 0; a block that stays on it keeps its centre above this.
constexpr float kLowestRestingCentre = -0.25f;
constexpr int kFramesPerLook = 10;

class LevelContentTest : public BattleFixture {};

bool AllAsleep(const std::vector<Ref<Object>>& obstacles) {
  return std::all_of(obstacles.begin(), obstacles.end(), [](const Ref<Object>& obstacle) {
    return obstacle && obstacle->GetComponent<Rigidbody>()->IsSleeping();
  });
}

TEST_F(LevelContentTest, EveryLevelBuildsAndRestsOnItsBase) {
  const std::vector<std::string> names = ShippedLevelNames();
  ASSERT_EQ(names.size(), 234u + 42u);
  const int restFrames = static_cast<int>(kRestSeconds / Time::fixedDeltaTime);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    auto built = BuildLevelFromData(scene(), name);
    ASSERT_TRUE(built) << built.error();
    Object& root = *built.value();
    EXPECT_GT(root.GetComponent<NoOfBalls>()->noOfBalls, 0);
    std::vector<Ref<Object>> obstacles;
    for (Rigidbody* body : root.GetComponentsInChildren<Rigidbody>()) {
      if (body->object().CompareTag("Obstacles") && body->object().GetComponent<Collider>()) {
        obstacles.emplace_back(&body->object());
      }
    }
    EXPECT_FALSE(obstacles.empty());

    // Without movement a level is settled for good once every block sleeps: nothing wakes it again.
    const bool moves = root.GetComponentInChildren<MovementScript>() != nullptr;
    for (int frame = 0; frame < restFrames; frame += kFramesPerLook) {
      StepFrames(kFramesPerLook);
      if (!moves && AllAsleep(obstacles)) break;
    }
    int fallen = 0;
    for (const Ref<Object>& obstacle : obstacles) {
      ASSERT_TRUE(obstacle);
      const glm::vec3 at = obstacle->transform().position();
      if (at.y > kLowestRestingCentre) continue;
      ++fallen;
      ADD_FAILURE() << obstacle->name() << " fell to (" << at.x << ", " << at.y << ", " << at.z << ")";
    }
    DiscardLevelTree(root);
    StepFrames(1);
    if (fallen > 0) return;  // one broken level is enough to read
  }
}

}  // namespace
}  // namespace qx::test
