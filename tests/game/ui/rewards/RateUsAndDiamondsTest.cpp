// The rate-us panel and the flying diamonds.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/Tween.h"
#include "engine/assets/ObjectTree.h"
#include "engine/assets/Resources.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/UrlOpener.h"
#include "game/core/GameConfig.h"
#include "game/ui/rewards/DiamondFlight.h"
#include "game/ui/rewards/EasyDiamondMove.h"
#include "game/ui/rewards/RateUs.h"
#include "game/ui/rewards/ReviewPanel.h"
#include "tests/game/ui/rewards/RewardSceneFixture.h"

namespace qx::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The whole link is compared, scheme and package id included; ReviewPanelTest expects the same
// string among the links launched at step two.
TEST(RateUsTest, TheStorePageIsTheGamesOwn) { EXPECT_EQ(StoreLink(), "market://details?id=com.melvar.qx"); }

// Builds the panel by hand with two bare groups and opens it before each test, so both tests'
// expected analytics names begin with ShowRatePanel.
class ReviewPanelTest : public RewardSceneFixture {
 protected:
  void SetUp() override {
    RewardSceneFixture::SetUp();
    Object& object = Make("CommentPanel");
    // The object stays inactive until both groups are assigned; Open comes last, because it needs
    // the finished wiring.
    object.SetActive(false);
    one = &Make("GroupOne", &object);
    two = &Make("GroupTwo", &object);
    panel = object.AddComponent<ReviewPanel>();
    panel->GroupOne = one;
    panel->GroupTwo = two;
    panel->Open();
  }

  // Reads back the links that the launcher of the current platform services recorded. The cast is
  // unchecked, so it holds only while that launcher is a RecordingUrlLauncher.
  std::vector<std::string> StoreLinksOpened() {
    return static_cast<RecordingUrlLauncher&>(PlatformServices::Current().urls().launcher()).launched();
  }

  ReviewPanel* panel = nullptr;
  Object* one = nullptr;
  Object* two = nullptr;
};

// The same close handler has two outcomes, chosen by the step it is called in. Here OnClickToTwo
// comes first, so closing counts as a yes: the spawn event precedes the 200 diamonds, and
// ElementsAre fails on any extra or reordered event.
TEST_F(ReviewPanelTest, ClosingAtStepTwoPaysOpensTheStoreAndEndsThePanel) {
  RewardEventLog log;
  panel->OnClickToTwo();
  EXPECT_FALSE(one->activeSelf());
  EXPECT_TRUE(two->activeSelf());
  panel->OnClickClose();
  EXPECT_THAT(log.events, ElementsAre("spawn", "diamonds:200"));
  EXPECT_TRUE(ui().IsNewRateShown);
  EXPECT_THAT(StoreLinksOpened(), ElementsAre("market://details?id=com.melvar.qx"));
  EXPECT_FALSE(panel->object().activeSelf());
  EXPECT_THAT(LoggedNames(), ElementsAre("ShowRatePanel", "RateYesStepOne", "RateYesStepTwo"));
}

// Without OnClickToTwo the close is a refusal, and IsNewRateShown has to stay false for the panel
// to be offered again.
TEST_F(ReviewPanelTest, ClosingAtStepOneGrantsNothingAndAsksAgainLater) {
  RewardEventLog log;
  panel->OnClickClose();
  EXPECT_THAT(log.events, IsEmpty());
  EXPECT_FALSE(ui().IsNewRateShown);
  EXPECT_THAT(StoreLinksOpened(), IsEmpty());
  EXPECT_THAT(LoggedNames(), ElementsAre("ShowRatePanel", "RateNo"));
}

TEST(DiamondFlightTest, ADiamondDriftsToTheSideItsDrawSays) {
  // Draws in order: up, down, stay, fly times, side, side sign, height.
  for (const float sign : {0.2f, 0.8f}) {
    std::vector<float> draws{0.25f, 0.25f, 0.25f, 0.7f, 80.0f, sign, 150.0f};
    size_t next = 0;
    const DiamondFlightPlan plan =
        PlanDiamondFlight({10, 20, 0}, {}, [&](float, float) { return draws[next++]; });
    // From x 10, a sign of 0.8 gives +80, so the diamond rises to x 50 and falls to x 90; 0.2
    // gives -80, so x goes to -30 and then -70. The rise adds 150 to y 20, and the four times 0.25
    // + 0.25 + 0.25 + 0.7 make 1.45.
    const float side = sign > 0.5f ? 80.0f : -80.0f;
    EXPECT_FLOAT_EQ(plan.upTarget.x, 10 + side / 2);
    EXPECT_FLOAT_EQ(plan.upTarget.y, 170);
    EXPECT_FLOAT_EQ(plan.downTarget.x, 10 + side);
    EXPECT_FLOAT_EQ(plan.downTarget.y, 20);
    EXPECT_FLOAT_EQ(plan.total(), 1.45f);
  }
}

class FlyingDiamondsTest : public RewardSceneFixture {
 protected:
  void SetUp() override {
    RewardSceneFixture::SetUp();
    holder = &Make("EasyDiamondMove");
    counter = &Make("DiamondTarget", holder);
    counter->transform().SetPosition({300, 600, 0});
    auto* spawner = holder->AddComponent<EasyDiamondMove>();
    auto loaded = Resources::Load<Template>("UIPrefab/FlyingDiamond");
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test broadcasts to a
    // spawner without its prefab.
    ASSERT_TRUE(loaded) << loaded.error();
    spawner->DiamondSpawnerPrefab = loaded.value();
    spawner->DiamondCounter = counter;
    StepFrames(1);
  }

  // Searches below the holder, so a diamond is counted only while it exists as a descendant of it.
  std::vector<DiamondSpawner*> Diamonds() const {
    return holder->GetComponentsInChildren<DiamondSpawner>(true);
  }

  Object* holder = nullptr;
  Object* counter = nullptr;
};

TEST_F(FlyingDiamondsTest, ABurstOfEightToElevenFliesToTheCounterAndIsGone) {
  EventMessenger::Broadcast<glm::vec3>(GameConst::EventSpawnUIDiamonds, glm::vec3(0, 0, 0));
  EXPECT_EQ(Diamonds().size(), 1u) << "the first diamond comes at once";
  // Twelve frames last 0.24 s, enough for the ten diamonds that can follow the first and too short
  // for one to land, so the count is the whole burst.
  StepFrames(12);  // 0.02 s apart
  const size_t burst = Diamonds().size();
  EXPECT_GE(burst, 8u);
  EXPECT_LE(burst, 11u);
  EventMessenger::Broadcast<glm::vec3>(GameConst::EventSpawnUIDiamonds, glm::vec3(0, 0, 0));
  StepFrames(12);
  EXPECT_GE(Diamonds().size(), burst + 8) << "a second event makes a burst of its own";
  StepFrames(100);  // two seconds: every flight ends at the counter
  EXPECT_THAT(Diamonds(), IsEmpty());
}

TEST_F(FlyingDiamondsTest, RemovingTheSpawnerMidFlightLeavesNoLiveTween) {
  EventMessenger::Broadcast<glm::vec3>(GameConst::EventSpawnUIDiamonds, glm::vec3(0, 0, 0));
  StepFrames(15);
  // The sequences are kept by value, so they can still be asked after the diamonds that started
  // them are destroyed.
  std::vector<Sequence> flights;
  for (DiamondSpawner* diamond : Diamonds()) flights.push_back(diamond->flight());
  // With no flights both loops would pass without checking a thing.
  ASSERT_FALSE(flights.empty());
  for (const Sequence& flight : flights) EXPECT_TRUE(flight.IsAlive());
  scene().Destroy(holder);
  StepFrames(2);
  for (const Sequence& flight : flights) EXPECT_FALSE(flight.IsAlive());
}

}  // namespace
}  // namespace qx::test
