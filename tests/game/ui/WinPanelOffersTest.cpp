/*
 * Checks three decisions about the win panel: whether to ask for a rating, whether to offer a
 * super cannon trial and which collection reward to hand out next. The rating check is a question
 * put to the player data. The trial offer keeps its count of wins in GameConfig and gets its
 * random draw as a function, so a test can fix the value and count the draws. The collection
 * reward is written into the player data as it is taken, which is what stops a second grant.
 */
#include "game/ui/WinPanelOffers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/core/GameConfig.h"
#include "tests/support/ScopedGameConfig.h"

namespace qx::test {
namespace {

using ::testing::ElementsAre;

TEST(RateCheck, AsksAfterCompletingLevelsTwoAndFourOnlyUntilAnswered) {
  PlayerData data;
  std::vector<int> asked;
  for (int completed = 1; completed <= 8; ++completed) {
    // The rule sees only the current level, which is one past the level just completed: completing
    // 2 and 4 means standing at 3 and 5.
    data.currentLevel = completed + 1;
    if (ShouldAskForRating(data)) asked.push_back(completed);
  }
  EXPECT_THAT(asked, ElementsAre(2, 4));
  // Level 3 was asked about in the loop above, so only the flag can make the answer false.
  data.currentLevel = 3;
  data.IsNewRateShown = true;
  EXPECT_FALSE(ShouldAskForRating(data));
}

class SuperTrialOffer : public ::testing::Test {
 protected:
  ScopedGameConfig config_;
  PlayerData data_;
  int draws_ = 0;
  // Counts the draws and gives `value`.
  std::function<float()> Draw(float value) {
    return [this, value] {
      ++draws_;
      return value;
    };
  }
};

TEST_F(SuperTrialOffer, DrawsOnlyAfterMoreThanThreeWinsAndNotDuringATrial) {
  GameConfig::TrialOfferCounter = 0;
  // A draw of 0 would pass, so these refusals come from the counter, which has to exceed 3 before
  // anything is drawn.
  for (int win = 1; win <= 3; ++win) EXPECT_FALSE(TakeSuperTrialOffer(data_, 0, Draw(0.0f))) << win;
  EXPECT_EQ(draws_, 0);
  EXPECT_FALSE(TakeSuperTrialOffer(data_, 2, Draw(0.0f))) << "a trial runs";
  EXPECT_EQ(draws_, 0);
  EXPECT_TRUE(TakeSuperTrialOffer(data_, 0, Draw(0.0f)));
  // An accepted offer starts the count again.
  EXPECT_EQ(GameConfig::TrialOfferCounter, 0);
}

TEST_F(SuperTrialOffer, TheDrawPassesAtTheChanceAndAFailedDrawKeepsTheCounter) {
  GameConfig::TrialOfferCounter = 3;
  // The call raises the counter from 3 to 4, which allows the draw; 0.5001 is above the chance and
  // fails.
  EXPECT_FALSE(TakeSuperTrialOffer(data_, 0, Draw(0.5001f)));
  EXPECT_EQ(GameConfig::TrialOfferCounter, 4);
  // A draw equal to the chance still passes.
  EXPECT_TRUE(TakeSuperTrialOffer(data_, 0, Draw(GameConfig::TrialOfferChance)));
  EXPECT_EQ(GameConfig::TrialOfferCounter, 0);
}

TEST_F(SuperTrialOffer, NeverOfferedToAnOwnerOfEverySuperCannon) {
  GameConfig::TrialOfferCounter = 10;
  data_.UnlockedAvatarIds.assign(GameConfig::SuperTrialCannonIds.begin(), GameConfig::SuperTrialCannonIds.end());
  EXPECT_FALSE(TakeSuperTrialOffer(data_, 0, Draw(0.0f)));
  // The win is counted, 10 to 11, even though there is no cannon left to offer.
  EXPECT_EQ(GameConfig::TrialOfferCounter, 11);
}

class CollectionRewards : public ::testing::Test {
 protected:
  // Index is the number of collected items a reward needs: A gives a cannon for one item and 300
  // diamonds for two.
  std::vector<CollectionData> collections_{
      {.Id = "A",
       .ItemIds = {"L1", "L2"},
       .Rewards = {{.Index = 1, .Type = RewardType::Cannon, .Id = "Cannon_05"},
                   {.Index = 2, .Type = RewardType::Diamond, .Quantity = 300}}},
      {.Id = "B", .ItemIds = {"L3"}, .Rewards = {{.Index = 1, .Type = RewardType::SuperFire, .Id = "SF_02"}}}};
  PlayerData data_;

  // The first clear creates the entry at 0 and raises it to 1, under the instance name of the
  // level object.
  void Clear(const std::string& item) { ++data_.PrefabBreakTimesDic[item + "(Clone)"]; }
};

TEST_F(CollectionRewards, OneRewardPerCallInCatalogueOrderEachGrantedOnce) {
  EXPECT_EQ(TakeCollectionReward(data_, collections_), std::nullopt);
  Clear("L1");
  Clear("L3");
  // L1 meets A's first reward and L3 meets B's, both at once, so two calls are needed. The arrow
  // assumes that a reward came back.
  EXPECT_EQ(TakeCollectionReward(data_, collections_)->Id, "Cannon_05");
  EXPECT_EQ(TakeCollectionReward(data_, collections_)->Id, "SF_02");
  EXPECT_EQ(TakeCollectionReward(data_, collections_), std::nullopt);
  Clear("L2");
  EXPECT_EQ(TakeCollectionReward(data_, collections_)->Quantity, 300);
  EXPECT_EQ(TakeCollectionReward(data_, collections_), std::nullopt);
  // The record holds positions in the reward list, counted from 0, and not the item counts 1 and
  // 2.
  EXPECT_THAT(data_.CollectionRewardedIndexsDic["A"], ElementsAre(0, 1));
  EXPECT_THAT(data_.CollectionRewardedIndexsDic["B"], ElementsAre(0));
}

TEST_F(CollectionRewards, ACannonAlreadyOwnedIsNotAddedTwice) {
  data_.UnlockedAvatarIds = {"Cannon_01", "Cannon_05"};
  Clear("L1");
  // The reward is still returned and used up although the player gains no new cannon.
  ASSERT_TRUE(TakeCollectionReward(data_, collections_));
  EXPECT_THAT(data_.UnlockedAvatarIds, ElementsAre("Cannon_01", "Cannon_05"));
  data_.UnlockedAvatarIds = {"Cannon_01"};
  // Forgetting the record makes the same reward available again, now to a player without the
  // cannon, who does receive it.
  data_.CollectionRewardedIndexsDic.clear();
  ASSERT_TRUE(TakeCollectionReward(data_, collections_));
  EXPECT_THAT(data_.UnlockedAvatarIds, ElementsAre("Cannon_01", "Cannon_05"));
}

}  // namespace
}  // namespace qx::test
