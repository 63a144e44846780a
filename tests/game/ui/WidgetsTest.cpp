// The shared UI widgets: DelayActive's stagger, UIScaler's match, and InvertedMaskImage as an image type
// that scenes can name.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "game/ui/DelayActive.h"
#include "game/ui/InvertedMaskImage.h"
#include "game/ui/UIScaler.h"
#include "tests/support/EngineFixture.h"

namespace qx::test {
namespace {

using ::testing::ElementsAre;

class DelayActiveTest : public EngineFixture {
 protected:
  // A panel with three parts; the panel starts hidden, so the stagger runs when it is shown.
  DelayActive& MakePanel(std::vector<float> delays) {
    Object& panel = scene().CreateObject("Panel");
    // Hidden before the component is added, so no enable runs while Gos and Delays are still being
    // filled.
    panel.SetActive(false);
    DelayActive& stagger = *panel.AddComponent<DelayActive>();
    for (const char* name : {"Title", "Score", "Buttons"}) {
      Object& part = scene().CreateObject(name, &panel.transform());
      parts.push_back(&part);
      stagger.Gos.push_back(&part);
    }
    stagger.Delays = std::move(delays);
    return stagger;
  }
  // Reads each part's own flag, not whether it is visible in the hierarchy, so a part can count as
  // shown while its panel is off.
  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    for (Object* part : parts) shown.push_back(part->activeSelf());
    return shown;
  }
  // Frames of 0.02 s until `seconds` have passed since the last call.
  void Advance(float seconds) { StepFrames(static_cast<int>(seconds / 0.02f + 0.5f)); }

  // Plain pointers to objects of the scene, in the order of Gos. A part must leave this list
  // before it is destroyed, because Shown reads through every entry.
  std::vector<Object*> parts;
};

// The checks fall at 0.18, 0.22, 0.42 and 0.62 s, so each delay is tested one frame after it ends
// and the first one also a frame before. The second round starts with all parts shown, which
// proves that the enable hides them again.
TEST_F(DelayActiveTest, EachPartReappearsAfterItsOwnDelayOnEveryEnable) {
  DelayActive& stagger = MakePanel({0.2f, 0.4f, 0.6f});
  Object& panel = stagger.object();
  for (int enable = 0; enable < 2; ++enable) {
    SCOPED_TRACE(enable);
    panel.SetActive(true);
    // No frame has run yet: the parts are hidden within SetActive itself.
    EXPECT_THAT(Shown(), ElementsAre(false, false, false));
    Advance(0.18f);
    EXPECT_THAT(Shown(), ElementsAre(false, false, false));
    Advance(0.04f);
    EXPECT_THAT(Shown(), ElementsAre(true, false, false));
    Advance(0.2f);
    EXPECT_THAT(Shown(), ElementsAre(true, true, false));
    Advance(0.2f);
    EXPECT_THAT(Shown(), ElementsAre(true, true, true));
    panel.SetActive(false);
  }
}

TEST_F(DelayActiveTest, SwitchedOffInAWaitThePartsStayHiddenUntilTheNextEnableStartsOver) {
  DelayActive& stagger = MakePanel({0.2f, 0.4f, 0.6f});
  Object& panel = stagger.object();
  panel.SetActive(true);
  Advance(0.3f);
  panel.SetActive(false);
  // A full second passes with the panel off, longer than any delay, and still no further part
  // appears.
  Advance(1.0f);
  EXPECT_THAT(Shown(), ElementsAre(true, false, false));
  panel.SetActive(true);
  // The new enable also hides Title, which had been shown already, and the waits count from zero
  // again, so 0.3 s later only Title is back.
  EXPECT_THAT(Shown(), ElementsAre(false, false, false));
  Advance(0.3f);
  EXPECT_THAT(Shown(), ElementsAre(true, false, false));
}

TEST_F(DelayActiveTest, MissingAndNonPositiveDelaysShowTheirPartOnTheNextFrame) {
  DelayActive& stagger = MakePanel({0.5f, -1.0f});  // no delay at all for the third part
  stagger.object().SetActive(true);
  EXPECT_THAT(Shown(), ElementsAre(false, false, false)) << "every part is hidden on the frame of the enable";
  StepFrames(1);
  EXPECT_THAT(Shown(), ElementsAre(false, true, true));
  // One frame plus 0.5 s makes 0.52 s, just past the first part's delay.
  Advance(0.5f);
  EXPECT_THAT(Shown(), ElementsAre(true, true, true));
  // Index 2 lies past the two delays given and -1 before the first; both must yield 0 instead of
  // reading outside the list.
  EXPECT_EQ(stagger.DelayFor(2), 0.0f);
  EXPECT_EQ(stagger.DelayFor(-1), 0.0f);
}

TEST_F(DelayActiveTest, APartDestroyedDuringItsWaitIsSkipped) {
  DelayActive& stagger = MakePanel({0.2f, 0.2f, 0.2f});
  stagger.object().SetActive(true);
  Object* score = parts[1];
  // Taken out of the test's own list first so that Shown does not follow a dangling pointer. The
  // widget's Gos is left alone: coping with the lost part is its own job.
  parts.erase(parts.begin() + 1);
  scene().Destroy(score);
  Advance(0.3f);
  EXPECT_THAT(Shown(), ElementsAre(true, true));
}

// The reference 720x1280 has a ratio of 0.5625. A tablet at 1536 / 2048 = 0.75 is wider and
// matches the height (1), a phone at 1080 / 2340 = 0.46 matches the width (0). An equal ratio
// gives 0, and so does an empty screen.
TEST(UIScalerMatchTest, AWiderScreenThanTheLayoutFitsTheHeight) {
  const struct {
    float width, height;
    float match;
  } cases[] = {
      {1080, 1920, 0},  // the reference's own shape
      {1536, 2048, 1},  // a tablet
      {1080, 2340, 0},  // a tall phone
      {1280, 720, 1},   // a landscape window
      {720, 1281, 0},  {0, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UIScalerMatch(c.width, c.height, 720, 1280), c.match) << c.width << "x" << c.height;
  }
}

class UIScalerTest : public EngineFixture {
 protected:
  // The screen size is shared by the whole process, so it is put back for the tests that follow.
  void TearDown() override {
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    EngineFixture::TearDown();
  }
};

TEST_F(UIScalerTest, TheMatchFollowsTheScreenAndAMinimisedWindowLeavesItAlone) {
  Screen::SetSize(1536, 2048);
  Object& canvas = scene().CreateObject("Canvas");
  CanvasScaler& scaler = *canvas.AddComponent<CanvasScaler>();
  // Set before the UIScaler is added, because the match is already checked right after
  // AddComponent, with no frame in between.
  scaler.referenceResolution = {720, 1280};
  UIScaler& fit = *canvas.AddComponent<UIScaler>();
  EXPECT_EQ(fit.referenceWidth, 720.0f);
  EXPECT_EQ(scaler.matchWidthOrHeight, 1.0f) << "fitted when created";

  Screen::SetSize(1080, 2340);
  StepFrames(1);
  EXPECT_EQ(scaler.matchWidthOrHeight, 0.0f) << "a resize is picked up on the next frame";

  Screen::SetSize(0, 0);
  StepFrames(1);
  EXPECT_EQ(scaler.matchWidthOrHeight, 0.0f);
  // The match alone would prove nothing, since UIScalerMatch also gives 0 for an empty screen; the
  // remembered width shows that the size was ignored.
  EXPECT_EQ(fit.lastScreenWidth, 1080.0f) << "an empty screen is no new shape";

  // 2048 / 1536 = 1.33 is wider than the layout, so fitting must resume after the empty screen.
  Screen::SetSize(2048, 1536);
  StepFrames(1);
  EXPECT_EQ(scaler.matchWidthOrHeight, 1.0f);
}

TEST(WidgetRegistryTest, ScenesCanNameTheWidgetsAndTheirFields) {
  const ComponentType* delay = ComponentRegistry::Find("DelayActive");
  ASSERT_NE(delay, nullptr);
  EXPECT_NE(delay->FindField("Gos"), nullptr);
  EXPECT_NE(delay->FindField("Delays"), nullptr);
  EXPECT_NE(ComponentRegistry::Find("UIScaler"), nullptr);
  const ComponentType* mask = ComponentRegistry::Find("InvertedMaskImage");
  ASSERT_NE(mask, nullptr);
  const ComponentType* image = ComponentRegistry::Find("Image");
  ASSERT_NE(image, nullptr);
  // An assertion that stops the test, since the loop below indexes both field lists by the length
  // of one.
  ASSERT_EQ(mask->fields.size(), image->fields.size()) << "it is set up exactly like an image";
  for (size_t i = 0; i < image->fields.size(); ++i) EXPECT_EQ(mask->fields[i].name, image->fields[i].name);
  // The created component lives only until the end of this statement, so the cast pointer is
  // compared here and not kept.
  EXPECT_NE(dynamic_cast<Image*>(mask->create().get()), nullptr) << "and draws as one";
}

TEST(WidgetRegistryTest, TheShippedCanvasKeepsItsMatchFittedToTheScreen) {
  std::ifstream in(std::string(QX_DEFAULT_ASSETS_DIR) + "/Main.scene.json");
  // A file that cannot be opened makes parse throw, which fails the test instead of passing it on
  // an empty scene.
  const nlohmann::json scene = nlohmann::json::parse(in);
  std::vector<std::string> types;
  for (const auto& object : scene.at("objects")) {
    if (object.value("name", "") != "ButtonCanvas") continue;
    for (const auto& component : object.value("components", nlohmann::json::array())) {
      types.push_back(component.value("type", ""));
    }
  }
  // Other components and any order are allowed. If no object is named ButtonCanvas, types stays
  // empty and this fails.
  EXPECT_THAT(types, ::testing::IsSupersetOf({"CanvasScaler", "UIScaler", "Canvas"}));
}

}  // namespace
}  // namespace qx::test
