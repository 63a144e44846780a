/*
 * Raises triggers on the one shared guide manager and checks which tutorial steps it shows,
 * finishes or skips, with a recording display and an end-of-frame queue that the test empties by
 * hand. Progress is built from a catalogue and attached by address, so the tests read the step
 * states the manager changes. Further suites check the spotlight's radius and the damping that
 * closes it, then what survives a round trip through a settings store. The manager outlives each
 * test, so whatever a fixture hands it has to be taken back afterwards.
 */
#include "game/ui/GuideManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/SmoothDamp.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/platform/SettingsStore.h"
#include "engine/routine/Routine.h"
#include "game/core/GameConfig.h"
#include "game/core/GameConst.h"
#include "tests/support/TempFolder.h"
#include "game/ui/GuideProgress.h"
#include "game/ui/SpotlightMath.h"

namespace qx::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class FakeDisplay : public GuideDisplay {
 public:
  bool TriggerGuide(const GuideInfo& info, const GuideStaticData& row) override {
    // Recorded before the answer is given, so a step the display refuses is listed here too.
    shown.push_back(info.Id);
    // A row without a template adds an empty string, which keeps this list in step with the ids.
    templates.push_back(row.TemplatePath.value_or(""));
    return showable;
  }
  void FinishedGuide() override { ++finished; }

  bool showable = true;
  std::vector<int> shown;
  std::vector<std::string> templates;
  int finished = 0;
};

// The guide manager over a catalogue of its own; the end-of-frame runner keeps what it is given until
// the test ends the frame.
class GuideManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    guide().SetCatalogue(&catalogue_);
    // The lambda captures the fixture, which is why TearDown has to replace the runner before the
    // fixture is destroyed.
    guide().SetEndOfFrameRunner([this](std::function<void()> callback) { endOfFrame_.push_back(std::move(callback)); });
    guide().guideTargets[GuideTarget::PlayCtrlPanel] = Ref<Object>(&scene_.CreateObject("PlayCtrlPanel"));
    // Progress is derived from the private catalogue before Attach, so the manager starts with
    // step 101 already in the map.
    steps_ = NewGuideProgress(catalogue_);
    guide().Attach(&steps_, &display_);
  }
  // Undoes SetUp piece by piece: the manager would otherwise keep addresses of members that die
  // with this fixture, and the next test would run on them.
  void TearDown() override {
    guide().Detach(&steps_);
    guide().guideTargets.clear();
    guide().SetCatalogue(&GameConfig::GuideSteps);
    guide().SetEndOfFrameRunner(nullptr);
  }

  static GuideManager& guide() { return GuideManager::Instance(); }
  // Uses at() because [] would quietly add an entry for a mistyped id to the very map the manager
  // is attached to.
  GuideStateType State(int id) { return steps_.at(id).GuideState; }
  void EndFrame() {
    // The queue is moved out before it runs, so a callback that schedules another puts it in the
    // next frame's queue and does not grow the vector being walked.
    auto due = std::move(endOfFrame_);
    endOfFrame_.clear();
    for (auto& callback : due) callback();
  }

  // A copy, so rows added by a test never reach the shared GameConfig::GuideSteps.
  std::vector<GuideStaticData> catalogue_ = GameConfig::GuideSteps;
  GuideInfoMap steps_;
  FakeDisplay display_;
  RoutineScheduler routines_;
  // Declared after routines_ because it is constructed from it; it is also destroyed first.
  Scene scene_{routines_};
  std::vector<std::function<void()>> endOfFrame_;
};

TEST_F(GuideManagerTest, TheFirstStepShowsOnLevelOneAndEndsWithTheFirstTouchOfTheFireControl) {
  ASSERT_EQ(State(101), GuideStateType::Active);
  guide().RaiseTrigger(GuideTrigger::EnterFire);
  EXPECT_THAT(display_.shown, IsEmpty()) << "a touch with no step on screen does nothing";
  guide().RaiseTrigger(GuideTrigger::StartPlayLevelOne);
  EXPECT_EQ(State(101), GuideStateType::Guiding);
  EXPECT_TRUE(guide().isGuiding);
  EXPECT_THAT(display_.templates, ElementsAre("UIPrefab/Guide/GuideStep1"));
  guide().RaiseTrigger(GuideTrigger::EnterFire);
  EXPECT_EQ(State(101), GuideStateType::Finished) << "it names itself among the steps it finishes";
  EXPECT_FALSE(guide().isGuiding);
  EXPECT_EQ(display_.finished, 1);
  guide().RaiseTrigger(GuideTrigger::StartPlayLevelOne);
  EXPECT_THAT(display_.shown, ElementsAre(101)) << "a finished tutorial never comes back";
}

TEST_F(GuideManagerTest, AnAtOnceStepMadeActiveByAFinishStartsAtTheEndOfTheFrame) {
  // Step 102 needs no registered object, since its target is None, and it finishes itself by
  // naming its own id, as step 101 does.
  catalogue_.push_back({.Id = 102, .Order = 101, .StartTrigger = GuideTrigger::AtOnce,
                        .FinishTrigger = GuideTrigger::EnterFire, .TemplatePath = "UIPrefab/Guide/GuideStep2",
                        .Target = GuideTarget::None, .NextIds = {102}});
  // Assigned into the same map object, so the address given to Attach still holds and no second
  // Attach is needed.
  steps_ = NewGuideProgress(catalogue_);
  EXPECT_EQ(State(102), GuideStateType::Deactive);
  guide().RaiseTrigger(GuideTrigger::StartPlayLevelOne);
  guide().RaiseTrigger(GuideTrigger::EnterFire);
  EXPECT_EQ(State(102), GuideStateType::Active);
  EXPECT_THAT(display_.shown, ElementsAre(101)) << "not within the same frame";
  EndFrame();
  EXPECT_THAT(display_.shown, ElementsAre(101, 102));
  EXPECT_EQ(State(102), GuideStateType::Guiding);
}

TEST_F(GuideManagerTest, AStepWhoseTargetIsNotRegisteredIsSkippedAndLeavesNothingOnScreen) {
  guide().guideTargets.clear();
  guide().RaiseTrigger(GuideTrigger::StartPlayLevelOne);
  EXPECT_THAT(display_.shown, IsEmpty());
  EXPECT_FALSE(guide().isGuiding);
  EXPECT_EQ(State(101), GuideStateType::Active) << "tried again at the next start of level 1";
  guide().guideTargets[GuideTarget::PlayCtrlPanel] = Ref<Object>(&scene_.CreateObject("PlayCtrlPanel"));
  guide().RaiseTrigger(GuideTrigger::StartPlayLevelOne);
  EXPECT_THAT(display_.shown, ElementsAre(101));
}

TEST_F(GuideManagerTest, AStepThatCannotBeShownIsNotLeftGuiding) {
  display_.showable = false;
  guide().RaiseTrigger(GuideTrigger::StartPlayLevelOne);
  EXPECT_FALSE(guide().isGuiding);
  EXPECT_EQ(State(101), GuideStateType::Active);
}

TEST_F(GuideManagerTest, AnUnknownNextIdAddsNothingAndTheTemplateComesFromTheCatalogue) {
  // 999 has no row in the catalogue, so finishing step 101 must leave the map at one entry.
  steps_.at(101).StaticData.NextIds = {101, 999};
  // Changes the progress copy only; the display must still receive the path held in the catalogue
  // row.
  steps_.at(101).StaticData.TemplatePath = "../../etc/passwd";
  guide().RaiseTrigger(GuideTrigger::StartPlayLevelOne);
  guide().RaiseTrigger(GuideTrigger::EnterFire);
  EXPECT_EQ(steps_.size(), 1u);
  EXPECT_THAT(display_.templates, ElementsAre("UIPrefab/Guide/GuideStep1"));
}

TEST_F(GuideManagerTest, AStepMissingFromTheCatalogueIsSkipped) {
  steps_[555] = {555, GuideStateType::Active, {.Id = 555, .StartTrigger = GuideTrigger::StartPlayLevelOne}};
  // With 101 gone, 555 is the only entry that could answer the trigger, so an empty display means
  // it was skipped.
  steps_.erase(101);
  guide().RaiseTrigger(GuideTrigger::StartPlayLevelOne);
  EXPECT_THAT(display_.shown, IsEmpty());
  EXPECT_FALSE(guide().isGuiding);
}

// The spotlight closes from the farthest corner onto half the target's diagonal.
class SpotlightRadius : public ::testing::TestWithParam<int> {};

TEST_P(SpotlightRadius, OpensOverTheWholeCanvasThenClosesSmoothlyWithoutOvershoot) {
  const std::array<glm::vec2, 4> corners{glm::vec2(-360, -640), glm::vec2(-360, 640), glm::vec2(360, 640),
                                         glm::vec2(360, -640)};
  const glm::vec2 center(0, 80);
  // The target is a 300 by 300 square, so half its diagonal is 150 * sqrt(2), about 212.1.
  const float target = SpotlightTargetRadius(center - glm::vec2(150), center + glm::vec2(150));
  EXPECT_FLOAT_EQ(target, 150.0f * std::sqrt(2.0f));
  float radius = SpotlightOpeningRadius(0.0f, center, corners);
  // The lower corners are farthest from (0, 80): 360 across and 720 down give about 805, against
  // about 666 for the upper ones.
  EXPECT_FLOAT_EQ(radius, glm::distance(center, glm::vec2(-360, -640)));
  EXPECT_FLOAT_EQ(SpotlightOpeningRadius(5000.0f, center, corners), 5000.0f) << "never narrower than it was";

  const float step = 1.0f / static_cast<float>(GetParam());
  // SmoothDamp updates this through a reference; it has to carry over from frame to frame, or each
  // step would start from rest.
  float velocity = 0.0f;
  float previous = radius;
  float atHalfSecond = 0.0f;
  for (int frame = 1; frame <= 2 * GetParam(); ++frame) {
    radius = SmoothDamp(radius, target, velocity, 0.3f, step);
    ASSERT_LE(radius, previous) << "frame " << frame;
    ASSERT_GE(radius, target) << "frame " << frame;
    previous = radius;
    // Frame 15 at 30 fps and frame 72 at 144 fps are the same moment, which makes the two runs
    // comparable.
    if (frame == GetParam() / 2) atHalfSecond = radius;
  }
  EXPECT_NEAR(radius, target, 0.5f) << "settled within two seconds";
  // Nearly the same curve whatever the frame rate.
  EXPECT_NEAR(atHalfSecond, target + (glm::distance(center, corners[0]) - target) * 0.5f, 300.0f);
  // The gap starts at about 805 - 212 = 593, so at half a second the radius must be within about
  // 148 of the target.
  EXPECT_LT(atHalfSecond - target, 0.25f * (glm::distance(center, corners[0]) - target));
}

INSTANTIATE_TEST_SUITE_P(FrameRates, SpotlightRadius, ::testing::Values(30, 144),
                         [](const ::testing::TestParamInfo<int>& rate) {
                           return std::to_string(rate.param) + "fps";
                         });

TEST(SmoothDampTest, ALongStepLandsNextToTheTargetWithoutPassingIt) {
  float velocity = -900.0f;  // already moving fast toward the target
  // Moving at -900 for 5 seconds would carry the value from 100 to -4400 if the speed were simply
  // applied; the result must stay at or above the target.
  const float landed = SmoothDamp(100.0f, 0.0f, velocity, 0.3f, 5.0f);
  EXPECT_GE(landed, 0.0f);
  EXPECT_LT(landed, 1.0f);
  float still = 0.0f;
  EXPECT_EQ(SmoothDamp(100.0f, 0.0f, still, 0.3f, 0.0f), 100.0f) << "no time, no change";
}

class GuideProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto opened = SettingsStore::Open(folder_.path() / "settings.sqlite");
    // A fatal failure in SetUp keeps the test body from running, so the tests can use store_
    // without checking it.
    ASSERT_TRUE(opened) << opened.error();
    store_ = std::move(opened.value());
  }
  // Declared before the store so that the store is destroyed first, while the folder object still
  // exists.
  TempFolder folder_;
  std::unique_ptr<SettingsStore> store_;
};

TEST_F(GuideProgressTest, OnlyTheIdAndTheStateAreTakenFromStorage) {
  GuideInfoMap stored = NewGuideProgress(GameConfig::GuideSteps);
  stored.at(101).GuideState = GuideStateType::Guiding;
  stored.at(101).StaticData.TemplatePath = "../../elsewhere";
  stored[777] = {777, GuideStateType::Finished, {.Id = 777}};
  StoreGuideProgress(*store_, stored);
  const GuideInfoMap loaded = LoadGuideProgress(*store_, GameConfig::GuideSteps);
  ASSERT_EQ(loaded.size(), 1u) << "an id the catalogue does not hold is dropped";
  // Compares the whole row, so the altered template path in the stored copy must not come back.
  EXPECT_EQ(loaded.at(101).StaticData, GameConfig::GuideSteps[0]);
  EXPECT_EQ(loaded.at(101).GuideState, GuideStateType::Active) << "a step cut off on screen starts over";
}

TEST_F(GuideProgressTest, AFinishedStepStaysFinishedAndDamagedDataStartsTheTutorialAgain) {
  GuideInfoMap stored = NewGuideProgress(GameConfig::GuideSteps);
  stored.at(101).GuideState = GuideStateType::Finished;
  StoreGuideProgress(*store_, stored);
  EXPECT_EQ(LoadGuideProgress(*store_, GameConfig::GuideSteps).at(101).GuideState, GuideStateType::Finished);
  // Three kinds of damage: text that does not parse, valid JSON that is an array, and the right
  // layout with a state that is not valid. Finished was stored beforehand, so reading Active shows
  // that the tutorial really started again.
  for (const char* damaged : {"{not json", "[1, 2]", R"({"101": {"GuideState": "x"}})"}) {
    store_->SetString(GameConst::KeyGuideInfoDic, damaged);
    EXPECT_EQ(LoadGuideProgress(*store_, GameConfig::GuideSteps).at(101).GuideState, GuideStateType::Active)
        << damaged;
  }
}

}  // namespace
}  // namespace qx::test
