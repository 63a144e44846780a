/*
 * Plays audio sources in a headless engine and checks the events and voices that the silent
 * backend records. Time moves only when a test steps frames of 0.02 s, so clip ends and positions
 * can be worked out exactly: a 0.1 s clip lasts five frames. Most tests act on a source or the
 * listener, step, then compare the event list in order. The last test instead builds its own audio
 * system, with a device that opens on command.
 */
#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/ObjectTree.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "tests/engine/audio/SoundBytes.h"
#include "tests/support/EngineFixture.h"

namespace qx::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Clips of a known length: "Sounds/tenth" lasts 0.1 s, "Sounds/second" 1 s.
class AudioSourceTest : public EngineFixture {
 protected:
  // The sound files and the root are in place before the engine starts. The backend can be fetched
  // only after the base set-up, which makes the current audio system.
  void SetUp() override {
    assets_.Write("Sounds/tenth.wav", AsString(Wav({.frames = 2205})));
    assets_.Write("Sounds/second.wav", AsString(Wav({.frames = 22050})));
    Resources::SetRoot(assets_.path());
    EngineFixture::SetUp();
    silent_ = dynamic_cast<SilentAudioBackend*>(&AudioSystem::Current()->backend());
    ASSERT_NE(silent_, nullptr) << "a headless engine plays silently";
  }
  // The engine shuts down first, while the root still points at the test's own folder.
  void TearDown() override {
    EngineFixture::TearDown();
    Resources::SetRoot(QX_DEFAULT_ASSETS_DIR);
  }

  static std::shared_ptr<AudioClip> Clip(const char* path) {
    return Resources::Load<AudioClip>(path).value();
  }

  // The clip is set after the component has been added, so adding it starts no sound and the tests
  // see only the events they cause.
  AudioSource& MakeSource(const char* clipPath, bool loop = false) {
    auto* source = scene().CreateObject("Speaker").AddComponent<AudioSource>();
    source->clip = Clip(clipPath);
    source->loop = loop;
    return *source;
  }

  // The events as "Kind clip", global ones as their kind, leaving out volume changes unless asked.
  std::vector<std::string> Events(bool withVolume = false) const {
    std::vector<std::string> out;
    for (const AudioEvent& event : silent_->events()) {
      // Volume events are left out by default so that tests about playback need not list them.
      if (event.kind == AudioEventKind::Volume && !withVolume) continue;
      std::string line = ToString(event.kind);
      if (!event.clip.empty()) line += " " + event.clip;
      if (event.kind == AudioEventKind::Volume || event.kind == AudioEventKind::GlobalVolume) {
        // Adding 0.5 before the cut to int rounds to the nearest percent: 0.125 becomes 13, not
        // 12.
        line += " " + std::to_string(int(event.volume * 100 + 0.5f));
      }
      out.push_back(line);
    }
    return out;
  }

  TempFolder assets_;
  // Borrowed from the engine's audio system, so it must not be used after the base tear-down.
  SilentAudioBackend* silent_ = nullptr;
};

TEST_F(AudioSourceTest, PlayRecordsClipTimeAndLoop) {
  StepFrames(5);
  AudioSource& source = MakeSource("Sounds/second", true);
  source.Play();
  ASSERT_EQ(silent_->events().size(), 1u);
  const AudioEvent& played = silent_->events()[0];
  EXPECT_EQ(played.kind, AudioEventKind::Play);
  EXPECT_EQ(played.clip, "Sounds/second");
  EXPECT_TRUE(played.loop);
  // Five frames of 0.02 s passed before Play, and events carry the backend's running time, not the
  // position in the clip.
  EXPECT_NEAR(played.time, 0.1, 1e-6);
  // A loop outlives its clip.
  StepFrames(210);
  EXPECT_TRUE(source.isPlaying());
  // 210 frames are 4.2 s, which is four full rounds of the 1 s clip and 0.2 s into the fifth.
  EXPECT_NEAR(source.time(), 0.2, 0.01);
}

// The clip ends at frame 5, right on a frame boundary. The checks stand on either side of it, at
// 0.08 s and 0.12 s, so rounding cannot sway them.
TEST_F(AudioSourceTest, ClipEndsAfterItsLength) {
  AudioSource& source = MakeSource("Sounds/tenth");
  source.Play();
  StepFrames(4);
  EXPECT_TRUE(source.isPlaying());
  StepFrames(2);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_THAT(Events(), ElementsAre("Play Sounds/tenth", "Finished Sounds/tenth"));
}

TEST_F(AudioSourceTest, PlayRestartsAndOneShotsLayer) {
  AudioSource& source = MakeSource("Sounds/second");
  source.Play();
  source.PlayOneShot(Clip("Sounds/tenth"), 0.5f);
  source.PlayOneShot(Clip("Sounds/tenth"));
  source.Play();  // the clip restarts; the one-shots go on
  EXPECT_THAT(Events(), ElementsAre("Play Sounds/second", "OneShot Sounds/tenth", "OneShot Sounds/tenth",
                                    "Stop Sounds/second", "Play Sounds/second"));
  EXPECT_FLOAT_EQ(silent_->events()[1].volume, 0.5f);
  EXPECT_FALSE(silent_->events()[1].loop);
  // Two one-shots and the restarted clip; the voice of the first Play is gone.
  EXPECT_EQ(silent_->voices().size(), 3u);

  silent_->ClearEvents();
  source.Stop();
  // Stop ends one-shots too, in the order the voices were started. The clip comes last because its
  // restart made it the newest voice.
  EXPECT_THAT(Events(), ElementsAre("Stop Sounds/tenth", "Stop Sounds/tenth", "Stop Sounds/second"));
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, OneShotAloneCountsAsPlaying) {
  AudioSource& source = MakeSource("Sounds/second");
  source.PlayOneShot(Clip("Sounds/tenth"));
  // The null clip leaves no event, as the list below shows.
  source.PlayOneShot(nullptr);  // a clip that failed to load stays silent
  EXPECT_TRUE(source.isPlaying());
  StepFrames(6);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_THAT(Events(), ElementsAre("OneShot Sounds/tenth", "Finished Sounds/tenth"));
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndPlayResumes) {
  AudioSource& source = MakeSource("Sounds/tenth");
  source.Play();
  StepFrames(2);
  source.Pause();
  EXPECT_FALSE(source.isPlaying());
  StepFrames(20);
  // Two frames were played before the pause, so the place is 0.04 s; the 20 paused frames would
  // otherwise have run far past the end.
  EXPECT_NEAR(source.time(), 0.04, 1e-6);
  // On a paused source Play resumes, so the events show Resume and not the Stop and Play pair of a
  // restart.
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  // Four frames more reach 0.12 s, past the end. Had Play started over, the clip would be at 0.08
  // s and still sounding.
  StepFrames(4);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_THAT(Events(), ElementsAre("Play Sounds/tenth", "Pause Sounds/tenth", "Resume Sounds/tenth",
                                    "Finished Sounds/tenth"));
}

TEST_F(AudioSourceTest, PlayOnAwakeSoundsOnEveryActivation) {
  Object& group = scene().CreateObject("GradeParent");
  // The object is switched off first so that the clip is already set when activation looks for
  // something to play.
  group.SetActive(false);
  auto* source = group.AddComponent<AudioSource>();
  source->clip = Clip("Sounds/tenth");
  group.SetActive(true);
  group.SetActive(false);
  group.SetActive(true);
  EXPECT_THAT(Events(), ElementsAre("Play Sounds/tenth", "Stop Sounds/tenth", "Play Sounds/tenth"));

  // Off, it neither plays on activation nor from a disabled source.
  silent_->ClearEvents();
  // The source is still sounding here, so the single Stop expected below comes from the next
  // deactivation.
  source->playOnAwake = false;
  group.SetActive(false);
  group.SetActive(true);
  source->SetEnabled(false);
  source->Play();
  source->PlayOneShot(source->clip);
  EXPECT_THAT(Events(), ElementsAre("Stop Sounds/tenth"));
}

// Destroying the object must stop its looping clip as well as its one-shot, since a loop would
// never finish by itself.
TEST_F(AudioSourceTest, DestroyedSourceGoesQuiet) {
  AudioSource& source = MakeSource("Sounds/second", true);
  source.Play();
  source.PlayOneShot(Clip("Sounds/tenth"));
  Destroy(&source.object());
  StepFrames(1);
  EXPECT_THAT(silent_->voices(), IsEmpty());
  EXPECT_THAT(Events(), ElementsAre("Play Sounds/second", "OneShot Sounds/tenth", "Stop Sounds/second",
                                    "Stop Sounds/tenth"));
}

TEST_F(AudioSourceTest, GlobalPauseHoldsLoopsAndDropsEffects) {
  AudioSource& music = MakeSource("Sounds/second", true);
  music.Play();
  AudioSource& effects = MakeSource("Sounds/tenth");
  StepFrames(10);
  silent_->ClearEvents();

  AudioListener::SetPause(true);
  EXPECT_TRUE(AudioListener::pause());
  effects.Play();                             // dropped: it would only sound late
  effects.PlayOneShot(Clip("Sounds/tenth"));  // dropped too
  // Uses the same clip as the effects source, so the one "Play Sounds/tenth" below is this loop's;
  // the dropped effects leave no event.
  AudioSource& laterLoop = MakeSource("Sounds/tenth", true);
  laterLoop.Play();  // waits for the pause to end
  StepFrames(30);
  EXPECT_THAT(silent_->AudibleClips(), IsEmpty());
  EXPECT_FALSE(effects.isPlaying());
  // A global pause leaves isPlaying true, unlike Pause on the source itself, which turns it false.
  EXPECT_TRUE(music.isPlaying());
  // Ten frames ran before the pause, giving 0.2 s; the 30 paused frames add nothing.
  EXPECT_NEAR(music.time(), 0.2, 1e-6);

  AudioListener::SetPause(false);
  // The later loop is recorded as Play during the pause without a Pause event of its own, yet it
  // gets a Resume with the others.
  EXPECT_THAT(Events(), ElementsAre("GlobalPause", "Pause Sounds/second", "Play Sounds/tenth", "GlobalResume",
                                    "Resume Sounds/second", "Resume Sounds/tenth"));
  EXPECT_THAT(silent_->AudibleClips(), ElementsAre("Sounds/second", "Sounds/tenth"));
}

// A voice's volume is the product of source volume, one-shot scale and global volume. For the
// one-shot at half global volume that is 0.5 * 0.5 * 0.5 = 0.125, listed as 13. Listener changes
// reach the voices at once, while changes to source fields wait for a frame. The two frames
// stepped take 0.04 s, so the 0.1 s one-shot is still there for the last change.
TEST_F(AudioSourceTest, MuteAndVolumeReachTheVoices) {
  AudioSource& source = MakeSource("Sounds/second", true);
  source.volume = 0.5f;
  source.Play();
  source.PlayOneShot(Clip("Sounds/tenth"), 0.5f);

  AudioListener::SetMute(true);
  EXPECT_THAT(silent_->AudibleClips(), IsEmpty());
  AudioListener::SetMute(false);
  AudioListener::SetVolume(0.5f);
  source.mute = true;  // fields take effect on the next frame
  StepFrames(1);
  source.mute = false;
  source.volume = 1.0f;
  StepFrames(1);
  AudioListener::SetVolume(7.0f);  // clamped
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
  EXPECT_THAT(Events(true),
              ElementsAre("Play Sounds/second", "OneShot Sounds/tenth",                             //
                          "GlobalVolume 0", "Volume Sounds/second 0", "Volume Sounds/tenth 0",      // muted
                          "GlobalVolume 100", "Volume Sounds/second 50", "Volume Sounds/tenth 25",  // unmuted
                          "GlobalVolume 50", "Volume Sounds/second 25", "Volume Sounds/tenth 13",   // half
                          "Volume Sounds/second 0", "Volume Sounds/tenth 0",    // source mute
                          "Volume Sounds/second 50", "Volume Sounds/tenth 25",  // full source
                          "GlobalVolume 100", "Volume Sounds/second 100", "Volume Sounds/tenth 50"));
}

TEST_F(AudioSourceTest, SceneFileSetsTheFields) {
  assets_.Write("Speaker.json", R"({"name": "BGMusic", "components": [{"type": "AudioSource",
      "clip": "Sounds/second", "volume": 0.25, "loop": true, "mute": false, "playOnAwake": true}]})");
  auto speaker = Resources::Load<Template>("Speaker");
  ASSERT_TRUE(speaker) << speaker.error();
  auto made = Instantiate(*speaker.value());
  ASSERT_TRUE(made) << made.error();
  // With volume changes included there is still just one event, so the fields were set before the
  // source started playing and needed no correction afterwards.
  EXPECT_THAT(Events(true), ElementsAre("Play Sounds/second"));
  EXPECT_TRUE(silent_->events()[0].loop);
  EXPECT_FLOAT_EQ(silent_->events()[0].volume, 0.25f);
}

// The first frames of a window do not wait for the sound device; what plays by the time it opens
// starts on it then.
TEST_F(AudioSourceTest, VoicesStartedWhileTheSoundDeviceOpensMoveToItOnceItIsOpen) {
  // Holds the opener back until the test lets it go, so the test decides how long the device takes
  // to open.
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  // Atomic because the opener runs on another thread than the test that reads it. It is declared
  // before the audio system, so it outlives it.
  std::atomic<SilentAudioBackend*> device = nullptr;
  AudioSystem audio(/*windowed=*/true, [&device, released]() -> Result<std::unique_ptr<AudioBackend>> {
    released.wait();
    auto opened = std::make_unique<SilentAudioBackend>();
    // The address is taken before ownership moves into the result; moving the pointer does not
    // move the backend.
    device = opened.get();
    return std::unique_ptr<AudioBackend>(std::move(opened));
  });
  AudioSource& music = MakeSource("Sounds/second", /*loop=*/true);
  AudioSource& click = MakeSource("Sounds/tenth");
  ASSERT_NE(audio.Start(music, Clip("Sounds/second"), 0.5f, /*loop=*/true, /*oneShot=*/false), 0u);
  const VoiceId gone = audio.Start(click, Clip("Sounds/tenth"), 1.0f, false, true);
  // A voice stopped before the device opens must leave nothing behind to be started on it.
  audio.Stop(gone);
  audio.PollEvents();  // the device is still opening: nothing waits for it
  EXPECT_EQ(device.load(), nullptr);

  release.set_value();
  // Waits up to about 5 s. Polling goes on inside the loop because the open device is taken over
  // there, and the pointer can be set slightly before that happens.
  for (int frame = 0; frame < 5000 && &audio.backend() != device.load(); ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    audio.PollEvents();
  }
  ASSERT_EQ(&audio.backend(), device.load());
  const auto& voices = device.load()->voices();
  ASSERT_EQ(voices.size(), 1u) << "only the voice still playing moves";
  EXPECT_EQ(voices[0].clip, "Sounds/second");
  EXPECT_TRUE(voices[0].loop);
  EXPECT_FLOAT_EQ(voices[0].volume, 0.5f);
  EXPECT_FALSE(voices[0].paused);
}

}  // namespace
}  // namespace qx::test
