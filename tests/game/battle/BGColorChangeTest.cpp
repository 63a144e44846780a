// The obstacle colour of the shipped battle scene: each change gives the material that every obstacle
// shares a shade within the obstacle range and one of the scene's obstacle textures.

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "tests/game/ui/ShippedBattleFixture.h"

namespace qx::test {
namespace {

using BGColorChangeTest = ShippedBattleFixture;

TEST_F(BGColorChangeTest, ShadesAndTexturesComeFromTheObstacleRange) {
  const std::shared_ptr<Material>& shared = world().obstacleMaterials;
  ASSERT_NE(shared, nullptr) << "the scene gives the obstacles one material";
  ASSERT_GE(world().ObstacleTextures.size(), 2u);
  // Duplicates in the scene's list collapse here, so a texture listed twice counts once when the
  // number of picked textures is compared after the loop.
  const std::set<const Texture*> textures = [&] {
    std::set<const Texture*> all;
    for (const auto& texture : world().ObstacleTextures) all.insert(texture.get());
    return all;
  }();

  // A fixed seed makes the sixty changes draw the same values in each run, so the counts after the
  // loop cannot fail by bad luck.
  Random::InitState(11);
  std::set<const Texture*> picked;
  std::set<float> reds;
  for (int change = 0; change < 60; ++change) {
    world().BGColorChange();
    const Color color = shared->GetColor("_Color");
    for (float channel : {color.r, color.g, color.b}) {
      // As fractions the range runs from about 0.286 to 0.824; the slack of 1e-6 absorbs float
      // rounding at both ends.
      EXPECT_GE(channel, 73.0f / 255.0f - 1e-6f);
      EXPECT_LE(channel, 210.0f / 255.0f + 1e-6f);
    }
    EXPECT_FLOAT_EQ(color.a, 1.0f);
    const Texture* texture = shared->GetTexture("_Diffuse").get();
    EXPECT_TRUE(textures.count(texture)) << "a texture of the scene's list";
    picked.insert(texture);
    reds.insert(color.r);
  }
  EXPECT_EQ(picked.size(), textures.size()) << "every texture comes up";
  // Sixty changes may repeat a shade by chance, so it is enough that more than half of them
  // differ.
  EXPECT_GT(reds.size(), 30u) << "the shade changes from change to change";
}

TEST_F(BGColorChangeTest, EveryObstacleOfALevelWearsTheChangedMaterial) {
  StartLevel();
  world().BGColorChange();
  const Color color = world().obstacleMaterials->GetColor("_Color");
  int obstacles = 0;
  for (auto& [id, ref] : world().currentObstacles) {
    Object* block = ref.Get();
    // A reference can be empty when its block is gone, and blocks with "Glass" in their name are
    // left out of the material check.
    if (!block || block->name().find("Glass") != std::string::npos) continue;
    auto* renderer = block->GetComponent<Renderer>();
    ASSERT_NE(renderer, nullptr) << block->name();
    EXPECT_EQ(renderer->sharedMaterial()->GetColor("_Color").r, color.r) << block->name();
    ++obstacles;
  }
  // Without this count the test would pass even if the loop had skipped each block.
  EXPECT_GT(obstacles, 0);
}

}  // namespace
}  // namespace qx::test
