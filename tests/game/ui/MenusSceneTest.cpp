// The main menu, the settings panel, the tutorial and the multiplied reward in the shipped scene, with a
// settings store of its own, played through the pointer.

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioListener.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/core/EventMessenger.h"
#include "game/core/GameConst.h"
#include "game/ui/GuideManager.h"
#include "tests/game/ui/StoredBattleFixture.h"

namespace qx::test {
namespace {

class MenusSceneTest : public StoredBattleFixture {
 protected:
  // The audio pause and the test mode are static and would leak into the next test, so both are
  // reset even when a test stops early.
  void TearDown() override {
    StoredBattleFixture::TearDown();
    AudioListener::SetPause(false);
    GameConfig::TestMode = false;
  }

  // A path that finds nothing counts as inactive, so an absent object and a hidden one give the
  // same answer.
  bool Active(const char* path) {
    Object* found = scene().Find(path);
    return found && found->activeInHierarchy();
  }

  // Plays the x2 multiplier's video, ending as scripted, on a won level whose reward is 100; returns the
  // diamonds held before.
  int PlayMultiplyVideo(RewardedOutcome outcome) {
    AdvertService& adverts = PlatformServices::Current().adverts();
    adverts.SetRewardedVideoAvailable(true);
    adverts.SetCompletionFrames(2);
    ui().state = GameState::LevelUp;
    ui().LevelReward = 100;
    const int before = ui().Diamond;
    // The outcome is scripted before the click that starts the video. The ten frames stepped
    // afterwards leave room beyond the two the video is set to take.
    adverts.ScriptRewardedVideo(outcome);
    ui().OnClickMuchDiamond(2);
    StepFrames(10);
    return before;
  }

  void OpenSettings() {
    Tap(CentreOf("ButtonCanvas/MenuPanel/BtnSetting"));
    ASSERT_TRUE(Active("ButtonCanvas/SettingPanel"));
  }
};

TEST_F(MenusSceneTest, TheMenuShowsOnlyButtonsWhosePanelsExist) {
  EXPECT_TRUE(Active("ButtonCanvas/MenuPanel/BtnSetting"));
  for (const char* button : {"BtnShop", "BtnScene", "BtnSuperFire", "BtnCollection"}) {
    const std::string path = std::string("ButtonCanvas/MenuPanel/ShopButtons/") + button;
    EXPECT_TRUE(Active(path.c_str())) << button << " opens its panel";
  }
  EXPECT_EQ(scene().Find("ButtonCanvas/MenuPanel/levelNoText")->GetComponent<Text>()->text, "LEVEL  1");
  Animation* clips = ui().DiamondAnimation.Get();
  ASSERT_NE(clips, nullptr);
  EXPECT_NE(clips->GetClip("DiamondUp"), nullptr);
  EXPECT_NE(clips->GetClip("DiamondScale"), nullptr);
}

TEST_F(MenusSceneTest, SoundOffPausesAllAudioAndStaysOffAfterARestart) {
  OpenSettings();
  EXPECT_FALSE(Active("ButtonCanvas/SettingPanel/Card/BtnVoice/ImgDisableVoice"));
  Tap(CentreOf("ButtonCanvas/SettingPanel/Card/BtnVoice"));
  EXPECT_FALSE(ui().EnableVoice);
  EXPECT_TRUE(AudioListener::pause());
  EXPECT_TRUE(Active("ButtonCanvas/SettingPanel/Card/BtnVoice/ImgDisableVoice"));
  // The fallback is 1, the opposite of the expected value, so a key that was never written fails
  // here.
  EXPECT_EQ(store_->GetInt(GameConst::KeyIsEnableVoice, 1), 0) << "saved at once";

  // The flag is static and survives a restart. Clearing it by hand means that only the restarted
  // game, reading the saved setting, can have paused the audio again.
  AudioListener::SetPause(false);
  Restart();
  EXPECT_FALSE(ui().EnableVoice);
  EXPECT_TRUE(AudioListener::pause()) << "paused from the start";
  OpenSettings();
  EXPECT_TRUE(Active("ButtonCanvas/SettingPanel/Card/BtnVoice/ImgDisableVoice"));

  Tap(CentreOf("ButtonCanvas/SettingPanel/Card/BtnVoice"));
  EXPECT_TRUE(ui().EnableVoice);
  EXPECT_FALSE(AudioListener::pause());
  Tap(CentreOf("ButtonCanvas/SettingPanel/Card/BtnShake"));
  EXPECT_FALSE(ui().EnableShake);
  EXPECT_EQ(store_->GetInt(GameConst::KeyIsEnableShake, 1), 0);
  Tap(CentreOf("ButtonCanvas/SettingPanel/Card/BtnClose"));
  EXPECT_FALSE(Active("ButtonCanvas/SettingPanel"));
  EXPECT_TRUE(Active("ButtonCanvas/MenuPanel")) << "settings open over the menu";
}

TEST_F(MenusSceneTest, ThePrivacyLinkOpensTheConfiguredAddressAndTheEmptyAgreementNothing) {
  PlatformServicesSettings settings;
  settings.allowedUrls = {std::string(GameConst::PrivacyDocUrl)};
  PlatformServices services(settings);
  // Install hands back the services in use until now. They must be put back before the test
  // returns, because the replacement is a local object.
  PlatformServices* previous = PlatformServices::Install(&services);
  auto launcher = std::make_unique<RecordingUrlLauncher>();
  // Ownership moves to the URL service two lines below, so this plain pointer is kept to read the
  // recording later.
  RecordingUrlLauncher* recorded = launcher.get();
  services.urls().SetLauncher(std::move(launcher));
  OpenSettings();
  Tap(CentreOf("ButtonCanvas/SettingPanel/Card/BtnUA"));
  EXPECT_TRUE(recorded->launched().empty());
  Tap(CentreOf("ButtonCanvas/SettingPanel/Card/BtnPP"));
  EXPECT_EQ(recorded->launched(), std::vector<std::string>{std::string(GameConst::PrivacyDocUrl)});
  EXPECT_TRUE(Active("ButtonCanvas/SettingPanel")) << "the panel stays";
  PlatformServices::Install(previous);
}

TEST_F(MenusSceneTest, ClearAllDataStartsTheGameOverAndTheOldDataNeverComesBack) {
  ui().currentLevel = 7;
  ui().Diamond = 300;
  ui().EnableVoice = false;
  ui().SetPlayerData();
  Restart();
  // Proves that the old data was really saved and loaded; without this, the defaults checked below
  // could simply mean that nothing had been stored.
  ASSERT_EQ(ui().currentLevel, 7);
  OpenSettings();
  Tap(CentreOf("ButtonCanvas/SettingPanel/Card/BtnClearData"));
  StepFrames(2);
  EXPECT_EQ(ui().currentLevel, 1);
  EXPECT_EQ(ui().Diamond, 0);
  EXPECT_EQ(ui().CurrentAvatarId, "Cannon_01");
  EXPECT_TRUE(ui().EnableVoice);
  EXPECT_FALSE(AudioListener::pause());
  EXPECT_EQ(ui().GuideInfoDic.at(101).GuideState, GuideStateType::Active)
      << "the tutorial from its first step";
  EXPECT_FALSE(store_->HasKey(GameConst::KeyCurrentLevel));
  EXPECT_FALSE(Active("ButtonCanvas/SettingPanel"));
  // A fresh store read finds nothing of the old data either.
  store_.reset();
  OpenStore();
  EXPECT_FALSE(store_->HasKey(GameConst::KeyDiamondCount));
}

TEST_F(MenusSceneTest, AFirstTimePlayerSeesTheSpotlightOnLevelOneUntilTheyFire) {
  StartLevel();
  Object* guidePanel = scene().Find("ButtonCanvas/GuidePanel");
  ASSERT_NE(guidePanel, nullptr);
  ASSERT_EQ(guidePanel->transform().children().size(), 1u) << "the step is on screen";
  EXPECT_TRUE(GuideManager::Instance().isGuiding);
  const int before = cannon().noOfBalls;
  // Outside the spotlight's hole: the overlay passes the touch to the fire control.
  Tap(glm::vec2(40.0f, 900.0f), 3);
  StepFrames(2);
  EXPECT_FALSE(GuideManager::Instance().isGuiding);
  EXPECT_TRUE(guidePanel->transform().children().empty());
  EXPECT_EQ(ui().GuideInfoDic.at(101).GuideState, GuideStateType::Finished);
  EXPECT_EQ(cannon().noOfBalls, before - 1) << "the touch fired one shot, however long it was held";
  // Saves the finished step so that the restarted game loads it; the empty panel then shows that
  // the state survived.
  ui().SetPlayerData();
  Restart();
  StartLevel();
  EXPECT_TRUE(scene().Find("ButtonCanvas/GuidePanel")->transform().children().empty()) << "once only";
}

TEST_F(MenusSceneTest, TheMultipliedRewardIsCreditedAndSavedWhenTheVideoPays) {
  for (const int rate : {2, 5}) {
    Restart();
    GameConfig::TestMode = true;  // the video pays at once
    ui().state = GameState::LevelUp;
    ui().LevelReward = 125;
    // Read anew in each round, since the diamonds credited for the first rate are still held in
    // the second.
    const int before = ui().Diamond;
    ui().OnClickMuchDiamond(rate);
    // Only the extra share is credited here: a reward of 125 adds 125 at rate 2 and 500 at rate 5.
    EXPECT_EQ(ui().Diamond, before + 125 * (rate - 1)) << rate;
    EXPECT_EQ(store_->GetInt(GameConst::KeyDiamondCount), ui().Diamond) << "saved before any animation";
    // The same click again must leave the balance as it was, so a level's reward cannot be
    // multiplied twice.
    ui().OnClickMuchDiamond(rate);
    EXPECT_EQ(ui().Diamond, before + 125 * (rate - 1)) << "one multiplier per level";
    Restart();  // a return to the menu in the middle of the count-up loses nothing
    EXPECT_EQ(ui().Diamond, before + 125 * (rate - 1));
    GameConfig::TestMode = false;
  }
}

TEST_F(MenusSceneTest, AMultiplyVideoThatIsNotAvailablePaysNothingAndHidesTheLoadingMask) {
  PlatformServices::Current().adverts().SetRewardedVideoAvailable(false);
  ui().state = GameState::LevelUp;
  ui().LevelReward = 100;
  const int before = ui().Diamond;
  ui().OnClickMuchDiamond(2);
  StepFrames(5);
  EXPECT_EQ(ui().Diamond, before);
  EXPECT_FALSE(Active("ButtonCanvas/LoadingMask"));
  // Staying in LevelUp matters because nothing was paid: the player can still take the reward or
  // try again.
  EXPECT_EQ(ui().state, GameState::LevelUp) << "the win panel and its offers stay";
  PlatformServices::Current().adverts().SetRewardedVideoAvailable(true);
}

TEST_F(MenusSceneTest, AMultiplyVideoClosedWithoutItsRewardPaysNothing) {
  // The video runs and closes but never reports a reward, so closing alone must not count as
  // payment.
  const int before = PlayMultiplyVideo(RewardedOutcome::CloseOnly);
  EXPECT_EQ(ui().Diamond, before) << "closed without its reward";
  EXPECT_FALSE(Active("ButtonCanvas/LoadingMask"));
  EXPECT_EQ(ui().state, GameState::LevelUp);
}

TEST_F(MenusSceneTest, TheMultiplyVideoPaysWhenItsRewardArrivesAfterTheClose) {
  const int before = PlayMultiplyVideo(RewardedOutcome::CloseThenReward);
  // At rate 2 the reward of 100 adds 100 * (2 - 1). The close comes first here, so it must not
  // cancel a payment that is still to arrive.
  EXPECT_EQ(ui().Diamond, before + 100);
  EXPECT_EQ(store_->GetInt(GameConst::KeyDiamondCount), before + 100);
  EXPECT_FALSE(Active("ButtonCanvas/LoadingMask"));
  EXPECT_FALSE(Active("ButtonCanvas/WinPanel")) << "the multiplied reward replaces the win panel";
}

TEST_F(MenusSceneTest, ADiamondPrizeIsCreditedAtOnceAndCountedUpLater) {
  const int before = ui().Diamond;
  EventMessenger::Broadcast<int>(GameConst::EventSpinRewardDiamond, 40);
  EXPECT_EQ(ui().Diamond, before + 40);
  EXPECT_EQ(store_->GetInt(GameConst::KeyDiamondCount), before + 40);
  auto* counter = scene().Find("ButtonCanvas/DiamondBar/TextDiamond")->GetComponent<Text>();
  // The balance and the store already hold the new amount while the text still shows the old one;
  // the counter trails behind and is not the value to trust.
  EXPECT_EQ(counter->text, std::to_string(before));
  StepFrames(100);  // 1.4 s, then the amount lands
  EXPECT_EQ(counter->text, std::to_string(before + 40));
}

}  // namespace
}  // namespace qx::test
