// The super-fire and scene shops' rules: choosing, buying after the interstitial, and random mode.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "game/core/GameConfig.h"
#include "game/core/SceneData.h"
#include "game/core/SuperFireData.h"
#include "game/shop/SceneShop.h"
#include "game/shop/SuperFireShop.h"
#include "support/ScopedGameConfig.h"
#include "tests/game/shop/FakeShopHost.h"

namespace qx::test {
namespace {

// Exercises the two shop models without a scene: a fake host holds the player's data and counts
// saves, events, interstitials and loads. The tests set a level and diamonds in host.data, tap or
// select a cell, then compare the returned outcome with the selection, the data and the host's
// counters. A purchase has two halves, the tap that starts it and the interstitial's end that
// pays, and the host can hold the second half back so that a test changes the data in between. The
// super-fire and scene shops share the outcomes, but scene cells are shifted by one because cell 0
// stands for random mode.
int Count(const std::vector<std::string>& ids, const std::string& id) {
  return static_cast<int>(std::count(ids.begin(), ids.end(), id));
}

// The shop is built from the host, so host has to stay declared above it: members are constructed
// in declaration order and destroyed in reverse.
class SuperFireShopTest : public ::testing::Test {
 protected:
  static constexpr int kSkill = 1;  // "SF_02": level 10, 1500 diamonds
  const SuperFireData& skill = *SuperFireShop::SkillOf(kSkill);
  const std::string id = GameConfig::SuperFireIds[kSkill];

  ScopedGameConfig config;
  FakeShopHost host;
  SuperFireShop shop{host};
};

TEST_F(SuperFireShopTest, TapTable) {
  // Offsets are relative to the skill's own level and price, so the rows survive a change of the
  // catalogue. With level 10 and price 1500, offsets 0 and -1 mean level 10 with 1499 diamonds,
  // one short.
  struct Case {
    const char* name;
    bool owned;
    int levelOffset, diamondOffset;
    ShopTapOutcome outcome;
    bool chosen;
  };
  const Case cases[] = {
      {"owned: chosen", true, -5, -5000, ShopTapOutcome::Selected, true},
      {"exactly at level and price: bought and chosen", false, 0, 0, ShopTapOutcome::PurchaseStarted, true},
      {"too poor: shake", false, 0, -1, ShopTapOutcome::Shake, false},
      {"level too low: shake", false, -1, 9000, ShopTapOutcome::Shake, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every row gets a new host value and a new shop, so counters, owned ids and the selection of
    // one row cannot satisfy the checks of the next.
    host = FakeShopHost{};
    SuperFireShop fresh(host);
    host.data.currentLevel = skill.UnlockLevel + c.levelOffset;
    host.data.Diamond = skill.Price + c.diamondOffset;
    if (c.owned) host.data.UnlockedSuperFireIds.push_back(id);
    // Taken before the tap, because the purchase changes the balance: the bought row goes from
    // 1500 to 0, while the other rows must end where they began, even the owned one with its
    // negative balance.
    const int diamonds = host.data.Diamond;
    int bought = 0;

    EXPECT_EQ(fresh.Tap(kSkill, [&] { ++bought; }), c.outcome);
    // A refused tap leaves index 0, the default skill's cell, and the default id in the data;
    // index and id have to move together.
    EXPECT_EQ(fresh.selectedIndex(), c.chosen ? kSkill : 0);
    EXPECT_EQ(host.data.CurrentSuperFireId, c.chosen ? id : GameConfig::DefaultSuperFireId);
    // For the owned row this also proves that choosing does not add the id a second time.
    EXPECT_EQ(Count(host.data.UnlockedSuperFireIds, id), c.owned || c.chosen ? 1 : 0);
    const bool paid = c.outcome == ShopTapOutcome::PurchaseStarted;
    EXPECT_EQ(host.data.Diamond, paid ? diamonds - skill.Price : diamonds);
    EXPECT_EQ(bought, paid ? 1 : 0);
    // Choosing an owned skill does not save by itself; the purchase does.
    EXPECT_EQ(host.saves, paid ? 1 : 0);
    EXPECT_EQ(host.EventCount("BuySuperFire"), paid ? 1 : 0);
    EXPECT_EQ(host.interstitialTags.size(), paid ? 1u : 0u);
    // back() on an empty vector is undefined, so the info is read only for rows that must have
    // produced one.
    if (c.chosen) {
      EXPECT_EQ(host.superFireInfos.back(), id);
    }
  }
}

TEST_F(SuperFireShopTest, PaymentIsCheckedAgainWhenTheInterstitialEnds) {
  host.data.currentLevel = skill.UnlockLevel;
  host.data.Diamond = skill.Price;
  // From here the host keeps each completion in pendingInterstitials until EndInterstitial runs
  // it, which opens a gap between the tap and the payment.
  host.holdInterstitials = true;
  int bought = 0;
  EXPECT_EQ(shop.Tap(kSkill, [&] { ++bought; }), ShopTapOutcome::PurchaseStarted);
  // While one purchase is pending, a second tap must not queue another, or two completions could
  // both try to pay.
  EXPECT_EQ(shop.Tap(kSkill, [&] { ++bought; }), ShopTapOutcome::Ignored);
  ASSERT_EQ(host.pendingInterstitials.size(), 1u);
  EXPECT_EQ(host.data.Diamond, skill.Price);  // paid when the advert ends, not before

  // Balance is now 1499 against a price of 1500. The check made at the tap no longer holds, so the
  // completion has to test again and give up without paying, unlocking or calling back.
  host.data.Diamond = skill.Price - 1;  // spent elsewhere meanwhile
  host.EndInterstitial();
  EXPECT_EQ(bought, 0);
  EXPECT_EQ(host.data.Diamond, skill.Price - 1);
  EXPECT_EQ(Count(host.data.UnlockedSuperFireIds, id), 0);

  // A completion for a skill owned meanwhile pays nothing either.
  host.data.Diamond = skill.Price;
  // The completion that gave up must also have released the pending state, otherwise this tap
  // would be ignored. It passes no callback, which the shop has to accept.
  shop.Tap(kSkill, nullptr);
  host.data.UnlockedSuperFireIds.push_back(id);
  host.EndInterstitial();
  EXPECT_EQ(host.data.Diamond, skill.Price);
  EXPECT_EQ(Count(host.data.UnlockedSuperFireIds, id), 1);
}

// At level 9 the tap leaves no mark, so the dot can still appear once level 10 is reached. Two
// taps at level 10 leave one entry, not two.
TEST_F(SuperFireShopTest, RedDotIsSeenOnlyWhereItShows) {
  host.data.currentLevel = skill.UnlockLevel - 1;
  shop.Tap(kSkill, nullptr);
  EXPECT_EQ(Count(host.data.RedDotSuperFireIds, id), 0);
  host.data.currentLevel = skill.UnlockLevel;
  shop.Tap(kSkill, nullptr);
  shop.Tap(kSkill, nullptr);
  EXPECT_EQ(Count(host.data.RedDotSuperFireIds, id), 1);
}

// The flag picks between a coloured total and plain text. The count is read from the data at the
// call, so adding an id directly turns 1 into 2 with no tap in between. Closing is what refreshes
// the menu's icon and unlock info, saves, and brings the main menu back, once each.
TEST_F(SuperFireShopTest, ProgressAndClose) {
  EXPECT_EQ(shop.ProgressText(true), "1/<color=#FFDF49>5</color>");
  host.data.UnlockedSuperFireIds.push_back(id);
  EXPECT_EQ(shop.ProgressText(false), "2/5");
  shop.Close();
  EXPECT_EQ(host.superFireIconLoads, 1);
  EXPECT_EQ(host.unlockInfoUpdates, 1);
  EXPECT_EQ(host.saves, 1);
  EXPECT_EQ(host.mainMenuShown, 1);
}

// No shop member here: each test builds its own, and so decides which data is in place before the
// shop is constructed.
class SceneShopTest : public ::testing::Test {
 protected:
  static constexpr int kCell = 2;  // "Scenes_21": level 10, free
  const SceneData& scene = *SceneShop::SceneOf(kCell);
  const std::string id = SceneShop::SceneIdOf(kCell);

  ScopedGameConfig config;
  FakeShopHost host;
};

// Cell n stands for SceneIds[n - 1], so cell 2 is the second scene. Cell 0 and the index one past
// the end have no scene and give null, which callers must check before dereferencing.
TEST_F(SceneShopTest, CellsFollowTheSceneIdsWithTheRandomCellFirst) {
  EXPECT_EQ(SceneShop::CellCount(), static_cast<int>(GameConfig::SceneIds.size()) + 1);
  EXPECT_EQ(SceneShop::SceneOf(0), nullptr);
  EXPECT_EQ(SceneShop::SceneIdOf(0), "");
  EXPECT_EQ(SceneShop::SceneIdOf(1), "Scenes_20");
  EXPECT_EQ(SceneShop::SceneOf(SceneShop::CellCount()), nullptr);
  EXPECT_EQ(id, "Scenes_21");
  EXPECT_EQ(scene.Id, id);
}

TEST_F(SceneShopTest, SelectionWhenTheScreenIsBuilt) {
  // Random mode wins over the scene name. With it off, the name is looked up among the cells, and
  // a name that has none falls back to cell 0 as well.
  host.data.IsRandomScene = true;
  EXPECT_EQ(SceneShop::SelectionFor(host.data), 0);
  host.data.IsRandomScene = false;
  host.data.CurrentSceneName = "Scenes_20";
  EXPECT_EQ(SceneShop::SelectionFor(host.data), 1);
  host.data.CurrentSceneName = "Scenes_10";  // a scene without a cell
  EXPECT_EQ(SceneShop::SelectionFor(host.data), 0);
}

TEST_F(SceneShopTest, SelectTable) {
  struct Case {
    const char* name;
    bool randomBefore;
    int cell;
    bool chosen, randomAfter;
    const char* sceneAfter;
  };
  const Case cases[] = {
      {"random cell turns random mode on", false, 0, true, true, "Scenes_20"},
      {"owned scene turns it off and shows", true, 1, true, false, "Scenes_20"},
      {"locked scene keeps random mode", true, kCell, false, true, "Scenes_20"},
      {"locked scene keeps the chosen one", false, kCell, false, false, "Scenes_20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host = FakeShopHost{};
    host.data.IsRandomScene = c.randomBefore;
    SceneShop shop(host);
    // The starting selection depends on randomBefore, so it is recorded here to show that a
    // refused select leaves it alone.
    const int before = shop.selectedIndex();
    EXPECT_EQ(shop.Select(c.cell), c.chosen);
    EXPECT_EQ(host.data.IsRandomScene, c.randomAfter);
    EXPECT_EQ(host.data.CurrentSceneName, c.sceneAfter);
    EXPECT_EQ(shop.selectedIndex(), c.chosen ? c.cell : before);
    // Only a real scene is loaded at once; turning random mode on keeps the current background.
    EXPECT_EQ(host.sceneLoads, c.chosen && c.cell != 0 ? 1 : 0);
  }
}

// A free scene takes the same route as a paid one, with the interstitial, the event and the save,
// and a balance of 0 is enough.
TEST_F(SceneShopTest, SceneIsTakenAtItsLevelWithNoDiamonds) {
  SceneShop shop(host);
  host.data.currentLevel = scene.UnlockLevel;
  host.data.Diamond = 0;
  int bought = 0;
  // The host is not holding interstitials, so the completion runs inside Tap: the outcome still
  // says started, yet the callback has already been counted when Tap returns.
  EXPECT_EQ(shop.Tap(kCell, [&] { ++bought; }), ShopTapOutcome::PurchaseStarted);
  EXPECT_EQ(bought, 1);
  EXPECT_EQ(Count(host.data.UnlockedSceneIds, id), 1);
  EXPECT_EQ(Count(host.data.RedDotSceneIds, id), 1);
  EXPECT_EQ(host.data.Diamond, 0);
  EXPECT_FALSE(host.data.IsRandomScene);
  EXPECT_EQ(host.data.CurrentSceneName, id);
  EXPECT_EQ(shop.selectedIndex(), kCell);
  EXPECT_EQ(host.sceneLoads, 1);
  EXPECT_EQ(host.saves, 1);
  EXPECT_EQ(host.EventCount("BuyScene"), 1);
  EXPECT_EQ(host.interstitialTags, std::vector<std::string>{"VideoBuyScene"});
  EXPECT_EQ(shop.ProgressText(false), "2/9");

  // Owned now: a tap chooses it without a second purchase.
  EXPECT_EQ(shop.Tap(kCell, [&] { ++bought; }), ShopTapOutcome::Selected);
  EXPECT_EQ(bought, 1);
  EXPECT_EQ(Count(host.data.UnlockedSceneIds, id), 1);
}

// One level short, the refusal comes before any side effect: random mode stays on, nothing is
// unlocked and no interstitial is requested.
TEST_F(SceneShopTest, TapBelowTheLevelShakesAndKeepsRandomMode) {
  SceneShop shop(host);
  host.data.currentLevel = scene.UnlockLevel - 1;
  host.data.IsRandomScene = true;
  EXPECT_EQ(shop.Tap(kCell, nullptr), ShopTapOutcome::Shake);
  EXPECT_TRUE(host.data.IsRandomScene);
  EXPECT_EQ(shop.selectedIndex(), 0);
  EXPECT_EQ(Count(host.data.UnlockedSceneIds, id), 0);
  EXPECT_TRUE(host.interstitialTags.empty());
}

TEST_F(SceneShopTest, OnePendingTakeAtATime) {
  SceneShop shop(host);
  host.data.currentLevel = scene.UnlockLevel;
  host.holdInterstitials = true;
  EXPECT_EQ(shop.Tap(kCell, nullptr), ShopTapOutcome::PurchaseStarted);
  EXPECT_EQ(shop.Tap(kCell, nullptr), ShopTapOutcome::Ignored);
  host.EndInterstitial();
  EXPECT_EQ(Count(host.data.UnlockedSceneIds, id), 1);
  shop.Close();
  // One load comes from taking the scene when the interstitial ends, the other from closing the
  // shop.
  EXPECT_EQ(host.sceneLoads, 2);
  EXPECT_EQ(host.mainMenuShown, 1);
}

}  // namespace
}  // namespace qx::test
