// How a shot feels on the shipped battle: a direct hit on level 1 topples blocks without throwing any out
// of view, and a block that leaves the base is taken as it lands in the water, within a second.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/ObjectTree.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/Explosion.h"
#include "tests/game/ui/ShippedBattleFixture.h"

namespace qx::test {
namespace {

// 50 frames a second, so the four seconds watched after the hit are about 200 frames.
constexpr float kFrameSeconds = 0.02f;

class HitFeelTest : public ShippedBattleFixture {
 protected:
  Transform& Stage() { return *world().currentLevelObject->transform().Find("Stage"); }

  std::vector<Object*> Blocks() {
    std::vector<Object*> blocks;
    for (const auto& [id, block] : world().currentObstacles) {
      if (block) blocks.push_back(block.Get());
    }
    // Lowest first, whatever order the obstacles are stored in. The tests rely on it: front() is
    // the lowest block and index size / 2 is one about halfway up.
    std::sort(blocks.begin(), blocks.end(),
              [](Object* a, Object* b) { return a->transform().position().y < b->transform().position().y; });
    return blocks;
  }
};

TEST_F(HitFeelTest, ADirectHitOnLevelOneThrowsNoBlockOutOfView) {
  StartLevel();
  const std::vector<Object*> stack = Blocks();
  ASSERT_GE(stack.size(), 3u);
  Tap(ScreenPointOf(stack[stack.size() / 2]->transform().position()));
  for (int frame = 0; frame < static_cast<int>(4.0f / kFrameSeconds); ++frame) {
    StepFrames(1, kFrameSeconds);
    // Fetched again every frame because blocks may leave play meanwhile; the pointers in stack are
    // not used after the tap.
    for (Object* block : Blocks()) {
      const glm::vec2 at = ScreenPointOf(block->transform().position());
      ASSERT_TRUE(at.x >= 0 && at.x <= Screen::width() && at.y >= 0 && at.y <= Screen::height())
          << block->name() << " at " << at.x << ", " << at.y << " after " << frame << " frames";
    }
  }
}

TEST_F(HitFeelTest, ABlockPushedOffTheBaseIsTakenWithinASecond) {
  StartLevel();
  Object& block = *Blocks().front();
  // Half the stage's scale along x from its centre: a scale of 6 puts the block 3 units out,
  // raised by 0.5, and the outward velocity then carries it over.
  const glm::vec3 edge = Stage().position() + glm::vec3(Stage().lossyScale().x * 0.5f, 0.5f, 0.0f);
  Rigidbody& body = *block.GetComponent<Rigidbody>();
  body.transform().SetPosition(edge);
  body.SetVelocity({1.0f, 0.0f, 0.0f});
  const size_t before = world().currentObstacles.size();
  int frames = 0;
  // The cap of 200 frames, four seconds, turns a block that is never taken into a failed
  // expectation and not an endless loop. Up to 50 frames pass.
  while (world().currentObstacles.size() == before && frames < 200) {
    StepFrames(1, kFrameSeconds);
    ++frames;
  }
  EXPECT_LE(frames * kFrameSeconds, 1.0f);
}

TEST_F(HitFeelTest, ATntBlastThrowsTheBlockBesideIt) {
  StartLevel();
  Object& block = *Blocks().front();
  const glm::vec3 beside = block.transform().position() + glm::vec3(1.0f, 0.0f, 0.0f);
  auto tntTemplate = Resources::Load<Template>("Obstacles/TNT-Box");
  ASSERT_TRUE(tntTemplate) << tntTemplate.error();
  const glm::quat noRotation(1.0f, 0.0f, 0.0f, 0.0f);
  // The options take addresses, so the position and rotation are named locals that outlive the
  // call. The quaternion's first component is w, which makes this one the identity.
  auto tnt = Instantiate(scene(), *tntTemplate.value(), InstantiateOptions{nullptr, &beside, &noRotation});
  ASSERT_TRUE(tnt) << tnt.error();
  StepFrames(1, kFrameSeconds);

  tnt.value()->GetComponent<Explosion>()->DoExplosion(nullptr);
  StepFrames(2, kFrameSeconds);
  const glm::vec3 velocity = block.GetComponent<Rigidbody>()->velocity();
  EXPECT_GT(glm::length(velocity), 3.0f) << "a blast one unit away should visibly throw the block";
  // The TNT stands one unit along +x from the block, so being thrown away from it means a negative
  // x velocity.
  EXPECT_LT(velocity.x, 0.0f) << "away from the blast";
}

}  // namespace
}  // namespace qx::test
