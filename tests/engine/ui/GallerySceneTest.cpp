/*
 * Loads the UIGallery scene through the engine and checks that its widgets arrive with their
 * components and references and work together. Tests look objects up by their path in the scene,
 * then inspect components, the built draw list or the reaction to a simulated pointer. The
 * GuideCanvas spotlight lies over the main canvas and takes touches outside its hole, so tests
 * that need a covered control switch it off first.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/Tags.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HoldButton.h"
#include "engine/ui/LineLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"
#include "tests/engine/ui/UIFixture.h"

namespace qx::test {
namespace {

class GallerySceneTest : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    // A failed assertion in SetUp keeps the test body from running, so tests can rely on a loaded
    // scene.
    ASSERT_TRUE(engine().LoadProjectSettings());
    ASSERT_TRUE(engine().LoadScene("UIGallery")) << engine().lastLoadError();
    StepFrames(1);
  }

  // Null both when the path finds no object and when the object has no T.
  template <class T>
  T* On(const char* path) {
    Object* object = scene().Find(path);
    return object ? object->GetComponent<T>() : nullptr;
  }
};

TEST_F(GallerySceneTest, HoldsEveryWidget) {
  EXPECT_TRUE(On<Shadow>("Canvas/Title"));
  EXPECT_TRUE(On<Button>("Canvas/Buttons/Play"));
  EXPECT_TRUE(On<HoldButton>("Canvas/Buttons/Fire"));
  EXPECT_FALSE(On<Button>("Canvas/Buttons/Locked")->interactable());
  EXPECT_TRUE(On<HorizontalLayoutGroup>("Canvas/Buttons"));
  EXPECT_TRUE(On<VerticalLayoutGroup>("Canvas/List/Content"));
  EXPECT_TRUE(On<GridLayoutGroup>("Canvas/Grid"));
  EXPECT_TRUE(On<Mask>("Canvas/List"));
  ASSERT_TRUE(On<ScrollRect>("Canvas/List"));
  // Compares pointers: the reference stored in the scene has to resolve to this very component,
  // not to an equal one.
  EXPECT_EQ(On<ScrollRect>("Canvas/List")->content.Get(), On<RectTransform>("Canvas/List/Content"));
  auto* gray = On<Image>("Canvas/Images/DiamondGray");
  ASSERT_TRUE(gray && gray->material && gray->sprite);
  EXPECT_EQ(gray->material->shader(), "UI/Gray");
  EXPECT_EQ(gray->sprite->size(), glm::vec2(64, 64));
  EXPECT_EQ(On<Image>("Canvas/Images/Radial/Fill")->type, ImageType::Filled);
  EXPECT_EQ(On<Image>("GuideCanvas/Spotlight")->material->shader(), "UI/Spotlight");
  EXPECT_NE(On<Text>("Canvas/Chinese")->text.find("超级技能解锁"), std::string::npos);
}

TEST_F(GallerySceneTest, TheTurretIsOnTheUILayerAndDrawnBetweenTheCanvases) {
  const int uiLayer = LayerMask::NameToLayer("UI");
  const auto renderers =
      scene().Find("Canvas/TurretStand/ModelPoint")->GetComponentsInChildren<MeshRenderer>();
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(renderers.empty());
  for (const MeshRenderer* renderer : renderers) EXPECT_EQ(renderer->object().layer(), uiLayer);
  auto* camera = On<Camera>("UICamera");
  ASSERT_TRUE(camera && camera->isCanvasCamera());
  // Exactly one bit, so the camera draws the UI layer and nothing else.
  EXPECT_EQ(camera->cullingMask, 1u << uiLayer);

  UIDrawList list;
  list.Build(scene());
  const auto& batches = list.batches();
  // A batch with a camera set stands for the model's picture among the ordinary UI batches, and
  // its place in the list is its place in the drawing order.
  const auto at = std::find_if(batches.begin(), batches.end(), [](const UIDrawBatch& b) { return b.camera; });
  ASSERT_NE(at, batches.end());
  EXPECT_EQ(at->camera, camera);
  EXPECT_NE(at, batches.begin()) << "over the gallery's canvas";
  EXPECT_EQ(batches.back().look, UILook::Spotlight) << "under the spotlight's darkening";
}

TEST_F(GallerySceneTest, OnlyTheControlUnderTheSpotlightTakesTouches) {
  int plays = 0;
  On<Button>("Canvas/Buttons/Play")->onClick.AddListener([&] { ++plays; });
  auto* fire = On<HoldButton>("Canvas/Buttons/Fire");
  // The window is 540 x 960: the Play button's centre is canvas (-210, 350), the Fire button's (210, 350).
  const glm::vec2 play(270 - 210 * 0.75f, 480 + 350 * 0.75f);
  // The window's centre is (270, 480) and a unit is 0.75 pixels, so Fire lies at (427.5, 742.5)
  // and Play at (112.5, 742.5).
  const glm::vec2 fireAt(270 + 210 * 0.75f, 480 + 350 * 0.75f);
  pointer().Tap(play);
  pointer().Down(fireAt);
  StepFrames(2);
  EXPECT_EQ(plays, 1);
  EXPECT_FALSE(fire->isHeld()) << "the darkened overlay takes the touch";
  On<Image>("GuideCanvas/Spotlight")->object().SetActive(false);
  // Ends the press that the overlay took, so that the next one starts afresh on the button.
  pointer().Up(fireAt);
  pointer().Down(fireAt);
  StepFrames(2);
  EXPECT_TRUE(fire->isHeld());
}

TEST_F(GallerySceneTest, TheListScrollsUnderItsMask) {
  auto* content = On<RectTransform>("Canvas/List/Content");
  const glm::vec2 inList(270 - 170 * 0.75f, 480 - 100 * 0.75f);
  // The overlay is still drawn but no longer catches the pointer.
  On<Image>("GuideCanvas/Spotlight")->raycastTarget = false;
  pointer().Down(inList);
  for (int i = 1; i <= 6; ++i) pointer().Move(inList + glm::vec2(0, 15.0f * i));
  pointer().Up(inList + glm::vec2(0, 90));
  // Down, six moves and Up are eight pointer events, matched here by eight frames.
  StepFrames(8);
  // The first move of 15 pixels goes into starting the drag; the other 75 at 0.75 pixels per unit
  // give 100. The bound of 60 leaves room for where the list settles.
  EXPECT_GT(content->anchoredPosition().y, 60.0f)
      << "dragged up 100 units: the 75 px the pointer moved after the drag began";
}

}  // namespace
}  // namespace qx::test
