// The main UI controller's wiring around the sub-level flow: the back button per state, the reload that
// lets go of every process-wide subscription, the vibration switch and the purse that the no-ads videos
// are paid from, and the diamonds credited when a reward is decided.

#include <gtest/gtest.h>

#include "engine/platform/Haptics.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/SecretKey.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/AdEventRelay.h"
#include "game/core/EventMessenger.h"
#include "game/core/GameConst.h"
#include "game/core/GameUtils.h"
#include "game/core/HapticFeedback.h"
#include "game/core/SdkManager.h"
#include "tests/game/battle/BattleScene.h"

namespace qx::test {
namespace {

// Runs the battle scene on a settings database of its own. The store is made current before the
// scene loads, so the controller reads and saves there, and it stays the same across a reload,
// which is how a fresh controller can find what the old one saved.
class GameUIWiringTest : public BattleSceneFixture {
 protected:
  void SetUp() override {
    BattleSceneFixture::SetUp();
    // The relay's subscribers are process-wide, so they are cleared both before and after each
    // test.
    AdEventRelay::ResetForTests();
    auto opened = SettingsStore::Open(dataFolder_.path() / "settings.db");
    ASSERT_TRUE(opened) << opened.error();
    store_ = std::move(opened.value());
    SettingsStore::SetCurrent(store_.get());
    LoadBattle();
  }
  void TearDown() override {
    // The scene goes first, while the store is still current, so a save made on its way out still
    // has a store to reach.
    BattleSceneFixture::TearDown();
    SettingsStore::SetCurrent(nullptr);
    AdEventRelay::ResetForTests();
  }

  // Declared before the store, so it is destroyed after it: the database is closed before its
  // folder goes.
  TempFolder dataFolder_;
  std::unique_ptr<SettingsStore> store_;

  // A fresh controller after the reload that BackToMain asked for (another object, perhaps at the same
  // address).
  GameUI* Reloaded(const GameUI* before) {
    // The id is read before any frame runs, because the old controller may be gone afterwards.
    // Call this straight after asking for the reload; it returns null if the controller is still
    // the old one.
    const int oldId = before->object().id();
    StepFrames(2);
    return GameUI::Instance && GameUI::Instance->object().id() != oldId ? GameUI::Instance : nullptr;
  }
};

TEST_F(GameUIWiringTest, BackButtonQuitsAfterALevelUpAndAsksOtherwise) {
  Object& back = scene().CreateObject("BackPanel");
  back.SetActive(false);
  // LevelUp is left out, since there the button reloads without asking; it is tried on its own
  // below.
  for (GameState state :
       {GameState::Ready, GameState::Playing, GameState::Win, GameState::Dying, GameState::Lost}) {
    ui().backPanel = &back;
    ui().state = state;
    // Hidden again on each pass, or the panel shown for the previous state would satisfy the
    // check.
    back.SetActive(false);
    ui().OnClickBack();
    EXPECT_TRUE(back.activeSelf()) << ToString(state);
    EXPECT_EQ(ui().state, state) << "asking changes nothing";
  }
  GameUI* before = &ui();
  ui().state = GameState::LevelUp;
  ui().OnClickBack();
  EXPECT_NE(Reloaded(before), nullptr) << "straight back to a fresh main menu";
  EXPECT_EQ(ui().state, GameState::Ready);
}

TEST_F(GameUIWiringTest, ReloadDropsTheContinueVideoSoALateRewardReachesNoOne) {
  AdvertService& adverts = PlatformServices::Current().adverts();
  adverts.Init(SecretKey("0123abcd"), {"rewardedvideo", "interstitial"});
  adverts.SetRewardedVideoAvailable(true);
  ui().Play();
  ui().state = GameState::Lost;
  ui().ContinueGame();
  // Makes sure the video really subscribed; otherwise finding no subscribers after the reload
  // would prove nothing.
  ASSERT_TRUE(AdEventRelay::onRewardedVideoAdRewardedEvent.HasSubscriber());
  SdkManager::Instance().OnInterstitialClosedAction = [] { FAIL() << "an interstitial of the old scene"; };

  GameUI* before = &ui();
  ui().BackToMain();
  GameUI* fresh = Reloaded(before);
  ASSERT_NE(fresh, nullptr);
  EXPECT_FALSE(AdEventRelay::onRewardedVideoAdRewardedEvent.HasSubscriber());
  EXPECT_FALSE(AdEventRelay::onRewardedVideoAdClosedEvent.HasSubscriber());
  EXPECT_FALSE(AdEventRelay::onRewardedVideoAdShowFailedEvent.HasSubscriber());
  EXPECT_FALSE(SdkManager::Instance().OnInterstitialClosedAction);

  // The reward and then the close arrive late, as a video that outlives its scene would send them.
  // The frames after them give any delayed continuation time to show.
  AdEventRelay::Receive("onRewardedVideoAdRewarded", R"({"placement_name": "p"})");
  AdEventRelay::Receive("onRewardedVideoAdClosed", "");
  StepFrames(2);
  EXPECT_EQ(fresh->state, GameState::Ready) << "the new menu is not continued into a battle";
}

TEST_F(GameUIWiringTest, VibrationSwitchGatesTheImpacts) {
  auto* recording = dynamic_cast<RecordingHaptics*>(&PlatformServices::Current().haptics());
  ASSERT_NE(recording, nullptr);
  const auto played = [&] { return recording->played().size(); };
  for (bool on : {true, false}) {
    ui().EnableShake = on;
    const size_t before = played();
    HapticFeedback::RequestHeavyHaptic();
    HapticFeedback::FlushHaptic();
    // Compares the growth of the list, so the impact played with the switch on does not count in
    // the second pass.
    EXPECT_EQ(played() - before, on ? 1u : 0u) << "vibration " << on;
  }
}

TEST_F(GameUIWiringTest, NoAdsVideoIsPaidFromTheRealPurse) {
  GameConfig::NoAdsMode = true;
  ui().Diamond = 150;
  bool rewarded = false;
  // No frame is stepped before the checks, so the reward and the payment both happen inside this
  // call. The price is 100: 150 becomes 50.
  GameUtils::ShowRewardedVideo([&](std::optional<AdPlacement>) { rewarded = true; }, nullptr, nullptr, "t",
                               "1", "p");
  EXPECT_TRUE(rewarded);
  EXPECT_EQ(ui().Diamond, 50);
  // The fallback of -1 tells a missing entry from a saved amount.
  EXPECT_EQ(SettingsStore::Current()->GetInt(GameConst::KeyDiamondCount, -1), 50) << "the spend is saved";
}

TEST_F(GameUIWiringTest, PrizeDiamondsAreSavedBeforeTheyAreCounted) {
  ui().Diamond = 10;
  // The purse and the store both hold 10 + 40 = 50 as soon as the broadcast returns, before any
  // frame of the count. That is why a reload in the middle of it loses nothing.
  EventMessenger::Broadcast<int>(GameConst::EventSpinRewardDiamond, 40);
  EXPECT_EQ(ui().Diamond, 50);
  EXPECT_EQ(SettingsStore::Current()->GetInt(GameConst::KeyDiamondCount, -1), 50);
  GameUI* before = &ui();
  ui().BackToMain();  // during the count
  GameUI* fresh = Reloaded(before);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->Diamond, 50);
}

TEST_F(GameUIWiringTest, LevelRewardIsKeptWhenTheGameGoesBackDuringTheSequence) {
  ui().Play();
  // Starting from zero makes the final purse equal to the reward alone.
  ui().Diamond = 0;
  // The bound is inclusive because the boss comes after the last sub-level. Five wins at 100 each
  // give the 500 used in the last check, and the state goes back to Playing so that each win
  // starts from a battle.
  for (int sub = 0; sub <= world().subLevelCount; ++sub) {
    ui().currentsubLevel = sub;
    ui().ToWin(5, 5);
    ui().state = GameState::Playing;
  }
  // The loop's last pass left Playing, in which the back button would only ask; LevelUp makes it
  // reload at once.
  ui().state = GameState::LevelUp;
  EXPECT_EQ(ui().LevelReward, GameConfig::GetLevelReward(ui().BigLevelScore));
  GameUI* before = &ui();
  ui().OnClickBack();  // at once, long before the sequence would have counted it
  GameUI* fresh = Reloaded(before);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->currentLevel, 2);
  EXPECT_EQ(fresh->Diamond, GameConfig::GetLevelReward(500));
}

}  // namespace
}  // namespace qx::test
