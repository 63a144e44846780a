// The new-cannon offer's purchases and the two trial panels.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/core/GameConfig.h"
#include "game/ui/rewards/CannonOffer.h"
#include "game/ui/rewards/PanelNewCannon.h"
#include "game/ui/rewards/PanelParts.h"
#include "game/ui/rewards/PanelTrialSuperCannon.h"
#include "game/ui/rewards/TrialOffers.h"
#include "game/ui/rewards/TrialUI.h"
#include "tests/game/ui/rewards/RewardSceneFixture.h"

namespace qx::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// level and diamonds describe the player; byDiamonds and byVideo are the answers expected from the
// two purchase rules.
struct BuyCase {
  const char* name;
  int level;
  int diamonds;
  bool byDiamonds;
  bool byVideo;
};

class BuyRule : public testing::TestWithParam<BuyCase> {};

// "Cannon_06" sells from level 15 for 1500 diamonds.
TEST_P(BuyRule, DiamondsNeedTheLevelAndThePriceAVideoOnlyThePrice) {
  // The result is used without a null check, so the configured cannons must contain this id.
  const CannonData& cannon = *rewards::FindCannon("Cannon_06");
  PlayerData data;
  data.currentLevel = GetParam().level;
  data.Diamond = GetParam().diamonds;
  EXPECT_EQ(MayBuyWithDiamonds(data, cannon), GetParam().byDiamonds);
  EXPECT_EQ(MayBuyByVideo(data, cannon), GetParam().byVideo);
}

// The first case sits on both limits, which are inclusive. With 2000 diamonds at level 3 only the
// video helps, and at 1499 neither way works, however high the level.
INSTANTIATE_TEST_SUITE_P(Cases, BuyRule,
                         testing::Values(BuyCase{"LevelAndPrice", 15, 1500, true, true},
                                         BuyCase{"PriceBeforeTheLevel", 3, 2000, false, true},
                                         BuyCase{"LevelButShort", 20, 1499, false, false},
                                         BuyCase{"NeitherLevelNorPrice", 1, 0, false, false}),
                         [](const testing::TestParamInfo<BuyCase>& param) {
                           return std::string(param.param.name);
                         });

TEST(CannonOfferTest, APurchaseOwnsOnceAndAnEquipMarksTheRedDotOnce) {
  PlayerData data;
  data.Diamond = 2000;
  const CannonData& cannon = *rewards::FindCannon("Cannon_06");
  // The cost reaches the callback as a negative amount: 2000 - 1500 leaves 500.
  PurchaseCannon(data, cannon, [&](int amount) { data.Diamond += amount; });
  // The second purchase is paid into a callback that does nothing, so it tests only that the owned
  // list keeps a single entry.
  PurchaseCannon(data, cannon, [](int) {});
  EquipCannon(data, cannon.Id);
  EquipCannon(data, cannon.Id);
  EXPECT_EQ(data.Diamond, 500);
  EXPECT_EQ(std::count(data.UnlockedAvatarIds.begin(), data.UnlockedAvatarIds.end(), cannon.Id), 1);
  EXPECT_EQ(std::count(data.RedDotAvatarIds.begin(), data.RedDotAvatarIds.end(), cannon.Id), 1);
  EXPECT_EQ(data.CurrentAvatarId, cannon.Id);
}

class NewCannonPanelTest : public RewardSceneFixture {
 protected:
  void SetUp() override {
    RewardSceneFixture::SetUp();
    Object& holder = Make("PanelNewCannon");
    window = &Make("NewAvatar", &holder);
    // Only the window is hidden. The holder with the panel component stays active, and the event
    // is what opens the window.
    window->SetActive(false);
    panel = holder.AddComponent<PanelNewCannon>();
    panel->NewAvatar = window;
    StepFrames(1);
  }

  PanelNewCannon* panel = nullptr;
  Object* window = nullptr;
};

TEST_F(NewCannonPanelTest, AnUnknownCannonIsNotOffered) {
  // An id that is not in the catalogue leaves the window closed and no offer remembered.
  EventMessenger::Broadcast<bool, std::string>(GameConst::EventShowNewAvatar, true, "Cannon_99");
  EXPECT_FALSE(window->activeSelf());
  EXPECT_TRUE(panel->offeredCannonId().empty());
}

// The video waives the level, not the price: short of diamonds the player is told so and gets nothing.
TEST_F(NewCannonPanelTest, AVideoPurchaseShortOfDiamondsGrantsNothing) {
  GameConfig::TestMode = true;
  ui().Diamond = 1000;
  EventMessenger::Broadcast<bool, std::string>(GameConst::EventShowNewAvatar, true, "Cannon_06");
  ASSERT_TRUE(window->activeSelf());
  panel->OnClickVideo();
  // Called directly to check the price at this step too: the click gives the first message and the
  // reward callback the second.
  panel->OnBuyVideoRewarded(std::nullopt);
  EXPECT_EQ(ui().Diamond, 1000);
  EXPECT_THAT(ui().UnlockedAvatarIds, Not(Contains("Cannon_06")));
  EXPECT_THAT(messages, ElementsAre("Diamond is insufficient", "Diamond is insufficient"));
  // The window stays open after a refusal, unlike after a purchase.
  EXPECT_TRUE(window->activeSelf());
}

TEST_F(NewCannonPanelTest, AVideoPurchaseWithEnoughDiamondsBuysAndEquips) {
  GameConfig::TestMode = true;
  ui().Diamond = 1600;
  EventMessenger::Broadcast<bool, std::string>(GameConst::EventShowNewAvatar, true, "Cannon_06");
  // With TestMode on, the click alone completes the purchase; the reward callback is not called by
  // hand here.
  panel->OnClickVideo();
  // The video waives only the level: 1600 - 1500 leaves 100.
  EXPECT_EQ(ui().Diamond, 100);
  EXPECT_THAT(ui().UnlockedAvatarIds, Contains("Cannon_06"));
  EXPECT_EQ(ui().CurrentAvatarId, "Cannon_06");
  EXPECT_FALSE(window->activeSelf());
  EXPECT_THAT(messages, IsEmpty());
}

TEST_F(NewCannonPanelTest, TheDiamondControlDoesNothingBeforeTheLevel) {
  ui().Diamond = 5000;
  // 5000 diamonds cover the price, so only the level, 2 of 15, can stop this purchase.
  ui().currentLevel = 2;
  EventMessenger::Broadcast<bool, std::string>(GameConst::EventShowNewAvatar, true, "Cannon_06");
  panel->OnClickDiamond();
  EXPECT_EQ(ui().Diamond, 5000);
  ui().currentLevel = 15;
  panel->OnClickDiamond();  // no interstitial is ready: equipped at once
  EXPECT_EQ(ui().Diamond, 3500);
  EXPECT_EQ(ui().CurrentAvatarId, "Cannon_06");
}

TEST(TrialOffersTest, TheOnlyLockedSuperCannonIsAlwaysOffered) {
  // Owning the four cannons below leaves Cannon_21 as the only super cannon still locked.
  PlayerData data;
  for (const char* id : {"Cannon_16", "Cannon_17", "Cannon_18", "Cannon_20"})
    data.UnlockedAvatarIds.push_back(id);
  RandomSource random(5);
  // Repeated because one lucky draw could hide a choice made among owned cannons as well.
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(ChooseSuperTrialCannon(data, [&](int lo, int hi) { return random.Range(lo, hi); }),
              "Cannon_21");
  }
  data.UnlockedAvatarIds.push_back("Cannon_21");
  // With nothing left to lend the choice is empty, which a caller has to check before using the
  // id.
  EXPECT_FALSE(ChooseSuperTrialCannon(data, [&](int lo, int hi) { return random.Range(lo, hi); }));
}

class TrialPanelsTest : public RewardSceneFixture {};

TEST_F(TrialPanelsTest, TheSuperCannonTrialLendsOnceForFiveSubLevelsAfterTheVideo) {
  Object& object = Make("PanelTrialSuperCannon");
  // Hidden at first, so it must be Open that shows the panel.
  object.SetActive(false);
  auto* panel = object.AddComponent<PanelTrialSuperCannon>();
  RewardEventLog log;
  panel->Open();
  ASSERT_TRUE(object.activeSelf());
  // Read before the click because the cannon is chosen on opening; the event has to name this same
  // one.
  const std::string offered = panel->trialCannonId();
  EXPECT_THAT(LockedSuperCannons(ui()), Contains(offered));
  // Opening only makes the offer. The cannon is lent after the click, for 5 sub-levels.
  EXPECT_THAT(log.events, IsEmpty());
  GameConfig::TestMode = true;
  panel->OnClickTrial();
  EXPECT_THAT(log.events, ElementsAre("cannon:" + offered + ":5"));
  EXPECT_FALSE(object.activeSelf());
}

TEST_F(TrialPanelsTest, TheSuperCannonPanelHidesWhenEverySuperCannonIsOwned) {
  for (const std::string& id : GameConfig::SuperTrialCannonIds) ui().UnlockedAvatarIds.push_back(id);
  Object& object = Make("PanelTrialSuperCannon");
  auto* panel = object.AddComponent<PanelTrialSuperCannon>();
  // The object is still active here, so Open has to hide it itself and not merely refrain from
  // showing it.
  panel->Open();
  EXPECT_FALSE(object.activeSelf());
}

TEST_F(TrialPanelsTest, TrialAgainIsLoggedAtEveryShowingAndLendsTheTrialCannon) {
  Object& object = Make("TrialCannonPanel");
  // Hidden before the component is added, so adding it does not count as a showing.
  object.SetActive(false);
  auto* panel = object.AddComponent<TrialUI>();
  object.SetActive(true);
  object.SetActive(false);
  // Two switches to active make two log entries; hiding in between adds none.
  object.SetActive(true);
  const auto names = LoggedNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), "TrialCannonAgainPanelShow"), 2);
  RewardEventLog log;
  GameConfig::TestMode = true;
  panel->OnClickBtnTrial();
  // This panel lends Cannon_22, again for 5 sub-levels, and closes itself after the click.
  EXPECT_THAT(log.events, ElementsAre("cannon:Cannon_22:5"));
  EXPECT_FALSE(object.activeSelf());
}

}  // namespace
}  // namespace qx::test
