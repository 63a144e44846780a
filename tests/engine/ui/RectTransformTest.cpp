/*
 * Checks how anchors, pivots and the canvas scale turn into world corners, and how screen and
 * world points map back into a rectangle. World corners are in screen pixels while placements are
 * in canvas units, so expected values are canvas distances times the scale. Most tests build a
 * canvas, change a transform or the screen, run the layout and then read the corners. The later
 * ones check that direct transform writes and new parents survive the next layout.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/UIFixture.h"

namespace qx::test {
namespace {

using RectTransformTest = UIFixture;

struct ScreenCase {
  int width;
  int height;
  // 0 follows the width and 1 the height, against the 720 x 1280 reference.
  float match;
};

constexpr ScreenCase kPhone{540, 960, 0.0f};     // the reference shape, scale 0.75
constexpr ScreenCase kTablet{1536, 2048, 1.0f};  // wider: matches the height, scale 1.6
constexpr ScreenCase kTall{1080, 2340, 0.0f};    // narrower: matches the width, scale 1.5

struct LayoutRow {
  const char* name;
  ScreenCase screen;
  Placement placement;
  bool nested;  // a 20 x 20 child at the bottom-right corner of the stretched inset panel
  glm::vec2 expectedMin;
  glm::vec2 expectedMax;
};

// The fields are minimum anchor, maximum anchor, pivot, offset from the anchor and size.
const Placement kCentered{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}};
const Placement kBottomLeft{{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}};
// With the anchors apart, the size is added to the span between them: -40 leaves a margin of 20 on
// each side, which is 15 pixels at scale 0.75.
const Placement kInset{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}};
const Placement kTopRight{{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {200, 100}};
// Stretched across the width only, so the height of 80 is absolute. On the tablet the top edge is
// 2048 - 30 * 1.6 = 2000 and the bottom 2000 - 128 = 1872.
const Placement kTopBar{{0, 1}, {1, 1}, {0.5f, 1}, {0, -30}, {0, 80}};
const Placement kPivotTopLeft{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 40}};

TEST_F(RectTransformTest, WorldCornersFollowAnchorsPivotsAndCanvasScale) {
  const LayoutRow rows[] = {
      {"centered/phone", kPhone, kCentered, false, {232.5f, 442.5f}, {307.5f, 517.5f}},
      {"centered/tablet", kTablet, kCentered, false, {688, 944}, {848, 1104}},
      {"bottom-left/phone", kPhone, kBottomLeft, false, {7.5f, 15}, {82.5f, 52.5f}},
      {"bottom-left/tall", kTall, kBottomLeft, false, {15, 30}, {165, 105}},
      {"inset/phone", kPhone, kInset, false, {15, 15}, {525, 945}},
      {"inset/tablet", kTablet, kInset, false, {32, 32}, {1504, 2016}},
      {"top-right/phone", kPhone, kTopRight, false, {382.5f, 877.5f}, {532.5f, 952.5f}},
      {"top-right/tall", kTall, kTopRight, false, {765, 2175}, {1065, 2325}},
      {"top-bar/tablet", kTablet, kTopBar, false, {0, 1872}, {1536, 2000}},
      {"top-bar/tall", kTall, kTopBar, false, {0, 2175}, {1080, 2295}},
      {"pivot-top-left/phone", kPhone, kPivotTopLeft, false, {270, 450}, {345, 480}},
      {"child-of-inset/phone", kPhone, kInset, true, {517.5f, 7.5f}, {532.5f, 22.5f}},
      {"child-of-inset/tablet", kTablet, kInset, true, {1488, 16}, {1520, 48}},
  };
  for (const LayoutRow& row : rows) {
    SCOPED_TRACE(row.name);
    SetScreen(row.screen.width, row.screen.height);
    Canvas& canvas = MakeCanvas(row.name, {720, 1280}, row.screen.match);
    RectTransform* rect = &MakeRect(canvas, "Panel", row.placement);
    // Its centre lies on the inset panel's own corner, not the canvas's: (525, 15) on the phone,
    // reaching 7.5 pixels each way.
    if (row.nested) rect = &MakeRect(*rect, "Corner", {{1, 0}, {1, 0}, {0.5f, 0.5f}, {0, 0}, {20, 20}});
    LayOut();
    const auto corners = rect->GetWorldCorners();
    // Corner 0 is the lower left and corner 2 the upper right; the two fix an unrotated rectangle.
    ExpectNear(glm::vec2(corners[0]), row.expectedMin);
    ExpectNear(glm::vec2(corners[2]), row.expectedMax);
    scene().Destroy(&canvas.object());
    // Destruction is deferred, so it is flushed here to keep this row's canvas out of the next
    // row.
    scene().FlushDestroyed();
  }
}

TEST_F(RectTransformTest, ScreenSizeChangesReachTheLayoutInTheNextFrame) {
  Canvas& canvas = MakeCanvas();
  RectTransform& panel = MakeRect(canvas, "Panel", kTopRight);
  SetScreen(1080, 1920);
  // Steps a whole frame instead of calling the layout directly, to show that the frame itself
  // picks up the new size. At scale 1.5 the margin of 10 becomes 15 pixels.
  StepFrames(1);
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.5f);
  ExpectNear(glm::vec2(panel.GetWorldCorners()[2]), {1065, 1905});
}

TEST(CanvasScaleTest, ScaleBlendsWidthAndHeightRatios) {
  struct Row {
    glm::vec2 screen;
    float match;
    float expected;
  };
  const glm::vec2 reference(720, 1280);
  const Row rows[] = {
      {{1080, 1920}, 0.0f, 1.5f},
      {{1080, 1920}, 1.0f, 1.5f},
      {{1536, 2048}, 1.0f, 1.6f},
      {{1536, 2048}, 0.0f, 1536.0f / 720.0f},
      {{1080, 2340}, 0.0f, 1.5f},
      {{1080, 2340}, 1.0f, 2340.0f / 1280.0f},
      // Halfway on a logarithmic scale: the geometric mean of the two ratios.
      {{1080, 2340}, 0.5f, std::sqrt(1.5f * 2340.0f / 1280.0f)},
      {{1080, 2340}, 7.0f, 2340.0f / 1280.0f},
  };
  for (const Row& row : rows) {
    // The rows include a match of 7, which must be limited to 1 and give the plain height ratio,
    // 2340 / 1280.
    EXPECT_NEAR(ScaleForScreen(row.screen, reference, row.match), row.expected, 1e-4f)
        << glm::to_string(row.screen) << " match " << row.match;
  }
  EXPECT_FLOAT_EQ(ScaleForScreen({1080, 1920}, {0, 0}, 0.0f), 1.0f)
      << "a broken reference leaves the canvas unscaled";
}

TEST_F(RectTransformTest, ScreenPointsMapIntoRotatedAndScaledRectangles) {
  Canvas& canvas = MakeCanvas();
  RectTransform& bar =
      MakeRect(canvas, "Bar", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}});
  const glm::vec2 center(270, 480);
  // The canvas scale is 0.75 here. The bar reaches only 50 units up while it lies flat, but 100
  // once it is turned.
  const glm::vec2 above = center + glm::vec2(0, 70);  // 93.3 canvas units up
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(bar, above));

  bar.transform().SetLocalEulerAngles({0, 0, 90});
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(bar, above))
      << "the long side now stands upright";
  auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(bar, above);
  ASSERT_TRUE(local);
  // After a quarter turn, up on the screen is the bar's own x axis, so the whole distance shows up
  // in x.
  ExpectNear(*local, {70.0f / 0.75f, 0.0f});

  bar.transform().SetLocalScale({2, 2, 1});
  local = RectTransformUtility::ScreenPointToLocalPointInRectangle(bar, above);
  ASSERT_TRUE(local);
  // The bar's scale multiplies the canvas's, 2 * 0.75 = 1.5 pixels per local unit, so the same
  // point is now 46.7 units out.
  ExpectNear(*local, {70.0f / 1.5f, 0.0f});
  // The way back must end at the starting pixel, which ties the two conversions together.
  ExpectNear(glm::vec2(bar.transform().TransformPoint(glm::vec3(*local, 0))), above);

  // Turned about x, the rectangle's plane holds the viewing direction, so there is no single point
  // to return and the result is empty.
  bar.transform().SetLocalEulerAngles({90, 0, 0});
  EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(bar, above))
      << "edge-on to the screen";
}

TEST_F(RectTransformTest, WorldPointsReachCanvasThroughTheCamera) {
  Object& cameraObject = scene().CreateObject("Camera");
  auto* camera = cameraObject.AddComponent<Camera>();
  Canvas& canvas = MakeCanvas();
  auto ahead =
      RectTransformUtility::WorldToLocalPointInRectangle(*camera, {0, 0, 10}, canvas.rectTransform());
  ASSERT_TRUE(ahead);
  // A point straight ahead of the untouched camera lands in the middle of the canvas, which is
  // local zero.
  ExpectNear(*ahead, {0, 0});
  // Up and to the right in the world is up and to the right on the canvas.
  auto offset =
      RectTransformUtility::WorldToLocalPointInRectangle(*camera, {1, 1, 10}, canvas.rectTransform());
  ASSERT_TRUE(offset);
  EXPECT_GT(offset->x, 0.0f);
  EXPECT_GT(offset->y, 0.0f);
  // Equal offsets in the world must stay equal on the canvas although the screen isn't square; a
  // missing aspect correction would show here.
  EXPECT_NEAR(offset->x, offset->y, 1e-3f);
}

TEST_F(RectTransformTest, OutsideWritesToTheLocalPositionBecomeTheAnchoredPosition) {
  Canvas& canvas = MakeCanvas();
  RectTransform& panel = MakeRect(canvas, "Panel", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-10, 0}, {100, 100}});
  const glm::vec3 local = panel.transform().localPosition();
  // A shake writes the Transform directly.
  panel.transform().SetLocalPosition(local + glm::vec3(5, 3, 0));
  // The write of (5, 3) is added to the offset of (-10, 0). If it weren't taken over as the
  // anchored position, the next layout would put the panel back.
  ExpectNear(panel.anchoredPosition(), {-5, 3});
  // The rectangle keeps that offset from its anchor when the canvas changes.
  SetScreen(1080, 1920);
  LayOut();
  // The anchor is the middle of the right edge, (1080, 960). The offset and the half height of 50
  // are both scaled by 1.5, giving (1072.5, 1039.5).
  ExpectNear(glm::vec2(panel.GetWorldCorners()[2]), {1080 - 5 * 1.5f, 960 + 50 * 1.5f + 3 * 1.5f});
  panel.transform().SetLocalPosition(glm::vec3(0));
  // A second layout must leave the position just written alone.
  LayOut();
  ExpectNear(glm::vec2(panel.transform().localPosition()), {0, 0});
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPoseOrTheLayoutValues) {
  Canvas& canvas = MakeCanvas();
  RectTransform& left = MakeRect(canvas, "Left", {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {200, 0}});
  RectTransform& right = MakeRect(canvas, "Right", {{1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {200, 0}});
  RectTransform& item = MakeRect(left, "Item", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 0}, {50, 50}});
  const glm::vec3 before = item.GetWorldCorners()[0];

  // Keeping the world pose means the anchored position has to change: the columns' centres are 520
  // units apart, so 10 becomes -510. The layout that follows would otherwise move the item.
  item.transform().SetParent(&right.transform(), true);
  LayOut();
  ExpectNear(glm::vec2(item.GetWorldCorners()[0]), glm::vec2(before));

  item.transform().SetParent(&left.transform(), false);
  // The move back kept the altered layout value, so the offset is set to 10 again before the
  // second case is tried.
  item.SetAnchoredPosition({10, 0});
  item.transform().SetParent(&right.transform(), false);
  LayOut();
  ExpectNear(item.anchoredPosition(), {10, 0});
  // Centred in the right column: 720 - 100 + 10 canvas units from the left edge.
  EXPECT_NEAR(item.GetWorldCorners()[0].x, (630.0f - 25.0f) * 0.75f, 1e-3f);
}

}  // namespace
}  // namespace qx::test
