/*
 * Checks the vertices and batches built from a scene's canvases: what merges, in which order it
 * draws, and which colours, looks, clips and cameras reach the batches. The fixture makes one
 * canvas and squares that share one texture, a test arranges them, and Build() lays the scene out
 * and returns a fresh list. Batches and vertices are compared by index, so the order in which a
 * test creates its graphics matters. The last test skips the list and follows a model through a
 * camera's matrices to its pixel.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIShaders.h"
#include "tests/engine/ui/UIFixture.h"

namespace qx::test {
namespace {

// On a 1080 x 1920 screen the 720 x 1280 canvas is scaled by 1.5, so draw positions are in pixels.
class UIDrawListTest : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    SetScreen(1080, 1920);
    canvas_ = &MakeCanvas();
    texture_ = std::make_shared<Texture>(2, 2, std::vector<uint8_t>(16, 255));
  }

  Image& Square(Component& parent, const std::string& name, glm::vec2 position) {
    Image& image = MakeImage(parent, name, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {100, 100}});
    // Each square has a Sprite of its own over the shared texture, so merging cannot rest on the
    // sprites being the same object.
    image.sprite = std::make_shared<Sprite>(texture_);
    return image;
  }

  UIDrawList Build() {
    // MakeImage() runs no layout, so new rectangles are placed here before the list reads them.
    LayOut();
    UIDrawList list;
    list.Build(scene());
    return list;
  }

  Canvas* canvas_ = nullptr;
  std::shared_ptr<Texture> texture_;
};

TEST_F(UIDrawListTest, GraphicsSharingAStateMergeAndDrawBackToFrontInScreenPixels) {
  Square(*canvas_, "A", {0, 0});
  Square(*canvas_, "B", {200, 0});
  Image& plain = MakeImage(*canvas_, "Plain", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 10}});
  // C matches A and B but comes after Plain, so it starts a new batch although the two do not
  // overlap.
  Square(*canvas_, "C", {-200, 0});
  const UIDrawList list = Build();
  ASSERT_EQ(list.batches().size(), 3u) << "a plain-colour graphic between them splits the run";
  EXPECT_EQ(list.batches()[0].indexCount, 12u);
  EXPECT_EQ(list.batches()[1].texture, nullptr);
  EXPECT_EQ(list.batches()[2].texture, texture_);
  // A's lower-left corner: the centre of the screen less 50 canvas units.
  ExpectNear(list.vertices()[0].position, {540 - 75, 960 - 75});
  ExpectNear(list.vertices()[0].canvasPosition, {-50, -50});
  (void)plain;
}

TEST_F(UIDrawListTest, TintMaterialsAndMasksReachTheBatches) {
  Image& tinted = Square(*canvas_, "Tinted", {0, 0});
  tinted.color = {1, 0.5f, 0.5f, 1};
  // A fade of zero length takes effect at once, with no frame stepped before Build().
  tinted.CrossFadeColor({0.5f, 0.5f, 0.5f, 1}, 0.0f);
  Image& gray = Square(*canvas_, "Gray", {0, 200});
  gray.material = std::make_shared<Material>();
  ASSERT_TRUE(gray.material->SetShader(kUIGrayShader));
  Image& spot = Square(*canvas_, "Spot", {0, -200});
  spot.material = std::make_shared<Material>();
  ASSERT_TRUE(spot.material->SetShader(kUISpotlightShader));
  // Centre and radius reach the batch unscaled: 10, 20 and 30 come back as they are, not times
  // 1.5.
  spot.material->SetVector("_Center", {10, 20, 0, 0});
  spot.material->SetFloat("_Silder", 30);
  // The window spans 250 to 350 canvas units from the centre on both axes, which gives the clip
  // its corner and its 150 pixels of side.
  Image& window = Square(*canvas_, "Window", {300, 300});
  auto* mask = window.object().AddComponent<Mask>();
  mask->showMaskGraphic = false;
  Square(window, "Inside", {0, 0});

  const UIDrawList list = Build();
  ASSERT_EQ(list.batches().size(), 4u) << "the hidden mask graphic draws nothing";
  EXPECT_LT(glm::length(list.vertices()[0].color - Color(0.5f, 0.25f, 0.25f, 1)), 1e-5f)
      << "colour times tint";
  EXPECT_EQ(list.batches()[1].look, UILook::Gray);
  EXPECT_EQ(list.batches()[2].look, UILook::Spotlight);
  ExpectNear(list.batches()[2].spotlightCenter, {10, 20});
  EXPECT_FLOAT_EQ(list.batches()[2].spotlightRadius, 30.0f);
  const UIDrawBatch& inside = list.batches()[3];
  ASSERT_TRUE(inside.clip);
  ExpectNear(inside.clip->min, {540 + 250 * 1.5f, 960 + 250 * 1.5f});
  ExpectNear(inside.clip->size, {150, 150});
}

TEST_F(UIDrawListTest, AShadowDrawsUnderItsGraphicAndHiddenThingsDrawNothing) {
  Image& shaded = Square(*canvas_, "Shaded", {0, 0});
  auto* shadow = shaded.object().AddComponent<Shadow>();
  shadow->effectDistance = {4, -4};
  Image& off = Square(*canvas_, "Off", {0, 0});
  off.SetEnabled(false);
  Square(*canvas_, "Hidden", {0, 0}).object().SetActive(false);
  const UIDrawList list = Build();
  // Four vertices for the shadow, then four for the graphic; the disabled image and the inactive
  // object add none.
  ASSERT_EQ(list.vertices().size(), 8u);
  ExpectNear(list.vertices()[0].position - list.vertices()[4].position, {6, -6});
  EXPECT_FLOAT_EQ(list.vertices()[0].color.a, 0.5f);
  EXPECT_EQ(list.vertices()[4].color, kWhite);
}

// The shop's turrets: models over the shop canvas, under a popup above it.
TEST_F(UIDrawListTest, CanvasCamerasDrawBetweenTheCanvasesOfTheirSortingOrder) {
  // Setting canvasSortingOrder is what gives a camera a batch here: "Main" leaves it unset and is
  // absent from the expected list.
  const auto camera = [&](const std::string& name, int order, float depth = 0) {
    auto* made = scene().CreateObject(name).AddComponent<Camera>();
    made->canvasSortingOrder = order;
    made->depth = depth;
    return made;
  };
  Canvas& shop = MakeCanvas("Shop", {720, 1280}, 0, 5);
  Canvas& popup = MakeCanvas("Popup", {720, 1280}, 0, 10);
  // Box is made before Platform and Background, yet is expected after them because its canvas has
  // the highest sortingOrder.
  Square(popup, "Box", {0, 0});
  Square(shop, "Platform", {0, 0});
  Square(*canvas_, "Background", {0, 0});  // order 0
  MakeImage(shop, "Price", {});            // plain colour: a batch of its own
  const Camera* above = camera("Above", 99);
  // This camera and the next share order 5; the lower depth draws first, though it is created
  // second.
  const Camera* shopModels = camera("ShopModels", 5, 1);
  const Camera* shopModelsFirst = camera("ShopModelsFirst", 5, 0);
  const Camera* behind = camera("Behind", -1);
  scene().CreateObject("Main").AddComponent<Camera>();  // the 3D scene's, drawn before the UI

  const UIDrawList list = Build();
  std::vector<const Camera*> cameras;
  std::vector<size_t> triangles;
  for (const UIDrawBatch& batch : list.batches()) {
    cameras.push_back(batch.camera);
    triangles.push_back(batch.indexCount / 3);
    if (batch.camera) {
      EXPECT_EQ(batch.indexCount, 0u);
    }
  }
  // Behind; the background with the shop's platform, alike; the shop's price; the shop's cameras; the
  // popup; then Above.
  EXPECT_EQ(cameras, (std::vector<const Camera*>{behind, nullptr, nullptr, shopModelsFirst, shopModels,
                                                 nullptr, above}));
  // The 4 is two quads: background and platform share a texture and merge across their canvases,
  // with no camera in between.
  EXPECT_EQ(triangles, (std::vector<size_t>{0, 4, 2, 0, 0, 2, 0}));
}

TEST_F(UIDrawListTest, AModelUnderARectangleShowsOnItThroughACanvasCamera) {
  Image& slot = Square(*canvas_, "Slot", {-200, 300});
  Object& model = scene().CreateObject("Model", &slot.transform());
  // The 30 units of depth must not move the model off the slot's centre on screen.
  model.transform().SetLocalPosition({0, 0, -30});
  auto* camera = scene().CreateObject("Models").AddComponent<Camera>();
  camera->canvasSortingOrder = 0;
  LayOut();
  const glm::vec4 clip = camera->projectionMatrix() * camera->worldToCameraMatrix() *
                         glm::vec4(model.transform().position(), 1.0f);
  // Dividing by w gives -1 to 1 across the screen, which is mapped to 0 to 1 and then to pixels.
  const glm::vec2 pixel = (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * glm::vec2(1080, 1920);
  // Corners 0 and 2 are opposite, so their mean is the centre.
  const auto corners = RectTransform::Of(slot.object()).GetWorldCorners();
  ExpectNear(pixel, glm::vec2(corners[0] + corners[2]) * 0.5f, 1e-2f);
  ExpectNear(pixel, {540 - 200 * 1.5f, 960 + 300 * 1.5f}, 1e-2f);
}

}  // namespace
}  // namespace qx::test
