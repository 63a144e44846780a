/*
 * Checks the rules that decide which red dots light, which unlocks are news after a level and
 * which cannons are offered for sale. Every test starts from NewPlayer, and most pass the view of
 * a SmallCatalogue so that the rows and their levels are fixed. ComputeRedDots answers from the
 * player's level, clear counts and seen lists. TakeNewUnlocks and TakeNewAvatarOffers also write
 * what they report into the player data, so the same call made twice gives nothing the second
 * time.
 */
#include "game/ui/UnlockRules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "game/core/GameConfig.h"

#include <string>
#include <vector>

namespace qx::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A small catalogue: one free and two for-sale rows of each kind, a scene row the shop does not list
// (as "Scenes_10"), and one collection of two items.
struct SmallCatalogue {
  // C1 sets only its Id and leaves type, level and price at their defaults. C2 opens at level 3
  // for 100 diamonds, C3 at level 6 for 500.
  std::vector<CannonData> cannons{{.Id = "C1"},
                                  {.Id = "C2", .UnlockType = UnlockType::LevelAndDiamond, .UnlockLevel = 3, .Price = 100},
                                  {.Id = "C3", .UnlockType = UnlockType::LevelAndDiamond, .UnlockLevel = 6, .Price = 500}};
  std::vector<SceneData> scenes{{.Id = "S1"},
                                {.Id = "S2", .UnlockType = UnlockType::LevelAndDiamond, .UnlockLevel = 4},
                                {.Id = "S9", .UnlockType = UnlockType::LevelAndDiamond, .UnlockLevel = 2}};
  // S9 has a row in scenes but is missing here, so a rule that reads the rows without this list
  // would report it from level 2 on.
  std::vector<std::string> shopSceneIds{"S1", "S2"};
  std::vector<SuperFireData> superFires{{.Id = "F1"},
                                        {.Id = "F2", .UnlockType = UnlockType::LevelAndDiamond, .UnlockLevel = 5}};
  // Items are named without "(Clone)", while the clear counts are keyed with it.
  std::vector<CollectionData> collections{{.Id = "K", .ItemIds = {"Level_007", "Level_009"}}};

  // The view holds addresses of this object's vectors, so the SmallCatalogue must outlive every
  // use of it. The order of the pointers must match the fields of UnlockCatalogue.
  UnlockCatalogue view() const { return {&cannons, &scenes, &shopSceneIds, &superFires, &collections}; }
};

// The free rows are already seen, announced and offered, so whatever a rule reports comes from
// what the test itself changes.
PlayerData NewPlayer(int level) {
  PlayerData data;
  data.currentLevel = level;
  data.UnlockedAvatarIds = {"C1"};
  data.RedDotAvatarIds = {"C1"};
  data.RedDotSceneIds = {"S1"};
  data.RedDotSuperFireIds = {"F1"};
  data.NewUnlockIds = {"C1", "S1", "F1"};
  data.NewUnlockAvatarIds = {"C1"};
  return data;
}

// seenCannons are added to the C1 that NewPlayer has already seen; clears replaces the whole table
// of clear counts.
struct DotCase {
  const char* name;
  int level;
  std::vector<std::string> seenCannons;
  std::map<std::string, int> clears;
  RedDots dots;
};

class RedDotRule : public ::testing::TestWithParam<DotCase> {};

TEST_P(RedDotRule, LightsWhatTheLevelReachedAndThePlayerHasNotSeen) {
  const SmallCatalogue catalogue;
  PlayerData data = NewPlayer(GetParam().level);
  for (const auto& id : GetParam().seenCannons) data.RedDotAvatarIds.push_back(id);
  data.PrefabBreakTimesDic = GetParam().clears;
  const RedDots dots = ComputeRedDots(data, catalogue.view());
  EXPECT_EQ(dots, GetParam().dots);
  // any() must follow the four flags, so a kind added to RedDots has to be added here too.
  EXPECT_EQ(dots.any(), dots.shop || dots.scene || dots.superFire || dots.collection);
}

// In EverythingReached C2 is seen, but level 6 also reaches C3 (6), S2 (4) and F2 (5), so three
// dots light. ZeroClearsIsNotCollected has a count of 0 under the right key and a count of 3 under
// a key without "(Clone)"; neither collects an item.
INSTANTIATE_TEST_SUITE_P(
    Cases, RedDotRule,
    ::testing::Values(
        DotCase{"FirstLevelNothing", 1, {}, {}, {}},
        // S9 is reached at level 2 but the shop does not list it: no dot that can never be cleared.
        DotCase{"UnlistedSceneLightsNothing", 2, {}, {}, {}},
        DotCase{"CannonReached", 3, {}, {}, {.shop = true}},
        DotCase{"CannonSeen", 3, {"C2"}, {}, {}},
        DotCase{"EverythingReached", 6, {"C2"}, {}, {.shop = true, .scene = true, .superFire = true}},
        DotCase{"ClearedCollectionItem", 1, {}, {{"Level_007(Clone)", 1}}, {.collection = true}},
        DotCase{"ZeroClearsIsNotCollected", 1, {}, {{"Level_007(Clone)", 0}, {"Level_009", 3}}, {}}),
    [](const ::testing::TestParamInfo<DotCase>& dot) { return std::string(dot.param.name); });

TEST(RedDotRule, ASeenCollectionItemIsDark) {
  const SmallCatalogue catalogue;
  PlayerData data = NewPlayer(1);
  data.PrefabBreakTimesDic["Level_009(Clone)"] = 2;
  // The seen list uses the plain item name although the count above is kept under the instance
  // name.
  data.RedDotCollectionIds = {"Level_009"};
  EXPECT_FALSE(ComputeRedDots(data, catalogue.view()).collection);
}

TEST(NewUnlockTip, TheLastFindDecidesThePictureAndEachIsAnnouncedOnce) {
  const SmallCatalogue catalogue;
  PlayerData data = NewPlayer(5);
  // Collection item, scene S2, cannon C2, super fire F2; the unlisted S9 and the far C3 are not news.
  EXPECT_EQ(TakeNewUnlocks(data, "Level_009(Clone)", catalogue.view()), "F2");
  // New ids are appended in the order in which they are found, and the last one, F2, is the one
  // returned. With all four recorded, the repeat below finds nothing and the size stays at 3 + 4 =
  // 7.
  EXPECT_THAT(data.NewUnlockIds, ElementsAre("C1", "S1", "F1", "Level_009", "S2", "C2", "F2"));
  EXPECT_EQ(TakeNewUnlocks(data, "Level_009(Clone)", catalogue.view()), std::nullopt);
  EXPECT_EQ(data.NewUnlockIds.size(), 7u);
}

TEST(NewUnlockTip, OwnedCannonsAreRecordedWithoutBeingAnnounced) {
  const SmallCatalogue catalogue;
  PlayerData data = NewPlayer(1);
  data.UnlockedAvatarIds.push_back("C3");
  EXPECT_EQ(TakeNewUnlocks(data, "Level_000(Clone)", catalogue.view()), std::nullopt);
  // C3 is recorded through ownership at level 1, although its level is 6. Level_000 belongs to no
  // collection here, so it adds nothing.
  EXPECT_THAT(data.NewUnlockIds, ElementsAre("C1", "S1", "F1", "C3"));
  data.currentLevel = 6;
  EXPECT_EQ(TakeNewUnlocks(data, "Level_000(Clone)", catalogue.view()), "F2");
  // Level 6 now reaches C3 as well, but it is on record already and must not be entered again.
  EXPECT_EQ(std::count(data.NewUnlockIds.begin(), data.NewUnlockIds.end(), "C3"), 1);
}

TEST(NewAvatarOffer, ACannonIsOfferedOnceWhenBothItsLevelAndItsPriceAreMet) {
  const SmallCatalogue catalogue;
  PlayerData data = NewPlayer(2);
  data.Diamond = 1000;
  // With 1000 diamonds only the level can hold C2 back. A refusal is not recorded, or C2 could not
  // be offered further down.
  EXPECT_THAT(TakeNewAvatarOffers(data, catalogue.view()), IsEmpty()) << "level not reached";
  data.currentLevel = 3;
  data.Diamond = 99;
  EXPECT_THAT(TakeNewAvatarOffers(data, catalogue.view()), IsEmpty()) << "price not met";
  // Exactly the price is enough: 99 fails and 100 passes.
  data.Diamond = 100;
  EXPECT_THAT(TakeNewAvatarOffers(data, catalogue.view()), ElementsAre("C2"));
  EXPECT_THAT(TakeNewAvatarOffers(data, catalogue.view()), IsEmpty()) << "offered once";
  data.currentLevel = 6;
  data.Diamond = 600;
  EXPECT_THAT(TakeNewAvatarOffers(data, catalogue.view()), ElementsAre("C3"));
  EXPECT_THAT(data.NewUnlockAvatarIds, ElementsAre("C1", "C2", "C3"));
}

TEST(NewAvatarOffer, OwnedCannonsAreNeverOffered) {
  const SmallCatalogue catalogue;
  PlayerData data = NewPlayer(9);
  // Level and diamonds would allow both C2 and C3, which leaves ownership as the only reason for
  // an empty list.
  data.Diamond = 1000;
  data.UnlockedAvatarIds = {"C1", "C2", "C3"};
  EXPECT_THAT(TakeNewAvatarOffers(data, catalogue.view()), IsEmpty());
}

TEST(UnlockCatalogueTest, TheGameRowsLeaveOutTheSceneTheShopDoesNotList) {
  PlayerData data;
  data.currentLevel = 1000;
  // Every scene the shop lists counts as seen and level 1000 is meant to reach every row, so only
  // a scene row outside that list could still light the dot. Without a catalogue argument the rule
  // reads the game's own rows.
  data.RedDotSceneIds = GameConfig::SceneIds;
  EXPECT_FALSE(ComputeRedDots(data).scene) << "Scenes_10 would keep the dot lit for ever";
}

}  // namespace
}  // namespace qx::test
