// Collections, their rewards and the collection reward popup, with a fixture catalogue of level objects
// (the configured one is empty).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/ObjectTree.h"
#include "engine/assets/Resources.h"
#include "game/core/GameConfig.h"
#include "game/ui/UnlockRules.h"
#include "game/ui/rewards/CollectionRules.h"
#include "game/ui/rewards/CollectionUI.h"
#include "game/ui/rewards/RewardButton.h"
#include "game/ui/rewards/RewardMenu.h"
#include "tests/game/ui/rewards/RewardSceneFixture.h"

namespace qx::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Items are level objects, counted under their instance names as the level manager clears them.
CollectionData Towers() {
  // Rewards are given as count, type, id and quantity. They fall due at 2, 3 and 9 items, so the
  // last one needs the whole collection.
  return {"Towers",
          {"Level_000", "Level_001", "Level_002", "Level_003", "Level_004", "Level_005", "Level_006",
           "Level_007", "Level_008"},
          {{2, RewardType::Diamond, "", 100},
           {3, RewardType::Cannon, "Cannon_05", 1},
           {9, RewardType::Diamond, "", 500}}};
}

// Each name adds one clear under its instance name; a name given twice counts twice but is still
// one item.
void Clear(PlayerData& data, std::initializer_list<const char*> levelObjects) {
  for (const char* name : levelObjects) ++data.PrefabBreakTimesDic[std::string(name) + "(Clone)"];
}

TEST(CollectionRulesTest, ARewardNeedsItsCountOfCollectedItems) {
  const RewardData needsThree{3, RewardType::Diamond, "", 10};
  EXPECT_EQ(StateOf(false, 2, needsThree), RewardState::Locked);
  EXPECT_EQ(StateOf(false, 3, needsThree), RewardState::CanGet);
  // Having been rewarded wins over the count, so 9 of 3 is Rewarded and not CanGet.
  EXPECT_EQ(StateOf(true, 9, needsThree), RewardState::Rewarded);
}

TEST(CollectionRulesTest, ACollectedItemIsNewOnlyAtTheFirstCardBuilt) {
  PlayerData data;
  Clear(data, {"Level_001", "Level_004"});
  // Building a card also marks its collected items as seen in the player data, which is why the
  // second card from the same data shows nothing new.
  const auto first = BuildCard(data, Towers());
  EXPECT_EQ(first.collectedCount, 2);
  EXPECT_TRUE(first.items[1].collected && first.items[1].isNew);
  EXPECT_FALSE(first.items[0].collected || first.items[0].isNew);
  // Asked with contains before the lookup below, since operator[] would create the entry itself.
  // The card adds an empty record even when no reward has been claimed.
  EXPECT_TRUE(data.CollectionRewardedIndexsDic.contains("Towers"));
  EXPECT_THAT(data.CollectionRewardedIndexsDic["Towers"], IsEmpty());
  const auto second = BuildCard(data, Towers());
  EXPECT_TRUE(second.items[1].collected);
  EXPECT_FALSE(second.items[1].isNew);
}

TEST(CollectionRulesTest, NineCellsTakeTheCornersAtZeroTwoSixAndEight) {
  std::vector<CellBackground> cells;
  for (int i = 0; i < 9; ++i) cells.push_back(CellBackgroundAt(i));
  using C = CellBackground;
  // The cells fill a grid of three by three, row by row: 0 and 2 end the first row, 6 and 8 the
  // last.
  EXPECT_EQ(cells, (std::vector<C>{C::LeftTop, C::Normal, C::RightTop, C::Normal, C::Normal, C::Normal,
                                   C::LeftBottom, C::Normal, C::RightBottom}));
}

TEST(CollectionRulesTest, AClaimGrantsOnceAndOnlyACannonTheShopSells) {
  PlayerData data;
  // The third argument is the reward's position in its collection, and it is what gets recorded.
  // The same position is refused the second time, whatever the reward.
  const auto grant = ClaimReward(data, "Towers", 1, {3, RewardType::Cannon, "Cannon_05", 1});
  EXPECT_TRUE(grant.granted);
  EXPECT_FALSE(ClaimReward(data, "Towers", 1, {3, RewardType::Cannon, "Cannon_05", 1}).granted);
  EXPECT_EQ(std::count(data.UnlockedAvatarIds.begin(), data.UnlockedAvatarIds.end(), "Cannon_05"), 1);
  // A cannon the shop does not know still counts as granted and its position 2 is recorded, but no
  // id is added to the owned list.
  EXPECT_TRUE(ClaimReward(data, "Towers", 2, {3, RewardType::Cannon, "Cannon_99", 1}).granted);
  EXPECT_THAT(data.UnlockedAvatarIds, Not(Contains("Cannon_99")));
  EXPECT_THAT(data.CollectionRewardedIndexsDic["Towers"], ElementsAre(1, 2));
}

class CollectionScreenTest : public RewardSceneFixture {
 protected:
  // A failed load is reported with the loader's own message and gives null, so the test goes on
  // with an empty prefab.
  std::shared_ptr<Template> Load(const char* path) {
    auto loaded = Resources::Load<Template>(path);
    EXPECT_TRUE(loaded) << loaded.error();
    return loaded ? loaded.value() : nullptr;
  }

  // Builds the screen on a hidden panel and opens it only once its fields are set. The catalogue
  // is passed by pointer, so the caller's vector must outlive the screen; null stands for the
  // configured collections.
  CollectionUI* BuildScreen(const std::vector<CollectionData>* catalogue) {
    Object& panel = Make("CollectionPanel");
    panel.SetActive(false);
    content = &Make("Content", &panel);
    auto* screen = panel.AddComponent<CollectionUI>();
    screen->MainContent = content;
    screen->CollectionBoxPrefab = Load("UIPrefab/CollectionBox");
    screen->CollectionContinuePrefab = Load("UIPrefab/CollectionContinue");
    screen->catalogue = catalogue;
    screen->Open();
    StepFrames(2);
    return screen;
  }

  std::vector<RewardButton*> Buttons() const { return content->GetComponentsInChildren<RewardButton>(true); }

  Object* content = nullptr;
};

TEST_F(CollectionScreenTest, TheConfiguredCatalogueShowsOnlyTheClosingCard) {
  // The single child expected below only holds while no collection is configured, so that is
  // checked first.
  ASSERT_TRUE(GameConfig::Collections.empty());
  BuildScreen(nullptr);
  ASSERT_EQ(content->transform().childCount(), 1);
  const Text* text = content->GetComponentInChildren<Text>(true);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "TO BE CONTINUED");
}

TEST_F(CollectionScreenTest, CardsShowTheirItemsAndRewardsByTheCollectedCount) {
  const std::vector<CollectionData> catalogue{Towers()};
  Clear(ui(), {"Level_000", "Level_003"});
  BuildScreen(&catalogue);
  // One card for Towers and the closing card after it.
  EXPECT_EQ(content->transform().childCount(), 2);
  EXPECT_EQ(content->GetComponentsInChildren<CollectionItem>(true).size(), 9u);
  const auto buttons = Buttons();
  ASSERT_EQ(buttons.size(), 3u);
  // Two items are collected: the first reward needs 2 and can be taken, the second needs 3 and
  // shows 2 of 3.
  EXPECT_EQ(buttons[0]->rewardState(), RewardState::CanGet);
  EXPECT_EQ(buttons[1]->rewardState(), RewardState::Locked);
  EXPECT_EQ(buttons[1]->TextCurrent->text, "2");
  EXPECT_EQ(buttons[1]->TextTarget->text, "3");
  // Opening the screen marks the collected items as seen, under their names without "(Clone)".
  EXPECT_THAT(ui().RedDotCollectionIds, ElementsAre("Level_000", "Level_003"));
}

TEST_F(CollectionScreenTest, PressingARewardGrantsItOnceInOrder) {
  const std::vector<CollectionData> catalogue{Towers()};
  Clear(ui(), {"Level_000", "Level_003"});
  BuildScreen(&catalogue);
  // Created after the screen is built, so it holds only what the presses cause.
  RewardEventLog log;
  const auto buttons = Buttons();
  buttons[1]->OnClick();  // locked: the card shakes, nothing is granted
  EXPECT_THAT(log.events, ElementsAre("shake"));
  log.events.clear();
  buttons[0]->OnClick();
  // A second press straight after the first must add no events: the list below has one grant, and
  // in this order.
  buttons[0]->OnClick();
  EXPECT_THAT(log.events, ElementsAre("spawn", "diamonds:100", "popup:100"));
  EXPECT_EQ(buttons[0]->rewardState(), RewardState::Rewarded);
  // The position 0 is recorded, not the 2 items that the reward needs.
  EXPECT_THAT(ui().CollectionRewardedIndexsDic["Towers"], ElementsAre(0));
}

class RewardMenuTest : public RewardSceneFixture {
 protected:
  void SetUp() override {
    // Runs first because Make and ui() belong to the base fixture.
    RewardSceneFixture::SetUp();
    Object& holder = Make("RewardMenu");
    popup = &Make("CollectionRewardPanel", &holder);
    spin = &Make("ButtonSpinWheel", popup);
    equip = &Make("ButtonEquipCannon", popup);
    win = &Make("WinPanel");
    win->SetActive(false);
    ui().WinPanel = win;
    menu = holder.AddComponent<RewardMenu>();
    menu->CollectionRewardPanel = popup;
    menu->ButtonSpinWheel = spin;
    menu->ButtonEquipCannon = equip;
    // The first frame comes after all fields are wired; the tests then expect the popup to be
    // closed until an event opens it.
    StepFrames(1);
  }

  RewardMenu* menu = nullptr;
  Object* popup = nullptr;
  Object* spin = nullptr;
  Object* equip = nullptr;
  Object* win = nullptr;
};

TEST_F(RewardMenuTest, ADiamondRewardOffersTheWheelUnlessAdvertsAreOff) {
  EXPECT_FALSE(popup->activeSelf());
  EventMessenger::Broadcast<RewardData>(GameConst::EventShowCollectionReward,
                                        RewardData{2, RewardType::Diamond, "", 100});
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_TRUE(spin->activeSelf());
  EXPECT_FALSE(equip->activeSelf());
  // Changed while the popup is open, so the next event has to set the buttons afresh and not keep
  // the spin button from the first one.
  GameConfig::NoAdsMode = true;
  EventMessenger::Broadcast<RewardData>(GameConst::EventShowCollectionReward,
                                        RewardData{2, RewardType::Diamond, "", 100});
  EXPECT_FALSE(spin->activeSelf());
  EventMessenger::Broadcast<RewardData>(GameConst::EventShowCollectionReward,
                                        RewardData{3, RewardType::Cannon, "Cannon_05", 1});
  // A cannon reward swaps the buttons: equip appears in place of the wheel.
  EXPECT_TRUE(equip->activeSelf());
  EXPECT_FALSE(spin->activeSelf());
}

TEST_F(RewardMenuTest, ClosingBringsTheWinPanelBackOnlyAfterALevelUp) {
  EventMessenger::Broadcast<RewardData>(GameConst::EventShowCollectionReward,
                                        RewardData{2, RewardType::Diamond, "", 100});
  // Outside LevelUp even an argument of false leaves the win panel closed.
  ui().state = GameState::Playing;
  menu->OnClickCloseRewardPanel(false);
  EXPECT_FALSE(win->activeSelf());
  ui().state = GameState::LevelUp;
  // In LevelUp the argument decides: true keeps the win panel away, false brings it back. Closing
  // needs no new reward event in between.
  menu->OnClickCloseRewardPanel(true);
  EXPECT_FALSE(win->activeSelf());
  menu->OnClickCloseRewardPanel(false);
  EXPECT_TRUE(win->activeSelf());
  EXPECT_FALSE(popup->activeSelf());
}

TEST_F(RewardMenuTest, EquipMakesOnlyAShopCannonCurrent) {
  EventMessenger::Broadcast<RewardData>(GameConst::EventShowCollectionReward,
                                        RewardData{3, RewardType::Cannon, "Cannon_99", 1});
  // The menu equips the cannon of the last reward shown. An id the shop does not sell leaves the
  // default cannon in place.
  menu->OnClickEquip();
  EXPECT_EQ(ui().CurrentAvatarId, GameConfig::DefaultCannonId);
  EventMessenger::Broadcast<RewardData>(GameConst::EventShowCollectionReward,
                                        RewardData{3, RewardType::Cannon, "Cannon_05", 1});
  menu->OnClickEquip();
  EXPECT_EQ(ui().CurrentAvatarId, "Cannon_05");
  EXPECT_FALSE(popup->activeSelf());
}

}  // namespace
}  // namespace qx::test
