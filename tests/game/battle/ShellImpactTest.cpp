// A shell fired at a shipped block of each kind, at the speeds the cannons give: every hit that moves
// the block reaches the block as a collision enter, so glass shatters and TNT goes off. At these speeds
// Bullet stops the shell with a predicted contact a step before the surfaces meet, and a fast shell
// often leaves again before any point of the two ever lies within touching distance.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/ObjectTree.h"
#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/battle/Explosion.h"
#include "game/battle/GlassChunks.h"
#include "game/core/GameUtils.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace qx::test {
namespace {

struct ImpactCase {
  const char* block;
  float speed;
};

class ShellImpactTest : public PhysicsFixture, public ::testing::WithParamInterface<ImpactCase> {
 protected:
  void SetUp() override {
    PhysicsFixture::SetUp();
    ASSERT_TRUE(engine().LoadProjectSettings());
  }
};

TEST_P(ShellImpactTest, EveryHitThatMovesTheBlockIsReported) {
  constexpr int kSeeds = 40;
  auto source = Resources::Load<Template>(std::string("Obstacles/") + GetParam().block);
  ASSERT_TRUE(source) << source.error();
  RandomSource random(11);
  int hits = 0;
  for (int seed = 0; seed < kSeeds; ++seed) {
    scene().DestroyAll();
    Object& floor = MakeBox("Floor", {0, -0.5f, 0}, {40, 1, 40});
    floor.SetLayer(GameUtils::ObjectsLayer());
    const float turn = random.Range(0.0f, 6.2831f);
    const glm::vec3 at(random.Range(-0.2f, 0.2f), 0.5f, random.Range(-0.2f, 0.2f));
    const glm::quat facing = glm::angleAxis(turn, glm::vec3(0, 1, 0));
    auto built = Instantiate(scene(), *source.value(), InstantiateOptions{nullptr, &at, &facing});
    ASSERT_TRUE(built) << built.error();
    Object& block = *built.value();
    // Glass and TNT react to the hit first and leave at once, so the shell is the one that listens.
    const bool breaks = block.GetComponent<GlassChunks>() || block.GetComponent<Explosion>();
    // Let it settle and fall asleep, as the blocks of a sub-level wait for the first shot.
    Rigidbody& blockBody = *block.GetComponent<Rigidbody>();
    ASSERT_TRUE(StepUntil([&] { return blockBody.IsSleeping(); }));
    const glm::vec3 restingAt = block.transform().position();

    Object& shell =
        MakeSphere("Shell", {at.x + random.Range(-0.3f, 0.3f), random.Range(0.3f, 0.7f), -18.0f}, 0.25f);
    ASSERT_TRUE(shell.SetTag(GameUtils::BallTag));
    shell.SetLayer(GameUtils::ObjectsLayer());
    Rigidbody& shellBody = AddBody(shell, 2.5f, true);
    shellBody.SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
    shellBody.SetVelocity({0, 0, GetParam().speed});
    std::vector<std::string> heard;
    shell.AddComponent<ContactRecorder>()->journal = &heard;

    const Ref<Object> blockRef(&block);
    const std::string name = block.name();
    StepFrames(20);

    // A broken or exploded block has left the scene; one that stayed must have been pushed.
    const bool moved = !blockRef || glm::length(blockRef->transform().position() - restingAt) > 0.01f;
    if (!moved) continue;
    ++hits;
    EXPECT_NE(std::find(heard.begin(), heard.end(), "Shell.CollisionEnter(" + name + ")"), heard.end())
        << GetParam().block << " at " << GetParam().speed << " m/s, seed " << seed
        << ": the hit went unreported";
    if (breaks) {
      EXPECT_FALSE(blockRef) << GetParam().block << ", seed " << seed << ": hit but not broken";
    }
  }
  // The aim is inside the block's face, so nearly every shot lands.
  EXPECT_GT(hits, kSeeds / 2);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, ShellImpactTest,
    ::testing::Values(ImpactCase{"Obstacles-Cube", 120}, ImpactCase{"Obstacles-Cube", 240},
                      ImpactCase{"Obstacles-Cylinder", 120}, ImpactCase{"Obstacles-Cylinder", 240},
                      ImpactCase{"Obstacles-Triangle", 120}, ImpactCase{"Obstacles-Triangle", 240},
                      ImpactCase{"Obstacles-ETriangle", 120}, ImpactCase{"Obstacles-ETriangle", 240},
                      ImpactCase{"Glass-Cube", 120}, ImpactCase{"Glass-Cube", 240},
                      ImpactCase{"TNT-Box", 120}, ImpactCase{"TNT-Box", 240}),
    [](const ::testing::TestParamInfo<ImpactCase>& param) {
      std::string name = std::string(param.param.block) + "_" + std::to_string(int(param.param.speed));
      std::replace(name.begin(), name.end(), '-', '_');
      return name;
    });

}  // namespace
}  // namespace qx::test
