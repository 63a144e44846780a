/*
 * Tests the carousel's item lookup, the view of the centred cannon, and the actions Buy, Use and
 * RequestTrial against a recording host. An item is a carousel row: ItemIndexOf and CannonOf
 * convert between it and a cannon, and ViewOf turns player data and an item into what the shop
 * shows. Buy takes the price, waits for an interstitial and then runs the caller's callback, which
 * may equip the cannon through Use. RequestTrial lends a cannon through an event once the video is
 * rewarded, and leaves ownership and the equipped cannon alone.
 */
#include "game/shop/CannonShop.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Delegate.h"
#include "game/core/CannonData.h"
#include "game/core/EventMessenger.h"
#include "game/core/GameConfig.h"
#include "game/core/GameConst.h"
#include "support/ScopedGameConfig.h"
#include "tests/game/shop/FakeShopHost.h"

namespace qx::test {
namespace {

constexpr std::string_view kBuyable = "Cannon_05";  // level and diamonds

class CannonShopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    item = CannonShop::ItemIndexOf(kBuyable);
    cannon = CannonShop::CannonOf(item);
    ASSERT_NE(cannon, nullptr);
    // ItemIndexOf answers 0 for an id it cannot find, so a non-null cannon is not proof enough;
    // the id has to match too.
    ASSERT_EQ(cannon->Id, kBuyable);
    ASSERT_EQ(cannon->UnlockType, UnlockType::LevelAndDiamond);
  }

  // Level and diamonds exactly at the cannon's unlock level and price.
  void InReach() {
    host.data.currentLevel = cannon->UnlockLevel;
    host.data.Diamond = cannon->Price;
  }

  int OwnedCount(const std::string& id) const {
    const auto& owned = host.data.UnlockedAvatarIds;
    return static_cast<int>(std::count(owned.begin(), owned.end(), id));
  }

  // Members are built in this order and destroyed in reverse, so host must stay above the shop
  // that is constructed from it.
  ScopedGameConfig config;
  FakeShopHost host;
  CannonShop shop{host};
  int item = 0;
  const CannonData* cannon = nullptr;
};

TEST_F(CannonShopTest, CarouselListsEveryCannonButTheSpinWheelOneByExplicitRows) {
  const auto& rows = CannonShop::ItemRows();
  // One cannon, the spin wheel's, has no row, hence one less than the configured list.
  EXPECT_EQ(rows.size(), GameConfig::Cannons.size() - 1);
  for (size_t i = 0; i < rows.size(); ++i) {
    const CannonData* listed = CannonShop::CannonOf(static_cast<int>(i));
    ASSERT_NE(listed, nullptr);
    EXPECT_NE(listed->UnlockType, UnlockType::SpinWheel) << listed->Id;
    // The two lookups must undo each other: row to cannon and back to the same row.
    EXPECT_EQ(CannonShop::ItemIndexOf(listed->Id), static_cast<int>(i));
  }
  // The equipped cannon may have no item: the carousel then centres on a valid one.
  EXPECT_EQ(CannonShop::ItemIndexOf(GameConfig::TrialCannonId), 0);
  EXPECT_EQ(CannonShop::ItemIndexOf("Cannon_99"), 0);
  // Valid rows run from 0 to size - 1. Just outside either end the result is null, so a caller has
  // to test the pointer.
  EXPECT_EQ(CannonShop::CannonOf(-1), nullptr);
  EXPECT_EQ(CannonShop::CannonOf(static_cast<int>(rows.size())), nullptr);
}

TEST_F(CannonShopTest, CentredCannonStateTable) {
  struct Case {
    const char* name;
    bool owned;
    int levelOffset;    // from the unlock level
    int diamondOffset;  // from the price
    bool seen;
    bool showUse, showPrice, showVideo, priceLocked, redDot;
  };
  // Offsets are relative to the cannon's own level and price, so the table holds if either is
  // retuned. Price and video appear together while the cannon is not owned. One diamond short
  // still shows the red dot, because reaching the level is enough for it; one level short hides
  // the dot and locks the price despite 5000 spare diamonds.
  const Case cases[] = {
      {"owned", true, 0, 0, true, true, false, false, false, false},
      {"owned, red dot not seen", true, 3, 0, false, true, false, false, false, true},
      {"exactly at level and price", false, 0, 0, true, false, true, true, false, false},
      {"rich and high", false, 9, 500, true, false, true, true, false, false},
      {"too poor", false, 0, -1, false, false, true, true, true, true},
      {"level too low", false, -1, 5000, false, false, true, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.data.currentLevel = cannon->UnlockLevel + c.levelOffset;
    host.data.Diamond = cannon->Price + c.diamondOffset;
    // Both lists are rebuilt for each case, so no owned or seen id is left over from the one
    // before.
    host.data.UnlockedAvatarIds = {GameConfig::DefaultCannonId};
    if (c.owned) host.data.UnlockedAvatarIds.push_back(cannon->Id);
    host.data.RedDotAvatarIds = {GameConfig::DefaultCannonId};
    // The list holds the ids whose dot has been seen, so adding the cannon takes its dot away.
    if (c.seen) host.data.RedDotAvatarIds.push_back(cannon->Id);

    const CannonShopView view = CannonShop::ViewOf(host.data, item);
    EXPECT_EQ(view.owned, c.owned);
    EXPECT_EQ(view.showUse, c.showUse);
    EXPECT_EQ(view.showPrice, c.showPrice);
    EXPECT_EQ(view.showClearLevel, c.showPrice);
    EXPECT_EQ(view.showVideo, c.showVideo);
    EXPECT_EQ(view.priceLocked, c.priceLocked);
    EXPECT_EQ(view.redDot, c.redDot);
    if (c.showPrice) {
      EXPECT_EQ(view.priceText, std::to_string(cannon->Price));
      EXPECT_EQ(view.clearLevelText, "LEVEL " + std::to_string(host.data.currentLevel) + "/" +
                                         std::to_string(cannon->UnlockLevel));
    }
    EXPECT_EQ(view.description, cannon->GetDescription());
  }
}

TEST_F(CannonShopTest, CannonNotSoldForDiamondsShowsNoPriceOrLevel) {
  const int first = CannonShop::ItemIndexOf(GameConfig::DefaultCannonId);
  host.data.UnlockedAvatarIds = {std::string(kBuyable)};  // the free first cannon is not owned here
  const CannonShopView view = CannonShop::ViewOf(host.data, first);
  EXPECT_FALSE(view.owned);
  EXPECT_TRUE(view.showVideo);
  EXPECT_FALSE(view.showPrice);
  EXPECT_FALSE(view.showClearLevel);
  EXPECT_TRUE(view.priceText.empty());
  // A cannon with no diamond price is refused as NotForSale, which is distinct from the Shake for
  // one that is merely out of reach.
  EXPECT_EQ(shop.Buy(first, nullptr), CannonBuyOutcome::NotForSale);
}

TEST_F(CannonShopTest, PurchasePaysOnceOwnsOnceEquipsAndSaves) {
  InReach();
  bool equipped = false;
  // The callback does the equipping. The single avatarChanges entry below shows that Buy does not
  // also do it.
  EXPECT_EQ(shop.Buy(item, [&] {
    equipped = true;
    shop.Use(item);
  }),
            CannonBuyOutcome::Bought);
  EXPECT_TRUE(equipped);
  EXPECT_EQ(host.data.Diamond, 0);
  EXPECT_EQ(OwnedCount(cannon->Id), 1);
  EXPECT_EQ(host.data.CurrentAvatarId, cannon->Id);
  EXPECT_EQ(host.avatarChanges, std::vector<std::string>{cannon->Id});
  // Payment, ownership and equipping share one save.
  EXPECT_EQ(host.saves, 1);
  EXPECT_EQ(host.unlockInfoUpdates, 1);
  EXPECT_EQ(host.interstitialTags, std::vector<std::string>{"VideoBuyAvatar"});
  ASSERT_EQ(host.EventCount("BuyAvatar"), 1);
  EXPECT_EQ(host.events[0].keyValues, (std::vector<std::string>{"cannon", cannon->Id}));

  // The full price is back in hand, so the refusal comes from owning the cannon and not from a
  // lack of diamonds.
  host.data.Diamond = cannon->Price;
  EXPECT_EQ(shop.Buy(item, nullptr), CannonBuyOutcome::Ignored);
  EXPECT_EQ(host.data.Diamond, cannon->Price);
  EXPECT_EQ(OwnedCount(cannon->Id), 1);
}

TEST_F(CannonShopTest, SecondTapWhileTheInterstitialRunsPaysNothing) {
  InReach();
  // Enough for three, so a second charge would be affordable and would show: one payment leaves 2
  // prices, two would leave 1.
  host.data.Diamond = cannon->Price * 3;
  host.holdInterstitials = true;
  int done = 0;
  EXPECT_EQ(shop.Buy(item, [&] { ++done; }), CannonBuyOutcome::Bought);
  EXPECT_TRUE(shop.purchasePending());
  EXPECT_EQ(shop.Buy(item, [&] { ++done; }), CannonBuyOutcome::Ignored);
  EXPECT_EQ(host.data.Diamond, cannon->Price * 2);
  EXPECT_EQ(host.pendingInterstitials.size(), 1u);
  // Ending the interstitial runs the first tap's callback and clears the pending mark. The refused
  // tap's callback never runs, so done is 1 and not 2.
  host.EndInterstitial();
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(shop.purchasePending());
}

TEST_F(CannonShopTest, OutOfReachTapShakesAndChangesNothingButTheRedDot) {
  struct Case {
    const char* name;
    int levelOffset, diamondOffset;
    bool redDotAcknowledged;
  };
  // One diamond short has reached the level, so its dot is showing and the tap marks it as seen.
  // One level short has no dot to acknowledge, although the price is covered.
  const Case cases[] = {{"too poor", 0, -1, true}, {"level too low", -1, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.data.currentLevel = cannon->UnlockLevel + c.levelOffset;
    host.data.Diamond = cannon->Price + c.diamondOffset;
    host.data.RedDotAvatarIds = {GameConfig::DefaultCannonId};
    // A copy, so the checks compare with the state before the tap.
    const PlayerData before = host.data;

    EXPECT_EQ(shop.Buy(item, nullptr), CannonBuyOutcome::Shake);
    EXPECT_EQ(host.data.Diamond, before.Diamond);
    EXPECT_EQ(host.data.UnlockedAvatarIds, before.UnlockedAvatarIds);
    EXPECT_EQ(host.data.CurrentAvatarId, before.CurrentAvatarId);
    EXPECT_TRUE(host.interstitialTags.empty());
    EXPECT_EQ(host.EventCount("BuyAvatar"), 0);
    EXPECT_EQ(std::count(host.data.RedDotAvatarIds.begin(), host.data.RedDotAvatarIds.end(), cannon->Id),
              c.redDotAcknowledged ? 1 : 0);
  }
}

TEST_F(CannonShopTest, UseDuringATrialKeepsTheLentCannonOnTheBattle) {
  host.data.UnlockedAvatarIds.push_back(cannon->Id);
  host.trialRunning = true;
  // The choice is stored and saved, but ChangeAvatar must not be called yet, as that would take
  // the lent cannon out of the battle.
  shop.Use(item);
  EXPECT_EQ(host.data.CurrentAvatarId, cannon->Id);
  EXPECT_TRUE(host.avatarChanges.empty());
  EXPECT_EQ(host.saves, 1);

  host.trialRunning = false;
  // The cannon is already the current one, yet Use must still call ChangeAvatar; an equal id is no
  // reason to return early.
  shop.Use(item);
  EXPECT_EQ(host.avatarChanges, std::vector<std::string>{cannon->Id});
}

TEST_F(CannonShopTest, TrialVideoLendsTheCentredCannonForFiveSubLevels) {
  std::vector<bool> loading;
  std::vector<std::pair<std::string, int>> lent;
  // The delegates are named because RemoveListener needs the same ones again. They capture the
  // local vectors by reference, so they must not stay registered after the test.
  Delegate<void(bool)> onLoading([&](bool shown) { loading.push_back(shown); });
  Delegate<void(std::string, int)> onLent([&](std::string id, int subLevels) { lent.emplace_back(id, subLevels); });
  EventMessenger::AddListener(GameConst::EventShowLoading, onLoading);
  EventMessenger::AddListener(GameConst::EventSpinRewardCannon, onLent);
  host.data.currentLevel = 3;
  int closed = 0;

  shop.RequestTrial(item, [&] { ++closed; });
  EXPECT_EQ(host.videoTags, std::vector<std::string>{"VideoTrialCannonOnShop"});
  ASSERT_EQ(host.EventCount("TrialOnShopVideo"), 1);
  // The 3 is the currentLevel set above, and Level_007 is the fixed answer of the fake host's
  // CurrentPrefabName.
  EXPECT_EQ(host.events[0].keyValues,
            (std::vector<std::string>{"cannon", cannon->Id, "level", "3", "prefabName", "Level_007"}));
  // Asking for the video lends nothing yet; that waits for the reward.
  EXPECT_TRUE(lent.empty());

  // The host has only stored the two callbacks, so calling them plays the video through: first the
  // reward, then the end.
  host.videoRewarded();
  host.videoEnded();
  EventMessenger::RemoveListener(GameConst::EventShowLoading, onLoading);
  EventMessenger::RemoveListener(GameConst::EventSpinRewardCannon, onLent);

  EXPECT_EQ(lent, (std::vector<std::pair<std::string, int>>{{cannon->Id, 5}}));
  // Loading goes on once and off twice, so a listener has to accept a repeated false. The caller's
  // own callback still runs just once.
  EXPECT_EQ(loading, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(host.EventCount("TrialOnShopVideoSucceed"), 1);
  EXPECT_EQ(closed, 1);
  // A trial lends; it neither equips nor sells.
  EXPECT_EQ(host.data.CurrentAvatarId, GameConfig::DefaultCannonId);
  EXPECT_EQ(OwnedCount(cannon->Id), 0);
}

}  // namespace
}  // namespace qx::test
