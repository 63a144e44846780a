/*
 * Drives scripted pointer input through raycasting, event dispatch and the button controls, and
 * checks what each object is told and when. Hit tests query the scene directly, while the other
 * tests queue pointer changes and step frames to have them handled. A separate press, move or
 * release takes a frame of its own, so the number of frames stepped has to cover the changes
 * queued. Objects made inside a test are laid out before they are hit-tested. Listeners and
 * EventLog components write to vectors local to the test, which makes the order of calls across
 * objects visible.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HoldButton.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UIShaders.h"
#include "tests/engine/ui/UIFixture.h"

namespace qx::test {
namespace {

// Writes every notification it gets as "<object>:<kind>".
class EventLog : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
 public:
  explicit EventLog(std::vector<std::string>* log) : log_(log) {}
  void OnPointerEnter(PointerEventData&) override { Write("enter"); }
  void OnPointerExit(PointerEventData&) override { Write("exit"); }
  void OnPointerDown(PointerEventData&) override { Write("down"); }
  void OnPointerUp(PointerEventData&) override { Write("up"); }
  void OnPointerClick(PointerEventData&) override { Write("click"); }
  void OnBeginDrag(PointerEventData&) override { Write("begin-drag"); }
  void OnDrag(PointerEventData&) override { Write("drag"); }
  void OnEndDrag(PointerEventData&) override { Write("end-drag"); }

 private:
  // The object's name comes first, so several components can share one log and the order between
  // objects still shows.
  void Write(const char* kind) { log_->push_back(object().name() + ":" + kind); }
  // Not owned; it points to a vector held by the test.
  std::vector<std::string>* log_;
};

// The tutorial's overlay: catches the pointer and hands presses and clicks on to what lies beneath.
class PassThroughOverlay : public Component,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler {
 public:
  void OnPointerDown(PointerEventData& data) override {
    // The handler interface and the method pointer must name the same event, since together they
    // choose what is called on the object beneath. Enter, exit and drag events have no handler
    // here and are not handed on.
    ExecuteEvents::PassThrough<IPointerDownHandler>(object(), data, &IPointerDownHandler::OnPointerDown);
  }
  void OnPointerUp(PointerEventData& data) override {
    ExecuteEvents::PassThrough<IPointerUpHandler>(object(), data, &IPointerUpHandler::OnPointerUp);
  }
  void OnPointerClick(PointerEventData& data) override {
    ExecuteEvents::PassThrough<IPointerClickHandler>(object(), data, &IPointerClickHandler::OnPointerClick);
  }
};

// On a 720 x 1280 screen (scale 1): a back panel covering the middle, a button on it, and an overlay
// in a second canvas drawn above the first.
class PointerEventsTest : public UIFixture {
 protected:
  // At scale 1 a canvas unit is a pixel. The panel covers x 160 to 560 and y 440 to 840, the
  // button x 260 to 460 and y 590 to 690. A point 150 to the right of the centre is therefore on
  // the panel but off the button.
  void SetUp() override {
    UIFixture::SetUp();
    SetScreen(720, 1280);
    canvas_ = &MakeCanvas("Canvas");
    panel_ = &MakeImage(*canvas_, "Panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400}});
    buttonImage_ =
        &MakeImage(*panel_, "Button", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}});
    button_ = buttonImage_->object().AddComponent<Button>();
    // This listener stays registered in every test that doesn't remove it, so clicks_ counts the
    // clicks that got through to the button.
    button_->onClick.AddListener([this] { ++clicks_; });
  }

  std::vector<std::string> HitNames(glm::vec2 at) {
    std::vector<std::string> names;
    // The order of the results is kept, because the tests compare it as topmost first.
    for (const RaycastResult& hit : RaycastAll(scene(), at)) names.push_back(hit.object->name());
    return names;
  }

  void Click(glm::vec2 at) {
    // Press and release are queued as two changes, which is why two frames are stepped. Fewer
    // would leave the release waiting for a later step.
    pointer().Down(at);
    pointer().Up(at);
    StepFrames(2);
  }

  static constexpr glm::vec2 kCenter{360, 640};
  Canvas* canvas_ = nullptr;
  Image* panel_ = nullptr;
  Image* buttonImage_ = nullptr;
  Button* button_ = nullptr;
  int clicks_ = 0;
};

TEST_F(PointerEventsTest, HitsComeTopmostFirstAcrossCanvasesAndSkipNonTargets) {
  using Names = std::vector<std::string>;
  EXPECT_EQ(HitNames(kCenter), (Names{"Button", "Panel"}));
  EXPECT_EQ(HitNames(kCenter + glm::vec2(150, 0)), (Names{"Panel"}));
  EXPECT_EQ(HitNames({10, 10}), Names{});

  Canvas& front = MakeCanvas("Front", {720, 1280}, 0.0f, 5);
  Image& cover = MakeImage(front, "Cover", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  // Made after the button under the same parent, so it is drawn, and hit, before it.
  Image& label = MakeImage(*panel_, "Label", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50}});
  LayOut();
  EXPECT_EQ(HitNames(kCenter), (Names{"Cover", "Label", "Button", "Panel"}))
      << "a higher sort order wins over draw order in another canvas";

  // Two different ways out of the hit list: the label stays visible but is no longer a target,
  // while the cover's component is switched off. Both take effect without a new layout.
  label.raycastTarget = false;
  cover.SetEnabled(false);
  EXPECT_EQ(HitNames(kCenter), (Names{"Button", "Panel"}));
  // Below the first canvas's order, the full-screen cover moves from first to last instead of
  // dropping out.
  front.sortingOrder = -1;
  cover.SetEnabled(true);
  EXPECT_EQ(HitNames(kCenter), (Names{"Button", "Panel", "Cover"}));
}

TEST_F(PointerEventsTest, MasksClipHitsToTheirRectangle) {
  // A list item straddling the bottom edge of its mask: only its upper half can be hit.
  auto* mask = panel_->object().AddComponent<Mask>();
  // Centred on the panel's bottom edge at y 440, the item reaches from 390 to 490. The points at
  // 460 and 420 are both within it, but only the first is also within the mask.
  MakeImage(*panel_, "Item", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 0}, {100, 100}});
  LayOut();
  const glm::vec2 inside(360, 460);
  const glm::vec2 outside(360, 420);
  EXPECT_EQ(HitNames(inside), (std::vector<std::string>{"Item", "Panel"}));
  EXPECT_TRUE(HitNames(outside).empty()) << "clipped away by the mask";
  // Hiding the graphic affects drawing only; the panel must still stop the pointer.
  mask->showMaskGraphic = false;
  EXPECT_EQ(HitNames(kCenter + glm::vec2(150, 0)), std::vector<std::string>{"Panel"})
      << "a hidden mask graphic still blocks";
  mask->SetEnabled(false);
  // With the mask off the item's lower half can be hit, but the panel ends at 440 and so isn't
  // listed at 420.
  EXPECT_EQ(HitNames(outside), std::vector<std::string>{"Item"});
}

TEST_F(PointerEventsTest, TheSpotlightHoleLetsThePointerThroughAndFollowsItsMaterial) {
  Canvas& front = MakeCanvas("Guide", {720, 1280}, 0.0f, 10);
  Image& overlay = MakeImage(front, "Overlay", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  auto material = std::make_shared<Material>();
  ASSERT_TRUE(material->SetShader(kUISpotlightShader));
  material->SetVector("_Center", {0, 0, 0, 0});
  // Acts as the hole's radius in canvas units, with _Center measured from the middle of the
  // overlay. With 80, the centre is inside and a point 90 away is not.
  material->SetFloat("_Silder", 80);
  // The overlay and the test share this material, so the later changes reach the hit test without
  // assigning it again.
  overlay.material = material;
  LayOut();
  EXPECT_EQ(HitNames(kCenter).front(), "Button") << "inside the hole";
  EXPECT_EQ(HitNames(kCenter + glm::vec2(90, 0)).front(), "Overlay");
  // The tutorial moves and shrinks the hole every frame.
  material->SetVector("_Center", {100, 0, 0, 0});
  // The hole now sits 100 to the right with radius 20. The old centre is 100 away and blocked; the
  // point at 90 is only 10 away and open.
  material->SetFloat("_Silder", 20);
  EXPECT_EQ(HitNames(kCenter).front(), "Overlay");
  EXPECT_EQ(HitNames(kCenter + glm::vec2(90, 0)).front(), "Button");
}

TEST_F(PointerEventsTest, AButtonClicksOnlyWhenPressedAndReleasedOverIt) {
  Click(kCenter);
  EXPECT_EQ(clicks_, 1);
  // Released elsewhere: no click.
  pointer().Down(kCenter);
  // The release lands on the panel, so being over the button's parent must not count as a click.
  pointer().Up(kCenter + glm::vec2(150, 0));
  StepFrames(2);
  EXPECT_EQ(clicks_, 1);
  // A tap within one frame still clicks.
  pointer().Tap(kCenter);
  StepFrames(1);
  EXPECT_EQ(clicks_, 2);
  button_->SetInteractable(false);
  Click(kCenter);
  EXPECT_EQ(clicks_, 2);
  // Switched back on first, so the inactive object is the only reason the next click fails.
  button_->SetInteractable(true);
  button_->object().SetActive(false);
  Click(kCenter);
  EXPECT_EQ(clicks_, 2);
}

TEST_F(PointerEventsTest, ListenersComeAndGoAtRunTime) {
  std::vector<std::string> calls;
  struct Listener {
    std::vector<std::string>* calls;
    void OnClick() { calls->push_back("member"); }
  } listener{&calls};
  // Kept as a named value because RemoveListener needs an equal delegate to find the one that was
  // added.
  const Delegate<void()> member(&listener, &Listener::OnClick);
  // The lambda captures its own delegate by reference. That works because the body runs only on a
  // click, after the delegate has been built.
  const Delegate<void()> once([&] {
    calls.push_back("once");
    // Removing itself, and another, while the event runs: both still run this time.
    button_->onClick.RemoveListener(once);
    button_->onClick.RemoveListener(member);
  });
  button_->onClick.AddListener(once);
  button_->onClick.AddListener(member);
  Click(kCenter);
  EXPECT_EQ(calls, (std::vector<std::string>{"once", "member"}));
  Click(kCenter);
  // Still the two calls of the first click: the removals made during that event hold from the next
  // one on.
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_EQ(clicks_, 2) << "the fixture's own listener stays";
  button_->onClick.RemoveAllListeners();
  Click(kCenter);
  EXPECT_EQ(clicks_, 2);
}

TEST_F(PointerEventsTest, TheTintFollowsTheButtonsState) {
  // Without a fade the tint jumps to its target, so it can be compared exactly right after each
  // change.
  button_->colors.fadeDuration = 0.0f;
  const ColorBlock& colors = button_->colors;
  EXPECT_EQ(buttonImage_->tint(), colors.normalColor);
  pointer().Move(kCenter);
  StepFrames(1);
  EXPECT_EQ(button_->currentState(), SelectionState::Highlighted);
  EXPECT_EQ(buttonImage_->tint(), colors.highlightedColor);
  pointer().Down(kCenter);
  StepFrames(1);
  EXPECT_EQ(buttonImage_->tint(), colors.pressedColor);
  // Released off both button and panel; otherwise the button would go back to its highlighted
  // colour.
  pointer().Up(kCenter + glm::vec2(300, 0));
  StepFrames(1);
  EXPECT_EQ(buttonImage_->tint(), colors.normalColor);
  button_->SetInteractable(false);
  EXPECT_EQ(buttonImage_->tint(), colors.disabledColor);

  // With a fade the tint moves over real time.
  button_->colors.fadeDuration = 0.1f;
  // The fade length has to be set before this call, because the change of state starts the fade.
  // One frame of 0.05 s out of 0.1 s then leaves the tint halfway between the disabled and normal
  // colours.
  button_->SetInteractable(true);
  StepFrames(1, 0.05f);
  const Color halfway = glm::mix(colors.disabledColor, colors.normalColor, 0.5f);
  EXPECT_LT(glm::length(buttonImage_->tint() - halfway), 1e-3f);
}

TEST_F(PointerEventsTest, EnterExitAndPressFollowTheHierarchyInOrder) {
  std::vector<std::string> log;
  panel_->object().AddComponent<EventLog>(&log);
  buttonImage_->object().AddComponent<EventLog>(&log);
  // Five pointer changes, five frames. Moving from the panel onto its child sends the panel no
  // exit, since the pointer is still within its hierarchy. On leaving, the child hears first. The
  // panel also handles presses, yet only the button, the nearest handler, is told of this one.
  pointer().Move(kCenter + glm::vec2(150, 0));
  pointer().Move(kCenter);
  pointer().Down(kCenter);
  pointer().Up(kCenter);
  pointer().Move({10, 10});
  StepFrames(5);
  EXPECT_EQ(log, (std::vector<std::string>{"Panel:enter", "Button:enter", "Button:down", "Button:up",
                                           "Button:click", "Button:exit", "Panel:exit"}));
}

TEST_F(PointerEventsTest, AnOverlayPassesTouchesToTheControlBeneath) {
  Canvas& guide = MakeCanvas("Guide", {720, 1280}, 0.0f, 10);
  Image& overlay = MakeImage(guide, "Overlay", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  overlay.object().AddComponent<PassThroughOverlay>();
  // The hold control sits on the panel, so a press beside the button must pass through the overlay
  // to a different receiver than a press on it.
  auto* fire = panel_->object().AddComponent<HoldButton>();
  LayOut();
  Click(kCenter);
  EXPECT_EQ(clicks_, 1) << "the click reached the button under the overlay";
  pointer().Down(kCenter + glm::vec2(150, 0));
  StepFrames(1);
  EXPECT_TRUE(fire->isHeld()) << "the press reached the panel's hold control";
  pointer().Up(kCenter + glm::vec2(150, 0));
  StepFrames(1);
  EXPECT_FALSE(fire->isHeld());
  // Releasing over the panel must not add a click to the button.
  EXPECT_EQ(clicks_, 1);
}

TEST_F(PointerEventsTest, AHoldButtonReportsEveryHeldFrameAndNeverStaysHeld) {
  auto* hold = buttonImage_->object().AddComponent<HoldButton>();
  std::vector<std::string> log;
  hold->onPointerDown.AddListener([&] { log.push_back("down"); });
  hold->onHold.AddListener([&] { log.push_back("hold"); });
  hold->onPointerUp.AddListener([&] { log.push_back("up"); });
  pointer().Down(kCenter);
  pointer().Move(kCenter + glm::vec2(300, 0));  // held even with the pointer off the control
  // The frame of the press reports down and hold, the move frame a second hold, and the release
  // frame only up. The fourth frame must add nothing.
  pointer().Up(kCenter + glm::vec2(300, 0));
  StepFrames(4);
  EXPECT_EQ(log, (std::vector<std::string>{"down", "hold", "hold", "up"}));

  log.clear();
  pointer().Tap(kCenter);
  StepFrames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"down", "hold", "up"}))
      << "a one-frame tap still holds for its frame";

  log.clear();
  pointer().Down(kCenter);
  StepFrames(1);
  // Deactivating ends the hold at once: the log is checked before any further frame runs.
  hold->object().SetActive(false);
  EXPECT_EQ(log, (std::vector<std::string>{"down", "hold", "up"}));
  EXPECT_FALSE(hold->isHeld());
  pointer().Up(kCenter);
  StepFrames(1);
  // The real release comes after the hold has already ended and must not report a second up.
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(PointerEventsTest, APressWhoseReleaseNeverCameStillEnds) {
  auto* hold = buttonImage_->object().AddComponent<HoldButton>();
  pointer().Down(kCenter);
  StepFrames(1);
  // Stops here if the press didn't register, since the checks for its end would then pass without
  // proving anything.
  ASSERT_TRUE(hold->isHeld());
  // The source says the button is up without ever reporting it going up (focus lost, source swapped).
  pointer().Queue({kCenter, false, false, false});
  StepFrames(1);
  EXPECT_FALSE(hold->isHeld());
  // Both controls on the object have to let go, not just the hold control.
  EXPECT_FALSE(button_->isPointerDown());
  EXPECT_EQ(clicks_, 0) << "a release nobody saw clicks nothing";
}

TEST_F(PointerEventsTest, DestroyingThePressedControlMidPressIsHarmless) {
  std::vector<std::string> log;
  buttonImage_->object().AddComponent<EventLog>(&log);
  pointer().Down(kCenter);
  StepFrames(1);
  // Destroyed while pressed, with the release still to come. The fixture's pointers to the button
  // and its image must not be used after this.
  scene().Destroy(&buttonImage_->object());
  pointer().Up(kCenter);
  StepFrames(2);
  // Neither up, click nor exit may reach the destroyed object. The log can still be read because
  // it belongs to the test.
  EXPECT_EQ(log, (std::vector<std::string>{"Button:enter", "Button:down"}));
  EXPECT_EQ(clicks_, 0);
}

}  // namespace
}  // namespace qx::test
