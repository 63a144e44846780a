/*
 * Feeds pointer events into the input system and checks what game code reads through Input after
 * stepping frames. Fed events wait in a queue until the next frame begins, and what a frame
 * reports then stays fixed until it ends. Mouse and touch input share the same button state, with
 * the first finger acting as the primary button. Scheduled events take the same path but wait for
 * a frame number, and may aim at an object instead of a point. The last test reads Input with no
 * engine at all.
 */
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "tests/support/EngineFixture.h"

namespace qx::test {
namespace {

using ::testing::ElementsAre;

// The button defaults to 0, the primary one, which is the button these tests read.
PointerEvent Mouse(PointerAction action, glm::vec2 position = {100.0f, 200.0f}, int button = 0) {
  return {action, position, button, PointerDevice::Mouse, 0};
}

// A finger always reports button 0; the finger id is what tells touches apart.
PointerEvent Finger(PointerAction action, int64_t finger, glm::vec2 position) {
  return {action, position, 0, PointerDevice::Touch, finger};
}

class InputSystemTest : public EngineFixture {
 protected:
  InputSystem& input() { return *InputSystem::Current(); }
  // Only queues the events. Nothing can be read from Input until a frame has been stepped.
  void Feed(std::initializer_list<PointerEvent> events) {
    for (const PointerEvent& event : events) input().Feed(event);
  }
};

TEST_F(InputSystemTest, HeldPressIsOnePress) {
  Feed({Mouse(PointerAction::Down)});
  int presses = 0;
  int heldFrames = 0;
  for (int frame = 0; frame < 50; ++frame) {
    StepFrames(1);
    // The bool adds 0 or 1, so the sum counts the frames that reported a press: one at the start,
    // none of the 49 that follow.
    presses += Input::GetMouseButtonDown(0);
    heldFrames += Input::GetMouseButton(0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
  }
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(heldFrames, 50);

  // The window repeats the state while the button stays down; that is still the same press.
  Feed({Mouse(PointerAction::Down), Mouse(PointerAction::Move, {120.0f, 210.0f})});
  StepFrames(1);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), glm::vec2(120.0f, 210.0f));

  Feed({Mouse(PointerAction::Up)});
  StepFrames(1);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  // A release is reported for one frame only, so it must be gone here without any new event.
  StepFrames(1);
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

// The three flags are what Input must report for button 0 after the frame that takes in all the
// events.
struct FrameCase {
  const char* name;
  std::vector<PointerEvent> events;  // all in one frame
  bool pressed, held, released;
};

// Inherits the fixture for its input() helper and adds the table row as its parameter.
class InputFrameTest : public InputSystemTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(InputFrameTest, OneFrameOfEvents) {
  for (const PointerEvent& event : GetParam().events) input().Feed(event);
  StepFrames(1);
  EXPECT_EQ(Input::GetMouseButtonDown(0), GetParam().pressed);
  EXPECT_EQ(Input::GetMouseButton(0), GetParam().held);
  EXPECT_EQ(Input::GetMouseButtonUp(0), GetParam().released);
  // Nothing carries over into the next frame but the held state.
  StepFrames(1);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  // Compared with the row's own `held`, so a button left down must stay down through a frame
  // without events.
  EXPECT_EQ(Input::GetMouseButton(0), GetParam().held);
}

// Presses and releases are kept apart from the held state, so a tap that starts and ends inside
// one frame still reports both, with held false. Down, Up, Down reports both as well, but ends
// held. A second finger does not press again, and lifting the first one releases even while the
// second is down. A release that matches no press, an unknown finger and a button out of range
// change nothing.
const FrameCase kFrameCases[] = {
    {"PressAndReleaseInOneFrame", {Mouse(PointerAction::Down), Mouse(PointerAction::Up)}, true, false, true},
    {"ReleaseThenPressAgain",
     {Mouse(PointerAction::Down), Mouse(PointerAction::Up), Mouse(PointerAction::Down)},
     true,
     true,
     true},
    {"ReleaseWithoutPress", {Mouse(PointerAction::Up)}, false, false, false},
    {"OtherButtonIsNotPrimary", {Mouse(PointerAction::Down, {}, 1)}, false, false, false},
    {"OutOfRangeButtonIgnored", {Mouse(PointerAction::Down, {}, 7)}, false, false, false},
    {"CancelReleases", {Mouse(PointerAction::Down), {PointerAction::Cancel}}, true, false, true},
    {"TouchPresses", {Finger(PointerAction::Down, 5, {10, 10})}, true, true, false},
    {"TapInOneFrame",
     {Finger(PointerAction::Down, 5, {10, 10}), Finger(PointerAction::Up, 5, {10, 10})},
     true,
     false,
     true},
    {"SecondFingerDoesNotPressAgain",
     {Finger(PointerAction::Down, 1, {10, 10}), Finger(PointerAction::Down, 2, {50, 50})},
     true,
     true,
     false},
    {"FirstFingerUpReleasesWhileSecondHolds",
     {Finger(PointerAction::Down, 1, {10, 10}), Finger(PointerAction::Down, 2, {50, 50}),
      Finger(PointerAction::Up, 1, {12, 12})},
     true,
     false,
     true},
    {"UnknownFingerUpIgnored", {Finger(PointerAction::Up, 9, {10, 10})}, false, false, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, InputFrameTest, ::testing::ValuesIn(kFrameCases),
                         [](const ::testing::TestParamInfo<FrameCase>& param) {
                           // gtest builds the full test name from this, so a failing row can be
                           // run alone.
                           return std::string(param.param.name);
                         });

TEST_F(InputSystemTest, BackButtonCountsForOneFrameAndPressesNothing) {
  // The back event arrives while the button is held, to show that the two do not disturb each
  // other: the press stays, and the back signal lasts one frame.
  Feed({Mouse(PointerAction::Down), {PointerAction::Back}});
  StepFrames(1);
  EXPECT_TRUE(Input::GetBackButtonDown());
  EXPECT_TRUE(Input::GetMouseButton(0));
  StepFrames(1);
  EXPECT_FALSE(Input::GetBackButtonDown());
  EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST_F(InputSystemTest, PointerFollowsFirstFingerOnly) {
  // With multi-touch off the count is 1 although two fingers are down, and the second finger's
  // moves do not reach the pointer.
  input().SetMultiTouchEnabled(false);
  Feed({Finger(PointerAction::Down, 1, {10, 20}), Finger(PointerAction::Down, 2, {300, 400}),
        Finger(PointerAction::Move, 2, {310, 410})});
  StepFrames(1);
  EXPECT_EQ(Input::mousePosition(), glm::vec2(10, 20));
  EXPECT_EQ(Input::touchCount(), 1);

  // After the first finger lifts, the one still down does not take over the pointer or press.
  Feed({Finger(PointerAction::Up, 1, {11, 21}), Finger(PointerAction::Move, 2, {320, 420})});
  StepFrames(1);
  // The pointer stays where the first finger lifted, at (11, 21), and ignores the second finger's
  // move to (320, 420).
  EXPECT_EQ(Input::mousePosition(), glm::vec2(11, 21));
  EXPECT_FALSE(Input::GetMouseButton(0));

  // Only a finger on an empty screen presses again.
  Feed({Finger(PointerAction::Down, 3, {5, 5})});
  StepFrames(1);
  // Finger 2 is still down, so finger 3 does not land on an empty screen and gives no press.
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  // Both remaining fingers lift before finger 4 lands. The events apply in the order fed, so the
  // screen counts as empty by then, even within the same frame.
  Feed({Finger(PointerAction::Up, 2, {0, 0}), Finger(PointerAction::Up, 3, {0, 0})});
  Feed({Finger(PointerAction::Down, 4, {7, 8})});
  StepFrames(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), glm::vec2(7, 8));
}

TEST_F(InputSystemTest, MultiTouchCountsEveryFinger) {
  Feed({Finger(PointerAction::Down, 1, {10, 20}), Finger(PointerAction::Down, 2, {30, 40})});
  StepFrames(1);
  EXPECT_EQ(Input::touchCount(), 2);
  // Switching multi-touch off while two fingers are down must lower the count to 1 by the next
  // frame, without either finger lifting.
  input().SetMultiTouchEnabled(false);
  Feed({Finger(PointerAction::Move, 1, {11, 21})});
  StepFrames(1);
  EXPECT_EQ(Input::touchCount(), 1);
}

// Reads the pointer at every step of the frame where game code can.
class PointerReader : public Component {
 public:
  // Not owned. It is written through as soon as a press is seen, so it must be set before such a
  // frame runs.
  std::vector<std::string>* log = nullptr;
  std::function<void()> duringUpdate;

  void FixedUpdate() override { Note("fixed"); }
  void Update() override {
    Note("update");
    // Runs after this component's own note, so what it feeds cannot affect the line just written.
    if (duringUpdate) duringUpdate();
  }
  void LateUpdate() override { Note("late"); }

 private:
  void Note(const char* where) {
    // Frames without a new press leave no line, so the log shows exactly where a press was
    // visible. Each line has the frame number, the object's name and the phase, such as "3 before
    // fixed".
    if (Input::GetMouseButtonDown(0)) {
      log->push_back(std::to_string(Time::frameCount()) + " " + object().name() + " " + where);
    }
  }
};

TEST_F(InputSystemTest, EveryReaderOfAFrameSeesTheSamePress) {
  std::vector<std::string> log;
  auto addReader = [&](const char* name) {
    auto* reader = scene().CreateObject(name).AddComponent<PointerReader>();
    reader->log = &log;
    return reader;
  };
  // The order of creation sets the order of updates, which places one reader on each side of the
  // feeder.
  addReader("before");
  PointerReader* feeder = addReader("feeder");
  addReader("after");
  // Gets frame 1 out of the way, so that the callback set next runs in frame 2.
  StepFrames(1);

  // An event that arrives in the middle of frame 2 (here: from a component's Update) waits for frame 3,
  // so the readers before and after the feeder agree.
  feeder->duringUpdate = [&] {
    input().Feed(Mouse(PointerAction::Down));
    feeder->duringUpdate = nullptr;
  };
  // Frame 2 feeds the event, frame 3 shows the press, and frame 4 shows that the held button is
  // not a new press.
  StepFrames(3);
  // Three readers in three phases give nine lines, all in frame 3. A press that took effect at
  // once would have put lines of frame 2 in the log, for some readers and not for others.
  EXPECT_THAT(log, ElementsAre("3 before fixed", "3 feeder fixed", "3 after fixed", "3 before update",
                               "3 feeder update", "3 after update", "3 before late", "3 feeder late",
                               "3 after late"));
}

TEST_F(InputSystemTest, ScheduledEventsApplyInTheirFrame) {
  // Listed out of order on purpose: the release for frame 4 comes before the press for frame 2.
  // The frame number must decide when each one plays, not its place in the list. The empty last
  // field means no target object.
  input().Schedule({{4, Mouse(PointerAction::Up, {1, 2}), {}}, {2, Mouse(PointerAction::Down, {1, 2}), {}}});
  std::vector<int> pressFrames, releaseFrames;
  for (int i = 0; i < 6; ++i) {
    StepFrames(1);
    if (Input::GetMouseButtonDown(0)) pressFrames.push_back(Time::frameCount());
    if (Input::GetMouseButtonUp(0)) releaseFrames.push_back(Time::frameCount());
  }
  // Each list must hold a single frame, so an event that played twice or stayed visible for a
  // second frame would fail here.
  EXPECT_THAT(pressFrames, ElementsAre(2));
  EXPECT_THAT(releaseFrames, ElementsAre(4));
}

// A scripted press on an object goes where the object stands when it plays; one that is hidden by
// then is dropped rather than pressed somewhere else.
TEST_F(InputSystemTest, ScheduledEventsOnAnObjectGoWhereItIsWhenTheyPlay) {
  Object& button = scene().CreateObject("Panel");
  Object& inner = scene().CreateObject("Button", &button.transform());
  inner.transform().SetPosition({10.0f, 20.0f, 0.0f});
  // The (0, 0) is a placeholder: the object found by the path supplies the position at the time of
  // play.
  const ScheduledPointerEvent press{2, Mouse(PointerAction::Down, {0, 0}), "Panel/Button"};
  const ScheduledPointerEvent gone{4, Mouse(PointerAction::Up, {0, 0}), "Panel/Button"};
  input().Schedule({press, gone});
  StepFrames(1);
  // Moved after scheduling and before frame 2. The press must land at (30, 40), not at the (10,
  // 20) that was valid when it was scheduled.
  inner.transform().SetPosition({30.0f, 40.0f, 0.0f});
  StepFrames(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), glm::vec2(30.0f, 40.0f));
  // Hidden after the press and before frame 4, when the release is due, so the release finds no
  // target.
  inner.SetActive(false);
  // Plays frames 3 and 4, the second of which holds the release.
  StepFrames(2);
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_TRUE(Input::GetMouseButton(0)) << "the release on a hidden object was dropped";
}

// A plain TEST without the fixture, so no input system is set up. The static calls must fall back
// to nothing pressed and a pointer at the origin.
TEST(InputWithoutEngine, AnswersNothingPressed) {
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), glm::vec2(0.0f));
  Input::SetMultiTouchEnabled(false);  // no engine: nothing to switch, and no crash
}

}  // namespace
}  // namespace qx::test
