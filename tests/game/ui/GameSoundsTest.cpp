// Which sound each moment of the shipped game plays, heard through the recording backend of headless
// runs, and the sound switch keeping all of them quiet.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "game/flow/FlowView.h"
#include "tests/game/ui/ShippedBattleFixture.h"

namespace qx::test {
namespace {

class GameSoundsTest : public ShippedBattleFixture {
 protected:
  void SetUp() override {
    ShippedBattleFixture::SetUp();
    // The cast gives the recorder behind the audio system. Whatever was recorded while the scene
    // was set up is cleared, so a test sees its own sounds.
    silent_ = dynamic_cast<SilentAudioBackend*>(&AudioSystem::Current()->backend());
    ASSERT_NE(silent_, nullptr);
    silent_->ClearEvents();
  }
  void TearDown() override {
    // The pause is static state that outlives the fixture, so it is lifted here for the tests that
    // follow.
    AudioListener::SetPause(false);
    ShippedBattleFixture::TearDown();
  }

  // Clips started (as the main clip or a one-shot) since the events were last cleared.
  std::vector<std::string> Started() const {
    std::vector<std::string> clips;
    for (const AudioEvent& event : silent_->events()) {
      // Filters by kind of event alone, not by whether the clip could be heard; the silence checks
      // use AudibleClips instead.
      if (event.kind == AudioEventKind::Play || event.kind == AudioEventKind::OneShot)
        clips.push_back(event.clip);
    }
    return clips;
  }
  static bool Holds(const std::vector<std::string>& clips, const std::string& clip) {
    return std::find(clips.begin(), clips.end(), clip) != clips.end();
  }

  // A hidden panel of the canvas, shown.
  void Show(const char* name) {
    Object* canvas = scene().Find("ButtonCanvas");
    ASSERT_NE(canvas, nullptr);
    Transform* panel = canvas->transform().Find(name);
    ASSERT_NE(panel, nullptr) << name;
    panel->object().SetActive(true);
    // One frame lets the newly active panel run its start code.
    StepFrames(1);
  }

  FlowView& view() { return ui(); }

  SilentAudioBackend* silent_ = nullptr;
};

class GameSoundsMoments : public GameSoundsTest, public ::testing::WithParamInterface<int> {
 public:
  // One row of the table: the name becomes part of the test's name, so it must be unique and made
  // of letters, digits or underscores. The action takes the fixture as an argument because rows
  // are built before a fixture exists.
  struct Moment {
    const char* name;
    const char* clip;
    std::function<void(GameSoundsMoments&)> happen;
  };

  // Static because the suite's instantiation calls it outside any test, for the number of rows and
  // their names. A new row becomes two new tests, one with sound and one without, with no other
  // change.
  static std::vector<Moment> Table() {
    return {
        {"StartButton", "Sounds/click",
         [](GameSoundsMoments& t) { t.Tap(t.CentreOf("ButtonCanvas/MenuPanel/BtnPlay")); }},
        {"SettingsButton", "Sounds/click",
         [](GameSoundsMoments& t) { t.Tap(t.CentreOf("ButtonCanvas/MenuPanel/BtnSetting")); }},
        {"WinPanel", "Sounds/win", [](GameSoundsMoments& t) { t.Show("WinPanel"); }},
        {"LosePanel", "Sounds/lose", [](GameSoundsMoments& t) { t.Show("LosePanel"); }},
        {"Strike", "Sounds/strike", [](GameSoundsMoments& t) { t.view().ShowGrade(ShotGrade::Strike); }},
        {"Spare", "Sounds/spare", [](GameSoundsMoments& t) { t.view().ShowGrade(ShotGrade::Spare); }},
        {"Good", "Sounds/good", [](GameSoundsMoments& t) { t.view().ShowGrade(ShotGrade::Good); }},
        {"Safe", "Sounds/safe", [](GameSoundsMoments& t) { t.view().ShowGrade(ShotGrade::Safe); }},
        {"Lucky", "Sounds/lucky", [](GameSoundsMoments& t) { t.view().ShowGrade(ShotGrade::Lucky); }},
    };
  }
  const Moment& moment() const {
    static const std::vector<Moment> table = Table();
    // The parameter is a row index: with nine rows, Range(0, 9) gives 0 to 8.
    return table[GetParam()];
  }
  void Happen() {
    moment().happen(*this);
    StepFrames(1);
  }
};

TEST_P(GameSoundsMoments, PlaysItsClip) {
  Happen();
  EXPECT_TRUE(Holds(Started(), moment().clip)) << moment().name;
}

TEST_P(GameSoundsMoments, SoundOffKeepsItQuiet) {
  // As the settings switch leaves it: the player's choice and the paused audio.
  ui().EnableVoice = false;
  // Set directly rather than by tapping the switch, so no click of the settings panel gets among
  // the recorded events.
  AudioListener::SetPause(true);
  Happen();
  // Stricter than looking for the moment's own clip: nothing at all may be audible.
  EXPECT_TRUE(silent_->AudibleClips().empty()) << moment().name;
}

INSTANTIATE_TEST_SUITE_P(EveryMoment, GameSoundsMoments,
                         ::testing::Range(0, static_cast<int>(GameSoundsMoments::Table().size())),
                         [](const ::testing::TestParamInfo<int>& moment) {
                           return std::string(GameSoundsMoments::Table()[moment.param].name);
                         });

TEST_F(GameSoundsTest, TheSettingsSoundSwitchSilencesTheClicks) {
  Tap(CentreOf("ButtonCanvas/MenuPanel/BtnSetting"));
  Tap(CentreOf("ButtonCanvas/SettingPanel/Card/BtnVoice"));
  ASSERT_FALSE(ui().EnableVoice);
  // Opening the settings and pressing the switch are taps on buttons too, so their events are
  // dropped before the silent tap is judged.
  silent_->ClearEvents();
  Tap(CentreOf("ButtonCanvas/SettingPanel/Card/BtnShake"));
  EXPECT_TRUE(silent_->AudibleClips().empty());

  // The same button is heard again once the sound is back on, which shows that the silence above
  // came from the switch and not from a button without a click.
  Tap(CentreOf("ButtonCanvas/SettingPanel/Card/BtnVoice"));
  ASSERT_TRUE(ui().EnableVoice);
  silent_->ClearEvents();
  Tap(CentreOf("ButtonCanvas/SettingPanel/Card/BtnShake"));
  EXPECT_TRUE(Holds(Started(), "Sounds/click"));
}

TEST_F(GameSoundsTest, TheShotSoundsAndTheSwitchSilencesIt) {
  StartLevel();
  // Drops the sounds of starting the level, leaving those of the shot.
  silent_->ClearEvents();
  Tap(CentreOf("ButtonCanvas/HudPanel/PlayCtrlPanel"), 2);
  StepFrames(5);
  EXPECT_TRUE(Holds(Started(), "Sounds/Shoot1"));

  // Pauses the listener without going through the settings panel, so the battle goes on and the
  // second tap lands on the same play area.
  AudioListener::SetPause(true);
  Tap(CentreOf("ButtonCanvas/HudPanel/PlayCtrlPanel"), 2);
  StepFrames(5);
  EXPECT_TRUE(silent_->AudibleClips().empty());
}

}  // namespace
}  // namespace qx::test
