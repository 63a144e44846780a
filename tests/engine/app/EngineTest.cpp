/*
 * Steps an engine frame by frame and reads what ran from Journal(), a shared list of names that
 * components append to; a test that reads it clears it first. Other tests load scenes from files,
 * a temporary one and the shipped project, and the last ones parse command lines without an
 * engine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/app/CommandLine.h"
#include "engine/assets/ObjectTree.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/routine/Routine.h"
#include "tests/engine/core/CallRecorder.h"
#include "tests/support/EngineFixture.h"

namespace qx::test {
namespace {

using EngineTest = EngineFixture;

// Writes its callbacks to the journal in the order they arrive. Its routine adds two entries a
// frame, one where NextFrame resumes and one at the end of the frame.
class OrderProbe : public Component {
 public:
  void Start() override { Journal().push_back("Start"); }
  void FixedUpdate() override { Journal().push_back("FixedUpdate"); }
  void Update() override {
    Journal().push_back("Update");
    // Without this flag each Update would start one more endless routine.
    if (!started_) {
      started_ = true;
      // The lambda object is gone once this statement ends while the coroutine lives on, so it
      // must capture nothing.
      StartRoutine([]() -> Routine {
        for (;;) {
          co_await NextFrame();
          Journal().push_back("routine");
          co_await EndOfFrame();
          Journal().push_back("end of frame");
        }
      }());
    }
  }
  void LateUpdate() override { Journal().push_back("LateUpdate"); }
  void OnDestroy() override { Journal().push_back("OnDestroy"); }

 private:
  bool started_ = false;
};

TEST_F(EngineTest, FrameStepsRunInTheDocumentedOrder) {
  Journal().clear();
  Object& object = scene().CreateObject("Probe");
  object.AddComponent<OrderProbe>();
  // The routine begins in the first Update and waits at once for the next frame, so its entries
  // first appear in frame 2.
  StepFrames(2);
  Destroy(&object);
  StepFrames(1);
  EXPECT_THAT(Journal(), ::testing::ElementsAre(
                             // frame 1: not started during the fixed step
                             "Start", "Update", "LateUpdate",
                             // frame 2
                             "FixedUpdate", "Update", "routine", "LateUpdate", "end of frame",
                             // frame 3: destroyed by then, it still gets its destruction at the end
                             "OnDestroy"));
}

TEST_F(EngineTest, FixedStepsFollowTheAccumulatorWithACap) {
  Journal().clear();
  Object& object = scene().CreateObject("Probe");
  object.AddComponent<OrderProbe>();
  // Gets Start out of the way, since a component that has not started receives no FixedUpdate.
  StepFrames(1);
  auto fixedCount = [] { return std::count(Journal().begin(), Journal().end(), "FixedUpdate"); };
  Journal().clear();
  // Steps of 0.02 s fit twice into 0.05 s; the 0.01 s left over stays in the accumulator.
  StepFrames(3, 1.0f / 60.0f);  // 0.05 s: two steps and a remainder
  EXPECT_EQ(fixedCount(), 2);
  Journal().clear();
  // Replayed in full, 5 s would be 250 fixed steps in one frame.
  StepFrames(1, 5.0f);  // a long stall is clamped, never replayed in full
  EXPECT_LE(fixedCount(), Time::kMaxFixedStepsPerFrame);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime, 0.02f);
}

TEST_F(EngineTest, SceneReloadBuildsTheFileAgainAndKeepsSurvivors) {
  TempFolder assets;
  assets.Write("Level.scene.json",
               R"({"objects": [{"name": "Board", "components": [{"type": "CallRecorder"}]}]})");
  EngineOptions options;
  options.assetsRoot = assets.path();
  StartEngine(options);
  ASSERT_TRUE(engine().LoadScene("Level").ok()) << engine().lastLoadError();
  Object& keeper = scene().CreateObject("Keeper");
  DontDestroyOnLoad(&keeper);
  // The rebuilt object has the same name, so only a Ref to the first one, which turns null on its
  // destruction, can tell that it was replaced.
  Ref<Object> firstBoard(scene().Find("Board"));
  Journal().clear();
  engine().RequestSceneLoad("Level");
  StepFrames(1);
  EXPECT_FALSE(firstBoard);
  EXPECT_NE(scene().Find("Board"), nullptr);
  EXPECT_NE(scene().Find("Keeper"), nullptr);
  EXPECT_THAT(Journal(), ::testing::IsSupersetOf({"Board.OnDestroy", "Board.Awake"}));
  // The root is shared by the whole process, so it goes back to the default for the tests that
  // follow.
  Resources::SetRoot(QX_DEFAULT_ASSETS_DIR);
}

TEST(EngineLifetimeTest, TheEndOfTheRunDestroysEverythingWithItsCalls) {
  Journal().clear();
  {
    // The inner scope ends the engine's life before the journal is read. Surviving scene loads
    // does not spare an object the calls at the end of the run.
    Engine engine;
    Object& kept = engine.scene().CreateObject("Kept");
    kept.AddComponent<CallRecorder>();
    engine.scene().DontDestroyOnLoad(&kept);
    engine.Step(0.02f);
  }
  EXPECT_THAT(Journal(), ::testing::IsSupersetOf({"Kept.OnDisable", "Kept.OnDestroy"}));
}

TEST_F(EngineTest, TheShippedProjectLoadsItsFirstScene) {
  // The counter belongs to the class and may already have counted decodes of earlier tests, so
  // only its growth is compared.
  const size_t decodes = Texture::DecodeCount();
  // The settings must be loaded before firstScene() is asked for.
  ASSERT_TRUE(engine().LoadProjectSettings().ok());
  ASSERT_TRUE(engine().LoadScene(engine().firstScene()).ok()) << engine().lastLoadError();
  StepFrames(10);
  EXPECT_TRUE(engine().lastLoadError().empty());
  // Without a window nothing is drawn, so no picture is decoded.
  EXPECT_EQ(Texture::DecodeCount(), decodes);
}

struct FlagCase {
  std::vector<std::string> arguments;
  bool accepted;
};

class CommandLineTest : public ::testing::TestWithParam<FlagCase> {};

TEST_P(CommandLineTest, AcceptsTheDocumentedFlagsOnly) {
  auto parsed = ParseCommandLine(GetParam().arguments);
  EXPECT_EQ(parsed.ok(), GetParam().accepted) << (parsed.ok() ? "" : parsed.error());
}

// The refused cases are a missing value, a negative count, a number with a letter behind it, an
// unknown language, a size without its height, an unknown flag and an empty path.
INSTANTIATE_TEST_SUITE_P(
    Flags, CommandLineTest,
    ::testing::Values(
        FlagCase{{"--headless", "--frames", "600", "--seed", "7", "--data-dir", "/tmp/x"}, true},
        FlagCase{{"--lang", "cn", "--window", "540x960", "--fullscreen", "--fixed-fps", "30"}, true},
        FlagCase{{"--screenshot", "shot.png", "--draw-every-frame"}, true}, FlagCase{{"--frames"}, false},
        FlagCase{{"--frames", "-3"}, false}, FlagCase{{"--frames", "12x"}, false},
        FlagCase{{"--lang", "fr"}, false}, FlagCase{{"--window", "540"}, false},
        FlagCase{{"--no-such-flag"}, false}, FlagCase{{"--data-dir", ""}, false}));

TEST(CommandLineValues, ReadsNumbersAndSizes) {
  auto parsed = ParseCommandLine({"--headless", "--frames", "12", "--window", "800x600", "--seed", "42"});
  ASSERT_TRUE(parsed.ok()) << parsed.error();
  EXPECT_TRUE(parsed->headless);
  EXPECT_EQ(parsed->frames, 12);
  EXPECT_EQ(parsed->windowWidth, 800);
  EXPECT_EQ(parsed->windowHeight, 600);
  EXPECT_EQ(parsed->seed, 42u);
  // A seed that was not given reads as false instead of as some default number.
  EXPECT_FALSE(ParseCommandLine({"--headless"})->seed)
      << "without --seed the program takes one from the clock";
}

}  // namespace
}  // namespace qx::test
