/*
 * Checks how coroutines started on a component advance with the engine's frames. StartRoutine runs
 * a body to its first suspension before it returns, and from then on the tests move it forward by
 * stepping frames. The sample routines append to a list owned by the fixture, or write to a local
 * of the test, so that the order and the frame of a resume can be compared. Other cases end a
 * routine through its host, its handle or an exception and check that it runs no further.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "tests/support/EngineFixture.h"

namespace qx::test {
namespace {

class Host : public Component {};

class RoutineTest : public EngineFixture {
 protected:
  Host& MakeHost(const char* name = "Host") { return *scene().CreateObject(name).AddComponent<Host>(); }
  std::vector<std::string> steps;
};

Routine Steps(std::vector<std::string>& out) {
  out.push_back("begin");
  co_await NextFrame();
  out.push_back("frame " + std::to_string(Time::frameCount()));
  co_await Wait(0.1f);
  out.push_back("waited at " + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, RunsToFirstSuspensionAtOnceThenByFrames) {
  Host& host = MakeHost();
  RoutineHandle handle = host.StartRoutine(Steps(steps));
  EXPECT_THAT(steps, ::testing::ElementsAre("begin"));
  StepFrames(1);
  EXPECT_THAT(steps, ::testing::ElementsAre("begin", "frame 1"));
  // A step is 0.02 s, so the wait of 0.1 s begun in frame 1 needs five frames and ends in frame 6.
  StepFrames(4);  // 0.08 s of game time since the wait began
  EXPECT_EQ(steps.size(), 2u);
  StepFrames(1);
  EXPECT_THAT(steps, ::testing::ElementsAre("begin", "frame 1", "waited at 6"));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, GameTimeWaitsFollowTheTimeScaleAndRealTimeWaitsDoNot) {
  Host& host = MakeHost();
  bool game = false, real = false;
  // The flag comes in as a parameter, not a capture: parameters live in the coroutine's frame,
  // while captures live in the lambda object, a temporary that is gone once this statement ends.
  host.StartRoutine([](bool& done) -> Routine {
    co_await Wait(0.1f);
    done = true;
  }(game));
  host.StartRoutine([](bool& done) -> Routine {
    co_await WaitRealtime(0.1f);
    done = true;
  }(real));
  Time::SetTimeScale(0.0f);
  // Ten steps make 0.2 s of real time, twice the wait, while game time stands still at scale 0.
  StepFrames(10);
  EXPECT_FALSE(game);
  EXPECT_TRUE(real);
  Time::SetTimeScale(1.0f);
  // Five frames of 0.02 s cover the 0.1 s; the sixth is a spare.
  StepFrames(6);
  EXPECT_TRUE(game);
}

struct EndCase {
  const char* name;
  // Ends the routine in one particular way; it gets the host's object, not the component.
  std::function<void(Scene&, Object&)> end;
};

class RoutineEndTest : public RoutineTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(RoutineEndTest, EndsWithItsHost) {
  Host& host = MakeHost();
  int ticks = 0;
  RoutineHandle handle = host.StartRoutine([](int& count) -> Routine {
    for (;;) {
      ++count;
      co_await NextFrame();
    }
  }(ticks));
  StepFrames(2);
  // One count from StartRoutine itself and one from each of the two frames.
  EXPECT_EQ(ticks, 3);
  GetParam().end(scene(), host.object());
  StepFrames(3);
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(handle.IsRunning());
}

INSTANTIATE_TEST_SUITE_P(
    Ends, RoutineEndTest,
    ::testing::Values(EndCase{"Destroyed", [](Scene& scene, Object& host) { scene.Destroy(&host); }},
                      // The component goes on its own and its object stays: not one resume more.
                      EndCase{"ComponentDestroyed",
                              [](Scene& scene, Object& host) { scene.Destroy(host.GetComponent<Host>()); }},
                      EndCase{"Deactivated", [](Scene&, Object& host) { host.SetActive(false); }},
                      EndCase{"ParentDeactivated",
                              [](Scene& scene, Object& host) {
                                Object& parent = scene.CreateObject("Parent");
                                // The host's own active flag is not touched here; it becomes
                                // inactive only through its new parent.
                                host.transform().SetParent(&parent.transform());
                                parent.SetActive(false);
                              }},
                      EndCase{"Stopped",
                              [](Scene&, Object& host) { host.GetComponent<Host>()->StopAllRoutines(); }}),
    [](const auto& param) { return std::string(param.param.name); });

Routine Inner(std::vector<std::string>& out) {
  out.push_back("inner start");
  co_await NextFrame();
  out.push_back("inner end");
}

Routine Outer(std::vector<std::string>& out) {
  out.push_back("outer start");
  co_await Inner(out);
  out.push_back("outer end");
  // Never true in this test, which leaves four entries in the list, so the routine stays suspended
  // until it is stopped.
  co_await Until([&out] { return out.size() > 10; });
}

TEST_F(RoutineTest, AwaitingARoutineRunsItInPlace) {
  Host& host = MakeHost();
  RoutineHandle handle = host.StartRoutine(Outer(steps));
  EXPECT_THAT(steps, ::testing::ElementsAre("outer start", "inner start"));
  StepFrames(1);
  // The inner routine's end resumes the outer one in the same frame; the await costs no frame of
  // its own.
  EXPECT_THAT(steps, ::testing::ElementsAre("outer start", "inner start", "inner end", "outer end"));
  EXPECT_TRUE(handle.IsRunning()) << "waits on its predicate";
  handle.Stop();
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, EndOfFrameResumesAfterUpdateOfTheSameFrame) {
  Host& host = MakeHost();
  // No frame has this number, so a routine that never resumed would show up.
  int resumedIn = -1;
  host.StartRoutine([](int& frame) -> Routine {
    co_await EndOfFrame();
    frame = Time::frameCount();
  }(resumedIn));
  StepFrames(1);
  EXPECT_EQ(resumedIn, 1) << "the end step of the first frame resumes it";
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
  Host& host = MakeHost();
  int after = 0;
  host.StartRoutine([]() -> Routine {
    co_await NextFrame();
    throw std::runtime_error("boom");
  }());
  host.StartRoutine([](int& count) -> Routine {
    co_await NextFrame();
    co_await NextFrame();
    ++count;
  }(after));
  // The first routine throws in frame 1; the second needs frames 1 and 2 and must still get them.
  StepFrames(3);
  EXPECT_EQ(after, 1);
}

TEST_F(RoutineTest, AnInactiveHostStartsNothing) {
  Host& host = MakeHost();
  host.object().SetActive(false);
  EXPECT_FALSE(host.StartRoutine(Steps(steps)).IsRunning());
  // Not even "begin" is there: calling Steps only creates the coroutine, and the refused start
  // never runs its body.
  EXPECT_TRUE(steps.empty());
}

}  // namespace
}  // namespace qx::test
