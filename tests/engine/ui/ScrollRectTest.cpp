/*
 * Checks how a scrolling list answers the pointer: dragging, gliding, springing back, clamping and
 * taking the click from a button inside it. The fixture builds the view and its content and logs
 * the drag events, Drag() plays a whole gesture, and the tests then step frames and read the
 * content's position and velocity. Gestures are queued first and consumed as frames are stepped,
 * so nothing moves when a pointer call returns.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UIFixture.h"

namespace qx::test {
namespace {

// A 300 x 300 vertical list view in the middle of a 720 x 1280 screen (scale 1) with content 900 tall
// hanging from its top edge: the content may rise by up to 600.
class ScrollRectTest : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    SetScreen(720, 1280);
    Canvas& canvas = MakeCanvas();
    // Centred on the screen, the view covers x 210 to 510 and y 490 to 790, so a press at (360,
    // 640) lands in it.
    Image& view = MakeImage(canvas, "View", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 300}});
    view.object().AddComponent<Mask>();
    // Anchor and pivot both sit on the top edge, so y is 0 when the tops meet and grows as the
    // content rises.
    content_ = &MakeRect(view, "Content", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {300, 900}});
    scroll_ = view.object().AddComponent<ScrollRect>();
    scroll_->content = Ref<RectTransform>(content_);
    scroll_->horizontal = false;
    scroll_->onBeginDrag.AddListener([this](const PointerEventData&) { Record("begin"); });
    scroll_->onDrag.AddListener([this](const PointerEventData&) { Record("drag"); });
    scroll_->onEndDrag.AddListener([this](const PointerEventData&) { Record("end"); });
  }

  void Record(const std::string& kind) { events_.push_back(kind); }
  float ContentY() { return content_->anchoredPosition().y; }

  // Presses at the centre, moves by `step` for `moves` frames, then lets go.
  void Drag(float step, int moves) {
    glm::vec2 at(360, 640);
    pointer().Down(at);
    for (int i = 0; i < moves; ++i) {
      at.y += step;
      pointer().Move(at);
    }
    pointer().Up(at);
    // One frame for the press, one per move and one for the release, so the queue is empty on
    // return.
    StepFrames(moves + 2);
  }

  RectTransform* content_ = nullptr;
  ScrollRect* scroll_ = nullptr;
  std::vector<std::string> events_;
};

TEST_F(ScrollRectTest, ADragMovesTheContentThenInertiaCarriesItOnAndDiesAway) {
  Drag(20, 5);
  // The drag begins once the pointer is 10 px from the press, and the content follows from there.
  EXPECT_EQ(events_, (std::vector<std::string>{"begin", "drag", "drag", "drag", "drag", "drag", "end"}));
  const float atRelease = ContentY();
  // Five moves of 20 cover 100, but the first is spent on starting the drag, which leaves 80.
  EXPECT_NEAR(atRelease, 80.0f + scroll_->velocity().y * 0.02f, 1e-3f)
      << "one frame of glide after letting go";
  ASSERT_GT(scroll_->velocity().y, 0.0f);

  float last = ContentY();
  float lastStep = 1e9f;
  for (int frame = 0; frame < 30; ++frame) {
    StepFrames(1);
    const float step = ContentY() - last;
    EXPECT_GT(step, 0.0f);
    EXPECT_LT(step, lastStep) << "the glide slows down every frame";
    lastStep = step;
    last = ContentY();
  }
  StepFrames(400);
  // The comparison is exact: the velocity has to end at zero, not just become tiny.
  EXPECT_EQ(scroll_->velocity(), glm::vec2(0.0f));
  const float rest = ContentY();
  StepFrames(5);
  EXPECT_EQ(ContentY(), rest);
  EXPECT_GT(rest, atRelease);
  EXPECT_LE(rest, 600.0f);
  EXPECT_EQ(content_->anchoredPosition().x, 0.0f) << "the horizontal axis is off";
}

TEST_F(ScrollRectTest, APressStopsTheGlide) {
  Drag(20, 5);
  StepFrames(3);
  ASSERT_GT(scroll_->velocity().y, 0.0f);
  // Nothing is queued after this press, so the pointer stays held and still through the later
  // frames.
  pointer().Down({360, 640});
  StepFrames(1);
  EXPECT_EQ(scroll_->velocity(), glm::vec2(0.0f));
  const float held = ContentY();
  StepFrames(3);
  EXPECT_EQ(ContentY(), held);
}

TEST_F(ScrollRectTest, ElasticContentResistsPullingPastTheEdgeAndSpringsBack) {
  Drag(-25, 5);  // pulls the content down, away from its top edge
  EXPECT_LT(ContentY(), 0.0f);
  EXPECT_GT(ContentY(), -100.0f) << "less than the 100 the pointer moved";
  for (int frame = 0; frame < 60; ++frame) {
    StepFrames(1);
    EXPECT_LE(ContentY(), 1e-3f) << "never springs past the edge";
  }
  EXPECT_NEAR(ContentY(), 0.0f, 0.5f);
}

TEST_F(ScrollRectTest, ClampedContentNeverLeavesTheView) {
  scroll_->movementType = MovementType::Clamped;
  Drag(-25, 5);
  EXPECT_EQ(ContentY(), 0.0f);
  Drag(150, 6);
  for (int frame = 0; frame < 120; ++frame) {
    StepFrames(1);
    EXPECT_LE(ContentY(), 600.0f + 1e-3f);
  }
  EXPECT_NEAR(ContentY(), 600.0f, 1e-3f) << "the fling ends against the far edge";
}

TEST_F(ScrollRectTest, AButtonInsideTheListLosesItsClickWhenTheListIsDragged) {
  // The item fills the view at rest. After 40 of drag it spans y 530 to 830 with the pointer at
  // 700, so the release is still over the button and it is the drag that costs the click.
  Image& item = MakeImage(*content_, "Item", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 300}});
  auto* button = item.object().AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  LayOut();
  Drag(20, 3);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->isPointerDown());
  scroll_->StopMovement();
  content_->SetAnchoredPosition({0, 0});
  pointer().Tap({360, 640});
  StepFrames(1);
  EXPECT_EQ(clicks, 1) << "a tap without a drag still clicks";
}

}  // namespace
}  // namespace qx::test
