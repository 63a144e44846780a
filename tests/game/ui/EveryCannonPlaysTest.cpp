// Each of the 22 cannons of the catalogue fired in level 1's first sub-level of the shipped scene: its
// shells leave, one of them hits the stack and a block knocked off scores.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/core/GameConfig.h"
#include "tests/game/ui/ShippedBattleFixture.h"

namespace qx::test {
namespace {

constexpr int kSettleFrames = 200;  // 4 s for the shells to land and the blocks to fall

class EveryCannonPlays : public ShippedBattleFixture, public testing::WithParamInterface<std::string> {
 protected:
  // The lowest block still in play: a hit there brings blocks down.
  Object* LowestObstacle() {
    Object* lowest = nullptr;
    for (auto& [id, ref] : world().currentObstacles) {
      Object* block = ref.Get();
      if (!block || block->IsDestroying()) continue;
      if (!lowest || block->transform().position().y < lowest->transform().position().y) lowest = block;
    }
    return lowest;
  }

  std::map<int, glm::vec3> ObstaclePositions() {
    std::map<int, glm::vec3> positions;
    for (auto& [id, ref] : world().currentObstacles) {
      if (Object* block = ref.Get()) positions[id] = block->transform().position();
    }
    return positions;
  }
};

TEST_P(EveryCannonPlays, ItsShellsLeaveHitAndScore) {
  const std::string& cannonId = GetParam();
  StartLevel();
  cannon().LoadAvatar(cannonId);
  for (int frame = 0; frame < kModelChangeFrames && cannon().isChangingAvatar; ++frame) StepFrames(1);
  ASSERT_FALSE(cannon().isChangingAvatar) << cannonId;
  ASSERT_EQ(ui().state, GameState::Playing);
  ASSERT_TRUE(cannon().cannonData.has_value());
  ASSERT_EQ(cannon().cannonData->Id, cannonId);

  const int scoreBefore = ui().score;
  const std::map<int, glm::vec3> before = ObstaclePositions();
  int shots = 0;
  bool hit = false;
  while (ui().score == scoreBefore && cannon().noOfBalls > 0 && ui().state == GameState::Playing) {
    Object* target = LowestObstacle();
    ASSERT_NE(target, nullptr);
    const int shellsBefore = LiveShells();
    Tap(ScreenPointOf(target->transform().position()));
    ++shots;
    EXPECT_GE(LiveShells(), shellsBefore + cannon().cannonData->BallCount)
        << cannonId << ": the shells leave";
    for (int frame = 0; frame < kSettleFrames && ui().score == scoreBefore; ++frame) StepFrames(1);
    for (const auto& [id, position] : before) {
      auto now = world().currentObstacles.find(id);
      if (now == world().currentObstacles.end() || !now->second ||
          glm::length(now->second->transform().position() - position) > 0.1f) {
        hit = true;
      }
    }
  }
  EXPECT_TRUE(hit) << cannonId << ": no block moved after " << shots << " shots";
  EXPECT_GT(ui().score, scoreBefore) << cannonId << ": nothing scored after " << shots << " shots";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryCannonPlays, testing::ValuesIn(GameConfig::CannonIds),
                         [](const testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
}  // namespace qx::test
