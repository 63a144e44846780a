// Canvas cameras (3D models inside the UI): which cameras the 3D pass draws, which objects each camera
// draws and where a canvas camera puts them. The UI's side, their place between canvases, is in
// tests/engine/ui/UIDrawListTest.cpp.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Tags.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "tests/support/EngineFixture.h"

namespace qx::test {
namespace {

using ::testing::ElementsAre;

class CanvasCameraTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The layer names come from the project settings, so these must be loaded before the lookup
    // below.
    ASSERT_TRUE(engine().LoadProjectSettings());
    uiLayer_ = LayerMask::NameToLayer("UI");
    // An unknown name gives a negative layer, and UIMask would then shift by a negative count,
    // which is undefined.
    ASSERT_GE(uiLayer_, 0);
    // The pixel checks below use 540 and 960 as literals and depend on this size.
    Screen::SetSize(540, 960);
  }
  void TearDown() override {
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    EngineFixture::TearDown();
  }

  // Without an order the camera belongs to the 3D pass; with one, even 0 or a negative one, it is
  // a canvas camera.
  Camera& AddCamera(const std::string& name, float depth, std::optional<int> canvasOrder = {}) {
    auto* camera = scene().CreateObject(name).AddComponent<Camera>();
    camera->depth = depth;
    camera->canvasSortingOrder = canvasOrder;
    return *camera;
  }
  // With no material given, the renderer keeps whatever it has by default.
  MeshRenderer& AddModel(const std::string& name, int layer, glm::vec3 position,
                         const std::shared_ptr<Material>& material = nullptr) {
    Object& object = scene().CreateObject(name);
    object.SetLayer(layer);
    object.transform().SetPosition(position);
    auto* renderer = object.AddComponent<MeshRenderer>();
    renderer->mesh = "Cube";
    if (material) renderer->SetSharedMaterial(material);
    return *renderer;
  }
  uint32_t UIMask() const { return 1u << uiLayer_; }

  int uiLayer_ = -1;
};

std::vector<std::string> Names(const std::vector<const Camera*>& cameras) {
  std::vector<std::string> names;
  for (const Camera* camera : cameras) names.push_back(camera->object().name());
  return names;
}

TEST_F(CanvasCameraTest, The3DPassLeavesCanvasCamerasToTheUI) {
  AddCamera("Main", 0);
  AddCamera("Sky", -1);
  AddCamera("ShopModels", 2, 5);
  AddCamera("PopupModels", 0, 10);
  AddCamera("ShopModelsFirst", 1, 5);
  AddCamera("BelowEverything", 9, -3);
  AddCamera("Off", 0, 0).SetEnabled(false);
  EXPECT_THAT(Names(Camera::SceneCamerasInDrawOrder(scene())), ElementsAre("Sky", "Main"));
  // Canvas order decides first and depth only breaks ties: "BelowEverything" leads with -3 despite
  // its depth of 9, and the two cameras at 5 follow their depths 1 and 2. "Off" has order 0 but is
  // disabled, so it is in neither list.
  EXPECT_THAT(Names(Camera::CanvasCamerasInDrawOrder(scene())),
              ElementsAre("BelowEverything", "ShopModelsFirst", "ShopModels", "PopupModels"));
}

TEST_F(CanvasCameraTest, EachCameraDrawsOnlyTheLayersOfItsMask) {
  Camera& main = AddCamera("Main", 0);
  // The two masks are complements, so no object can be drawn by both cameras.
  main.cullingMask = ~UIMask();
  Camera& models = AddCamera("Models", 0, 0);
  models.cullingMask = UIMask();
  AddModel("Block", 0, {0, 0, 10});
  AddModel("Turret", uiLayer_, {200, 300, 0});
  AddModel("Platform", uiLayer_, {200, 250, 0});

  DrawList list;
  list.Build(main);
  ASSERT_EQ(list.meshTransforms().size(), 1u);
  EXPECT_EQ(glm::vec3(list.meshTransforms()[0][3]), glm::vec3(0, 0, 10));
  // The same list is built again, and the count of 2 shows that Build starts over and does not
  // append to the block from the first camera.
  list.Build(models);
  ASSERT_EQ(list.meshTransforms().size(), 2u);
  // Both models have x = 200, so the check does not depend on the order in which they were
  // collected.
  EXPECT_EQ(list.meshTransforms()[0][3].x, 200.0f);
  EXPECT_EQ(list.meshTransforms()[1][3].x, 200.0f);
}

TEST_F(CanvasCameraTest, TransparentModelsDrawFromTheFarSideOfTheCanvasPlane) {
  Camera& models = AddCamera("Models", 0, 0);
  // Where the camera object stands does not matter; it sees along +Z.
  models.transform().SetPosition({0, 0, 500});
  // Turned right round, so if the pose did count, near and far would swap and the order checked
  // below would be reversed.
  models.transform().SetEulerAngles({0, 180, 0});
  auto glass = std::make_shared<Material>();
  glass->SetTransparent(true);
  // A copy with equal settings but its own address, so the models get separate batches and the
  // pointer tells which is which.
  auto tinted = std::make_shared<Material>(*glass);
  AddModel("Near", 0, {100, 100, -40}, glass);
  AddModel("Far", 0, {100, 100, 40}, tinted);
  DrawList list;
  list.Build(models);
  ASSERT_EQ(list.batches().size(), 2u);
  // Transparent surfaces blend over what is already drawn, so the model at z = 40 has to come
  // before the one at z = -40.
  EXPECT_EQ(list.batches()[0].material, tinted.get());
  EXPECT_EQ(list.batches()[1].material, glass.get());
}

// A point of the canvases' world, in pixels, lands on that pixel whatever the camera object's pose,
// nearer for smaller z, and only within farClipPlane of the canvas plane.
TEST_F(CanvasCameraTest, SeesTheCanvasWorldPixelForPixel) {
  Camera& models = AddCamera("Models", 0, 0);
  models.farClipPlane = 100;
  models.transform().SetPosition({7, -3, 20});
  models.transform().SetEulerAngles({30, 60, 0});
  const glm::mat4 clipFromWorld = models.projectionMatrix() * models.worldToCameraMatrix();
  const auto ndc = [&](glm::vec3 world) {
    const glm::vec4 clip = clipFromWorld * glm::vec4(world, 1.0f);
    // The division is kept general, so the helper does not assume a projection that leaves w at 1.
    return glm::vec3(clip) / clip.w;
  };
  // These points double as their own expected pixels: (135, 720) must come out a quarter of the
  // way across and three quarters of the way up, whatever its z.
  for (const glm::vec3 world : {glm::vec3(0, 0, 0), glm::vec3(540, 960, 50), glm::vec3(135, 720, -50)}) {
    const glm::vec3 seen = ndc(world);
    EXPECT_NEAR((seen.x * 0.5f + 0.5f) * 540.0f, world.x, 1e-3f);
    EXPECT_NEAR((seen.y * 0.5f + 0.5f) * 960.0f, world.y, 1e-3f);
    const glm::vec3 screen = models.WorldToScreenPoint(world);
    EXPECT_EQ(glm::vec2(screen), glm::vec2(world)) << "the screen math agrees with the drawing";
    EXPECT_NEAR(glm::length(models.ScreenToWorldPoint(screen) - world), 0.0f, 1e-4f);
  }
  // The visible depth is a slab on both sides of the canvas plane: with farClipPlane at 100, z =
  // 99 is inside the -1 to 1 range, while 101 and -101 fall beyond its two ends.
  EXPECT_LT(ndc({0, 0, -10}).z, ndc({0, 0, 10}).z);
  EXPECT_LT(std::abs(ndc({0, 0, 99}).z), 1.0f);
  EXPECT_GT(ndc({0, 0, 101}).z, 1.0f);
  EXPECT_LT(ndc({0, 0, -101}).z, -1.0f);
  const Ray ray = models.ScreenPointToRay({30, 40});
  // The view has no perspective, so the ray runs exactly along +Z and its origin has the same x
  // and y as the pixel.
  EXPECT_EQ(ray.direction, glm::vec3(0, 0, 1));
  EXPECT_EQ(glm::vec2(ray.origin), glm::vec2(30, 40));
  EXPECT_LT(ndc(ray.origin).z, -0.999f) << "the ray starts at the nearest point seen";
}

}  // namespace
}  // namespace qx::test
