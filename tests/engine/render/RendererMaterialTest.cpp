/*
 * Checks how a renderer moves between a material shared with others and a copy of its own.
 * SpawnBlock builds each block from one template whose renderer names the Stone material, so all
 * blocks start with the same Material object. The first material() call on a renderer replaces
 * that with a private copy, and the later tests follow how long such copies live.
 */
#include <gtest/gtest.h>

#include "engine/assets/ObjectTree.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/render/AssetFolder.h"
#include "tests/support/EngineFixture.h"

namespace qx::test {
namespace {

class RendererMaterialTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    assets_.Write("Materials/Stone.mat.json", R"({"color": [0.5, 0.5, 0.5, 1]})");
    assets_.Write("Obstacles/Block.json",
                  R"({"name": "Block", "components": [{"type": "MeshRenderer", "mesh": "Cube",
                      "material": "Materials/Stone"}]})");
  }

  // The returned renderer belongs to its scene object, so the pointer must not be used once that
  // object has been destroyed.
  MeshRenderer* SpawnBlock() {
    auto block = Resources::Load<Template>("Obstacles/Block");
    EXPECT_TRUE(block.ok()) << block.error();
    auto built = Instantiate(scene(), *block.value());
    EXPECT_TRUE(built.ok()) << built.error();
    return built.value()->GetComponent<MeshRenderer>();
  }

  AssetFolder assets_;
};

TEST_F(RendererMaterialTest, AnObjectsOwnMaterialLeavesTheSharedOneAlone) {
  MeshRenderer* first = SpawnBlock();
  MeshRenderer* second = SpawnBlock();
  ASSERT_TRUE(first && second);
  // Kept here because sharedMaterial() on the first block returns its own copy after material()
  // has been called.
  const std::shared_ptr<Material> shared = first->sharedMaterial();
  ASSERT_EQ(second->sharedMaterial(), shared);

  first->material()->SetColor(Color(1, 0, 0, 1));
  EXPECT_NE(first->material(), shared);
  EXPECT_EQ(first->material(), first->material()) << "made once, on the first call";
  EXPECT_EQ(first->sharedMaterial(), first->material());
  EXPECT_EQ(shared->color(), Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(second->sharedMaterial()->color(), Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(first->material()->resourcePath(), "Materials/Stone");

  // Assigning a shared material drops the renderer's own copy, and the red tint with it.
  first->SetSharedMaterial(shared);
  EXPECT_FALSE(first->hasOwnMaterial());
  EXPECT_EQ(first->sharedMaterial(), shared);
}

TEST_F(RendererMaterialTest, ARendererWithoutAMaterialGetsADefaultOwnOne) {
  MeshRenderer* renderer = scene().CreateObject("Bare").AddComponent<MeshRenderer>();
  EXPECT_EQ(renderer->sharedMaterial(), nullptr);
  ASSERT_NE(renderer->material(), nullptr);
  EXPECT_EQ(renderer->material()->color(), kWhite);
}

TEST_F(RendererMaterialTest, OwnMaterialsGoWithTheirObjects) {
  // This block stays in the scene, so its copy and the shared material both belong to the
  // baseline.
  SpawnBlock()->material();  // the shared material is cached from here on
  StepFrames(1);
  const size_t baseline = Material::LiveCount();
  for (int cycle = 0; cycle < 1000; ++cycle) {
    MeshRenderer* renderer = SpawnBlock();
    renderer->material()->SetMainTextureOffset({0.1f * cycle, 0});
    Destroy(&renderer->object());
    // Destroy is completed by the frame step. If copies stayed behind, the count would end 1000
    // above the baseline.
    StepFrames(1);
  }
  EXPECT_EQ(Material::LiveCount(), baseline);
}

TEST_F(RendererMaterialTest, ASharedMaterialOutlivesAnObjectThatHoldsItsCopy) {
  MeshRenderer* renderer = SpawnBlock();
  std::shared_ptr<Material> kept = renderer->material();
  Destroy(&renderer->object());
  StepFrames(1);
  // Whoever still holds the copy keeps a valid material; it is not freed under them.
  EXPECT_EQ(kept->color(), Color(0.5f, 0.5f, 0.5f, 1));
}

}  // namespace
}  // namespace qx::test
