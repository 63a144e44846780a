// The reward screens of the shipped battle scene, opened as the game opens them and answered through the
// pointer, as a player would.

#include <gtest/gtest.h>

#include "game/core/GameConfig.h"
#include "game/ui/rewards/ChunkSlice.h"
#include "game/ui/rewards/ReviewPanel.h"
#include "game/ui/rewards/SpinWheel.h"
#include "game/ui/rewards/SpinWheelSimple.h"
#include "tests/game/ui/ShippedBattleFixture.h"
#include "tests/game/ui/rewards/RewardSceneFixture.h"

namespace qx::test {
namespace {

// Runs on the shipped battle scene instead of objects built by hand; from the reward fixture's
// header it takes only RewardEventLog and the messenger.
class ShippedRewardScreensTest : public ShippedBattleFixture {
 protected:
  // An object of the canvas by its path, hidden ones included.
  Object* Find(std::string_view path) {
    // Paths are written in full but searched below the canvas, so the prefix is cut off:
    // "ButtonCanvas/WinPanel" is looked up as "WinPanel". A path without the prefix, the bare
    // canvas name included, gives null.
    const std::string_view root = "ButtonCanvas/";
    Object* canvas = scene().Find("ButtonCanvas");
    if (!canvas || path.substr(0, root.size()) != root) return nullptr;
    Transform* found = canvas->transform().Find(path.substr(root.size()));
    return found ? &found->object() : nullptr;
  }
  // A missing object fails the test as well as returning false; otherwise a renamed path would
  // pass every check that something is hidden. The whole hierarchy counts, so an active object
  // under a hidden parent is not shown.
  bool Shown(const char* path) {
    Object* found = Find(path);
    EXPECT_NE(found, nullptr) << path;
    return found && found->activeInHierarchy();
  }
};

TEST_F(ShippedRewardScreensTest, EveryScreenStartsHidden) {
  for (const char* path :
       {"ButtonCanvas/SpinWheelPanel", "ButtonCanvas/PanelNewCannon/NewAvatar",
        "ButtonCanvas/PanelTrialSuperCannon", "ButtonCanvas/TrialCannonPanel", "ButtonCanvas/CollectionPanel",
        "ButtonCanvas/RewardMenu/CollectionRewardPanel", "ButtonCanvas/CommentPanel"}) {
    EXPECT_FALSE(Shown(path)) << path;
  }
}

TEST_F(ShippedRewardScreensTest, TheWheelSpinsPaysAndClosesOnNext) {
  // Set before Open, so the video pays at once and the wheel is already turning after one frame.
  GameConfig::TestMode = true;
  RewardEventLog log;
  int closed = 0;
  ASSERT_NE(SpinWheel::Instance(), nullptr);
  SpinWheel::Instance()->Open(
      100, [&] { ++closed; }, SpinWheelMode::LevelWin);
  StepFrames(1);
  ASSERT_TRUE(SpinWheel::Instance()->isSpinning());
  // Six seconds at 50 frames a second; the spin has to end within them before NEXT is tapped.
  StepFrames(6 * 50);
  EXPECT_FALSE(SpinWheel::Instance()->isSpinning());
  EXPECT_FALSE(log.events.empty()) << "every shipped slice pays";
  Tap(CentreOf("ButtonCanvas/SpinWheelPanel/BtnBack"));
  EXPECT_FALSE(Shown("ButtonCanvas/SpinWheelPanel"));
  // Exactly one call: the callback must be neither skipped nor run again.
  EXPECT_EQ(closed, 1);
}

// The win panel's road: its display wheel shows the level reward, its spin control opens the reward
// wheel on it, and the wheel's NEXT starts the next level.
TEST_F(ShippedRewardScreensTest, AfterALevelTheWheelsShowAndSpinTheLevelReward) {
  GameConfig::TestMode = true;
  GameUI& ui = *GameUI::Instance;
  // State, reward and level are set before ShowWinPanel, which has to find them in place to show
  // the level's reward.
  ui.state = GameState::LevelUp;
  ui.LevelReward = 130;
  ui.currentLevel = 2;
  ui.ShowWinPanel();
  StepFrames(1);
  auto* teaser = Find("ButtonCanvas/WinPanel/SpinWheelSimple")->GetComponent<SpinWheelSimple>();
  ASSERT_NE(teaser, nullptr);
  const SpinWheelSetup& setup = SpinWheelSetup::Instance().value();
  // Slice i shows row i of the table. With a base of 130, a DiamondRatio row of 3 reads "130"
  // beside "x3" and would pay 390.
  for (size_t i = 0; i < teaser->face().slices().size(); ++i) {
    const Text* value = teaser->face().slices()[i]->valueText.Get();
    EXPECT_EQ(value->text, DisplayFor(setup.rewarItem[i], 130).value) << "slice " << i;
  }
  ui.OnClickSpin();
  StepFrames(1);
  SpinWheel* wheel = SpinWheel::Instance();
  // The reward wheel must take over the level's amount and mode, or it would pay something other
  // than the win panel showed.
  EXPECT_EQ(wheel->baseAmount(), 130);
  EXPECT_EQ(wheel->mode(), SpinWheelMode::LevelWin);
  ASSERT_TRUE(wheel->isSpinning());
  EXPECT_FALSE(Shown("ButtonCanvas/WinPanel"));
  StepFrames(6 * 50);
  Tap(CentreOf("ButtonCanvas/SpinWheelPanel/BtnBack"));
  EXPECT_FALSE(Shown("ButtonCanvas/SpinWheelPanel"));
  // The state was set to LevelUp above, so Playing can only come from closing the wheel.
  EXPECT_EQ(ui.state, GameState::Playing);
}

TEST_F(ShippedRewardScreensTest, TheRatePanelIsAnsweredYesThenGo) {
  RewardEventLog log;
  auto* panel = Find("ButtonCanvas/CommentPanel")->GetComponent<ReviewPanel>();
  panel->Open();
  StepFrames(1);
  Tap(CentreOf("ButtonCanvas/CommentPanel/Card/GroupOne/BtnYes"));
  ASSERT_TRUE(Shown("ButtonCanvas/CommentPanel/Card/GroupTwo"));
  // Ends in the same events and flag as OnClickClose at step two in ReviewPanelTest, but through
  // the buttons wired in the scene.
  Tap(CentreOf("ButtonCanvas/CommentPanel/Card/GroupTwo/BtnGo"));
  EXPECT_FALSE(Shown("ButtonCanvas/CommentPanel"));
  EXPECT_TRUE(GameUI::Instance->IsNewRateShown);
  EXPECT_EQ(log.events, (std::vector<std::string>{"spawn", "diamonds:200"}));
}

TEST_F(ShippedRewardScreensTest, TheMenusCollectionButtonOpensTheScreenWithItsClosingCard) {
  Tap(CentreOf("ButtonCanvas/MenuPanel/ShopButtons/BtnCollection"));
  ASSERT_TRUE(Shown("ButtonCanvas/CollectionPanel"));
  EXPECT_FALSE(Shown("ButtonCanvas/MenuPanel"));
  StepFrames(1);
  Object* content = Find("ButtonCanvas/CollectionPanel/List/Content");
  ASSERT_NE(content, nullptr);
  // The single child is the closing card, so the list adds no other entry here.
  EXPECT_EQ(content->transform().childCount(), 1);
  Tap(CentreOf("ButtonCanvas/CollectionPanel/BtnClose"));
  EXPECT_FALSE(Shown("ButtonCanvas/CollectionPanel"));
  // The button hid the menu when it opened the collection, so closing has to bring it back or the
  // player is left with neither.
  EXPECT_TRUE(Shown("ButtonCanvas/MenuPanel"));
}

TEST_F(ShippedRewardScreensTest, TheNewCannonOfferIsCancelled) {
  // The offer is raised through the messenger, with the show flag and the cannon's id, so this
  // also checks that the shipped scene listens for it.
  EventMessenger::Broadcast<bool, std::string>(GameConst::EventShowNewAvatar, true, "Cannon_05");
  StepFrames(1);
  ASSERT_TRUE(Shown("ButtonCanvas/PanelNewCannon/NewAvatar"));
  Tap(CentreOf("ButtonCanvas/PanelNewCannon/NewAvatar/Card/BtnCancel"));
  EXPECT_FALSE(Shown("ButtonCanvas/PanelNewCannon/NewAvatar"));
}

}  // namespace
}  // namespace qx::test
