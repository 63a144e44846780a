// The shops in the shipped battle scene, played through the pointer: the menu's buttons open them, the
// cannon carousel is dragged, a cannon is bought and equipped, a skill and a scene are chosen.

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfig.h"
#include "game/core/GameConst.h"
#include "game/core/GameUtils.h"
#include "game/shop/AvatarPlatformItem.h"
#include "game/shop/CannonShop.h"
#include "game/shop/CannonUI.h"
#include "game/shop/SceneUI.h"
#include "game/shop/SuperUI.h"
#include "game/ui/BattleHUD.h"
#include "support/ScopedGameConfig.h"
#include "tests/game/ui/StoredBattleFixture.h"

namespace qx::test {
namespace {

// Drives the real shop panels with pointer input and checks that their results reach the rest of
// the battle: the cannon, the HUD and the stored data. Each test taps a menu button, steps frames
// until the panel is ready, then taps or drags at positions read from the scene. Level, diamonds
// and owned ids are set directly on the controller first. Where persistence matters, Restart
// follows and the same values are read again.
class ShopsSceneTest : public StoredBattleFixture {
 protected:
  // Find sees only active objects; the shops start hidden.
  Object& Panel(const char* name) {
    Object* canvas = scene().Find("ButtonCanvas");
    Transform* panel = canvas ? GameUtils::FindChildRecursive(canvas->transform(), name) : nullptr;
    EXPECT_NE(panel, nullptr) << name;
    return panel->object();
  }

  // Presses at one point, moves in equal steps with one frame each, and releases at the other: 200
  // units over 8 frames is 25 a frame. The press gets a frame of its own before the first move, so
  // that down and movement are not fed into the same frame.
  void Drag(glm::vec2 from, glm::vec2 to, int frames = 8) {
    InputSystem* input = InputSystem::Current();
    input->Feed({PointerAction::Move, from});
    input->Feed({PointerAction::Down, from});
    StepFrames(1);
    for (int i = 1; i <= frames; ++i) {
      // The cast matters: in integers i / frames would be 0 until the last step, and the whole
      // distance would be covered in one jump.
      input->Feed({PointerAction::Move, from + (to - from) * (static_cast<float>(i) / frames)});
      StepFrames(1);
    }
    input->Feed({PointerAction::Up, to});
    // Time for the carousel to come to rest after the release, since the callers read the selected
    // index right away.
    StepFrames(20);
  }
};

// activeSelf reads the panel's own flag, so a hidden parent could not make this pass.
TEST_F(ShopsSceneTest, ShopsStartHidden) {
  EXPECT_FALSE(Panel("ShopPanel").activeSelf());
  EXPECT_FALSE(Panel("SuperFirePanel").activeSelf());
  EXPECT_FALSE(Panel("ScenePanel").activeSelf());
}

TEST_F(ShopsSceneTest, DragToACannonBuyItAndItIsTheBattlesCannon) {
  ScopedGameConfig config;
  GameConfig::InterstitialEnabled = false;  // the purchase completes at once
  // Enough for the second cannon's level and price; the price itself is read from the catalogue
  // further down.
  ui().currentLevel = 5;
  ui().Diamond = 2000;
  Tap(CentreOf("ButtonCanvas/MenuPanel/ShopButtons/BtnShop"));
  StepFrames(15);  // the carousel's first glide
  Object& panel = Panel("ShopPanel");
  ASSERT_TRUE(panel.activeSelf());
  auto* shop = panel.GetComponent<CannonUI>();
  ASSERT_NE(shop, nullptr);
  Transform* content = scene().Find("ButtonCanvas/ShopPanel/Carousel/ScrollView/Content")
                           ? &scene().Find("ButtonCanvas/ShopPanel/Carousel/ScrollView/Content")->transform()
                           : nullptr;
  ASSERT_NE(content, nullptr);
  // One item per catalogue row, so that the item's index can serve as the shop's index.
  ASSERT_EQ(content->children().size(), CannonShop::ItemRows().size());
  for (Transform* item : content->children()) {
    auto* platform = item->object().GetComponent<AvatarPlatformItem>();
    ASSERT_NE(platform, nullptr);
    ASSERT_NE(platform->avatarModel.Get(), nullptr);
    // The models are 3D objects shown inside the UI, so each has to be on the UI layer.
    EXPECT_EQ(platform->avatarModel.Get()->layer(), GameUtils::UILayer());
  }
  EXPECT_EQ(shop->selectedIndex(), 0);

  const glm::vec2 centre = CentreOf("ButtonCanvas/ShopPanel/Spotlight");
  // Dragging left brings the next cannon to the centre and dragging right the previous one. Going
  // 0, 1, 0, 1 covers both directions and ends on the cannon to buy.
  Drag(centre, centre - glm::vec2(200, 0));
  ASSERT_EQ(shop->selectedIndex(), 1);
  const CannonData& bought = *CannonShop::CannonOf(1);
  Drag(centre, centre + glm::vec2(200, 0));
  EXPECT_EQ(shop->selectedIndex(), 0);
  Drag(centre, centre - glm::vec2(200, 0));
  ASSERT_EQ(shop->selectedIndex(), 1);

  // With interstitials off, this one tap pays, equips and closes the panel, so the balance can be
  // checked at once.
  Tap(CentreOf("ButtonCanvas/ShopPanel/BtnPrice"));
  EXPECT_EQ(ui().Diamond, 2000 - bought.Price);
  EXPECT_EQ(ui().CurrentAvatarId, bought.Id);
  EXPECT_FALSE(panel.activeSelf());
  // The cannon swaps its model over several frames. The frame limit makes a change that never ends
  // fail the checks below instead of hanging the test.
  for (int frame = 0; frame < kModelChangeFrames && cannon().isChangingAvatar; ++frame) StepFrames(1);
  ASSERT_TRUE(cannon().cannonData);
  EXPECT_EQ(cannon().cannonData->Id, bought.Id);

  // The purchase must have been saved, not just held in memory. The count of 1 also shows that
  // loading does not add the id again.
  Restart();
  EXPECT_EQ(ui().Diamond, 2000 - bought.Price);
  EXPECT_EQ(ui().CurrentAvatarId, bought.Id);
  EXPECT_EQ(std::count(ui().UnlockedAvatarIds.begin(), ui().UnlockedAvatarIds.end(), bought.Id), 1);
}

// Nothing is granted here, so the player has 0 diamonds. The drag still selects the locked cannon,
// as browsing is free, but the price tap must leave both balance and equipped cannon untouched.
TEST_F(ShopsSceneTest, LockedPriceTapShakesThePanel) {
  Tap(CentreOf("ButtonCanvas/MenuPanel/ShopButtons/BtnShop"));
  StepFrames(15);  // the carousel's first glide
  const glm::vec2 centre = CentreOf("ButtonCanvas/ShopPanel/Spotlight");
  Drag(centre, centre - glm::vec2(200, 0));
  auto* shop = Panel("ShopPanel").GetComponent<CannonUI>();
  ASSERT_EQ(shop->selectedIndex(), 1);
  Tap(CentreOf("ButtonCanvas/ShopPanel/BtnPrice"));
  EXPECT_TRUE(shop->isShaking());
  EXPECT_EQ(ui().Diamond, 0);
  EXPECT_EQ(ui().CurrentAvatarId, GameConfig::DefaultCannonId);
}

TEST_F(ShopsSceneTest, SuperFireAndSceneShopsChooseWhatIsOwned) {
  // Owned without a purchase, so the tap below tests choosing alone.
  ui().UnlockedSuperFireIds.push_back("SF_02");
  Tap(CentreOf("ButtonCanvas/MenuPanel/ShopButtons/BtnSuperFire"));
  StepFrames(3);
  Object& skills = Panel("SuperFirePanel");
  ASSERT_TRUE(skills.activeSelf());
  Object* content = scene().Find("ButtonCanvas/SuperFirePanel/ScrollView/Content");
  ASSERT_NE(content, nullptr);
  ASSERT_EQ(content->transform().children().size(), GameConfig::SuperFireIds.size());
  // Cells stand in the order of SuperFireIds, so child 1 is "SF_02". A cell's position serves
  // directly as the pointer position.
  Tap(glm::vec2(content->transform().children()[1]->position()));
  EXPECT_EQ(ui().CurrentSuperFireId, "SF_02");
  Tap(glm::vec2(content->transform().children()[2]->position()));  // not owned, out of reach
  EXPECT_TRUE(skills.GetComponent<SuperUI>()->isShaking());
  EXPECT_EQ(ui().CurrentSuperFireId, "SF_02");
  Tap(CentreOf("ButtonCanvas/SuperFirePanel/BtnClose"));
  EXPECT_FALSE(skills.activeSelf());

  // Switched on first, so that choosing a scene has something to turn off.
  ui().IsRandomScene = true;
  Tap(CentreOf("ButtonCanvas/MenuPanel/ShopButtons/BtnScene"));
  StepFrames(3);
  Object* cells = scene().Find("ButtonCanvas/ScenePanel/ScrollView/Content");
  ASSERT_NE(cells, nullptr);
  ASSERT_EQ(cells->transform().children().size(), GameConfig::SceneIds.size() + 1);
  // Child 0 is the random cell, so child 1 is SceneIds[0].
  Tap(glm::vec2(cells->transform().children()[1]->position()));
  EXPECT_FALSE(ui().IsRandomScene);
  EXPECT_EQ(ui().CurrentSceneName, GameConfig::SceneIds[0]);
  Tap(glm::vec2(cells->transform().children()[0]->position()));
  EXPECT_TRUE(ui().IsRandomScene);
  Tap(CentreOf("ButtonCanvas/ScenePanel/BtnClose"));

  Restart();
  // The last scene tap was the random cell, so random mode, not the scene chosen before it, is
  // what has to survive the restart.
  EXPECT_EQ(ui().CurrentSuperFireId, "SF_02");
  EXPECT_TRUE(ui().IsRandomScene);
}

// The HUD's super-fire button shows the skill bought and equipped as soon as the shop closes, not only
// once the next battle starts.
TEST_F(ShopsSceneTest, ASuperFireBoughtInTheShopIsOnTheHudButtonWhenTheShopCloses) {
  // The same index is used for the skill table, the id list and the shop's cells, which relies on
  // all three sharing one order.
  constexpr int kBought = 2;
  const SuperFireData& skill = GameConfig::SuperFires[kBought];
  const std::string& id = GameConfig::SuperFireIds[kBought];
  GameConfig::TestMode = true;  // the purchase's interstitial ends at once
  // Raises the level only if it is too low. The diamonds equal the price exactly, so a completed
  // purchase leaves 0.
  ui().currentLevel = std::max(ui().currentLevel, skill.UnlockLevel);
  ui().Diamond = skill.Price;
  BattleHUD* hud = ui().hud();
  ASSERT_NE(hud, nullptr);
  // Fetched before the shop opens and compared after it closes: the existing image must change its
  // sprite.
  Image* icon = hud->ImgSuperFireIcon.Get();
  ASSERT_NE(icon, nullptr);
  const auto boughtIcon = Resources::Load<Sprite>(std::string(GameConst::PathUIAssetsDir) + id);
  ASSERT_TRUE(boughtIcon);
  // Without this the final comparison could pass even if the HUD was never refreshed.
  ASSERT_NE(icon->sprite, boughtIcon.value()) << "the HUD starts with another skill";

  Tap(CentreOf("ButtonCanvas/MenuPanel/ShopButtons/BtnSuperFire"));
  StepFrames(3);
  Object* content = scene().Find("ButtonCanvas/SuperFirePanel/ScrollView/Content");
  ASSERT_NE(content, nullptr);
  Tap(glm::vec2(content->transform().children()[kBought]->position()));
  StepFrames(3);
  ASSERT_EQ(ui().CurrentSuperFireId, id) << "bought and equipped";
  EXPECT_EQ(ui().Diamond, 0);
  Tap(CentreOf("ButtonCanvas/SuperFirePanel/BtnClose"));
  ASSERT_FALSE(Panel("SuperFirePanel").activeSelf());

  EXPECT_EQ(icon->sprite, boughtIcon.value());
  ASSERT_NE(hud->TextSuperFireName.Get(), nullptr);
  // A skill with no name is expected to show as empty text.
  EXPECT_EQ(hud->TextSuperFireName.Get()->text, skill.GetName().value_or(""));
}

}  // namespace
}  // namespace qx::test
