/*
 * Fills a scene with mesh renderers and particle systems, builds a draw list for one camera and
 * checks how they group into batches and in what order. SetUp makes the camera plus an opaque and
 * a transparent material, and Add places renderers at a chosen depth. Build refills the single
 * list_ member and hands back a reference to its batches, so the transforms and batches read
 * afterwards belong to the latest build.
 */
#include <gtest/gtest.h>

#include "engine/core/Tags.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/EngineFixture.h"

namespace qx::test {
namespace {

class DrawListTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    camera_ = scene().CreateObject("Camera").AddComponent<Camera>();
    stone_ = std::make_shared<Material>();
    glass_ = std::make_shared<Material>();
    glass_->SetTransparent(true);
  }

  MeshRenderer* Add(const std::string& name, const std::shared_ptr<Material>& material, float z,
                    const char* mesh = "Cube") {
    Object& object = scene().CreateObject(name);
    object.transform().SetPosition({0, 0, z});
    auto* renderer = object.AddComponent<MeshRenderer>();
    renderer->mesh = mesh;
    renderer->SetSharedMaterial(material);
    return renderer;
  }

  const std::vector<DrawBatch>& Build() {
    list_.Build(*camera_);
    return list_.batches();
  }

  Camera* camera_ = nullptr;
  std::shared_ptr<Material> stone_;
  std::shared_ptr<Material> glass_;
  DrawList list_;
};

TEST_F(DrawListTest, RenderersThatShareAMaterialAndMeshAreOneBatch) {
  // Depths run from 5 to 11 and meshes alternate, 150 of each. Two batches show that depth does
  // not split opaque objects, only material and mesh do.
  for (int i = 0; i < 300; ++i) Add("Block", stone_, 5.0f + i % 7, i % 2 ? "Cube" : "Triangle");
  const auto& batches = Build();
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_EQ(batches[0].count + batches[1].count, 300u);
  EXPECT_EQ(list_.meshTransforms().size(), 300u);
}

TEST_F(DrawListTest, AnObjectsOwnMaterialDrawsApart) {
  for (int i = 0; i < 20; ++i) Add("Block", stone_, 5.0f);
  // material() gives the renderer a copy of its own, so the three tinted blocks cannot share a
  // draw: one batch for the 20 plus three singles makes 4.
  for (int i = 0; i < 3; ++i) Add("Tinted", stone_, 5.0f)->material()->SetColor(Color(1, 0, 0, 1));
  EXPECT_EQ(Build().size(), 4u);
}

TEST_F(DrawListTest, TransparentDrawsAfterOpaqueFromFarToNear) {
  Add("NearGlass", glass_, 2.0f);
  Add("FarGlass", glass_, 9.0f);
  Add("Wall", stone_, 20.0f);
  // The copy has equal settings but another address, and batches go by the material object. At
  // depth 5 it lies between the two glass_ objects, which keeps them from merging.
  auto other = std::make_shared<Material>(*glass_);
  Add("MiddleGlass", other, 5.0f);
  const auto& batches = Build();
  ASSERT_EQ(batches.size(), 4u);
  EXPECT_FALSE(batches[0].transparent);
  EXPECT_EQ(batches[1].material, glass_.get());
  EXPECT_EQ(batches[2].material, other.get());
  EXPECT_EQ(batches[3].material, glass_.get());
  // first indexes the batch's first matrix in meshTransforms(), and column 3 of that matrix is the
  // translation, so .z is the depth given to Add.
  EXPECT_EQ(list_.meshTransforms()[batches[1].first][3].z, 9.0f);
  EXPECT_EQ(list_.meshTransforms()[batches[3].first][3].z, 2.0f);
}

TEST_F(DrawListTest, NeighbouringGlassOfOneMaterialIsDrawnByMesh) {
  // Strict far-to-near order over depths 3 to 14 would switch mesh 12 times. A run of one material
  // is grouped by mesh instead, which gives 2 batches.
  for (int i = 0; i < 12; ++i) Add("Glass", glass_, 3.0f + i, i % 2 ? "Cube" : "Cylinder");
  EXPECT_EQ(Build().size(), 2u);
  // Another transparent material in the middle keeps its place between the far and the near glass.
  Add("Smoke", std::make_shared<Material>(*glass_), 8.5f);
  const auto& batches = Build();
  // Glass at 9 to 14 is behind the smoke and glass at 3 to 8 in front, with two meshes on each
  // side: 2 + 1 + 2 batches, the smoke at index 2.
  ASSERT_EQ(batches.size(), 5u);
  EXPECT_NE(batches[2].material, glass_.get());
}

TEST_F(DrawListTest, SortingOrderComesBeforeDistance) {
  // By distance this glass at 2 would draw after the one at 9; the lower order moves it to the
  // front of the list.
  Add("FrontByOrder", glass_, 2.0f)->sortingOrder = -1;
  auto other = std::make_shared<Material>(*glass_);
  Add("Far", other, 9.0f);
  const auto& batches = Build();
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_EQ(batches[0].material, glass_.get());
}

TEST_F(DrawListTest, OnlyEnabledRenderersOnDrawnLayersWithKnownMeshes) {
  Add("Shown", stone_, 5.0f);
  Add("Hidden", stone_, 5.0f)->object().SetActive(false);
  Add("Disabled", stone_, 5.0f)->SetEnabled(false);
  Add("Strange", stone_, 5.0f, "Teapot");
  MeshRenderer* ui = Add("OnUiLayer", stone_, 5.0f);
  // NameToLayer gives a negative number for a name it does not know, which must not reach the
  // shift below; layer 5 stands in then.
  ui->object().SetLayer(LayerMask::NameToLayer("UI") >= 0 ? LayerMask::NameToLayer("UI") : 5);
  camera_->cullingMask &= ~(1u << ui->object().layer());
  ASSERT_EQ(Build().size(), 1u);
  EXPECT_EQ(list_.batches()[0].count, 1u);
}

TEST_F(DrawListTest, ParticleSystemsWithTheSameMaterialShareADraw) {
  for (int i = 0; i < 4; ++i) {
    Object& effect = scene().CreateObject("Effect");
    effect.transform().SetPosition({0, 0, 4.0f + i});
    auto* particles = effect.AddComponent<ParticleSystem>();
    particles->Emit(10);
  }
  scene().CreateObject("Idle").AddComponent<ParticleSystem>()->playOnAwake = false;
  const auto& batches = Build();
  ASSERT_EQ(batches.size(), 1u);
  EXPECT_EQ(batches[0].kind, DrawKind::Particles);
  // For particles, count is the number of systems, not of particles: 4 here, although 40 were
  // emitted. The idle system holds none and adds nothing.
  EXPECT_EQ(batches[0].count, 4u);
  EXPECT_EQ(batches[0].material, &DrawList::DefaultParticleMaterial());
}

}  // namespace
}  // namespace qx::test
