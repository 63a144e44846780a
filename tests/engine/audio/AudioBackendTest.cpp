// The backend choice of a windowed engine, and the SDL_mixer backend on SDL's dummy sound driver.

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/detail/MixerAudioBackend.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/SoundBytes.h"

namespace qx::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Sets SDL's sound driver for the test's length.
class ScopedAudioDriver {
 public:
  explicit ScopedAudioDriver(const char* driver) {
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) previous_ = old;
    setenv("SDL_AUDIODRIVER", driver, 1);
  }
  ~ScopedAudioDriver() {
    if (previous_) {
      setenv("SDL_AUDIODRIVER", previous_->c_str(), 1);
    } else {
      unsetenv("SDL_AUDIODRIVER");
    }
  }

 private:
  std::optional<std::string> previous_;
};

class LogCapture {
 public:
  LogCapture() : id_(Log::AddSink([this](LogLevel, std::string_view line) { lines.emplace_back(line); })) {}
  ~LogCapture() { Log::RemoveSink(id_); }
  std::vector<std::string> lines;

 private:
  int id_;
};

TEST(AudioBackendTest, WindowWithoutSoundDevicePlaysSilentlyAfterOneLine) {
  ScopedAudioDriver driver("no-such-driver");
  LogCapture log;
  AudioSystem audio(/*windowed=*/true);
  // The device opens on its own thread; frames go on meanwhile.
  for (int frame = 0; frame < 5000 && log.lines.empty(); ++frame) {
    audio.PollEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_STREQ(audio.backend().name(), "silent");
  EXPECT_STREQ(audio.backend().name(), "silent");
  ASSERT_THAT(log.lines, ElementsAre(HasSubstr("playing silently")));
  EXPECT_THAT(log.lines[0], HasSubstr("audio: "));
}

TEST(AudioBackendTest, MixerPlaysGeneratedClips) {
  ScopedAudioDriver driver("dummy");
  auto opened = OpenMixerAudioBackend();
  ASSERT_TRUE(opened) << opened.error();
  AudioBackend& mixer = *opened.value();
  EXPECT_STREQ(mixer.name(), "SDL_mixer");

  LogCapture log;
  // A stream whose header is fine but whose sound cannot be decoded: reported once, then silent.
  Bytes broken = OggPage(0, 1, VorbisIdHeader(1, 22050));
  const Bytes garbage = OggPage(22050, 1, Bytes(64, 0x5A));
  broken.insert(broken.end(), garbage.begin(), garbage.end());
  auto undecodable = AudioClip::FromBytes(broken, "broken.ogg");
  ASSERT_TRUE(undecodable) << undecodable.error();
  mixer.Start(100, {undecodable.value(), 1.0f, false, false, false});
  mixer.Start(101, {undecodable.value(), 1.0f, false, false, false});
  mixer.Stop(100);
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("cannot be decoded")));
  log.lines.clear();

  auto clip = AudioClip::FromBytes(Wav({.frames = 22050}), "tone.wav");
  ASSERT_TRUE(clip) << clip.error();
  // Each voice takes a channel of its own until they run out; stopping or finishing a voice twice, or
  // one the mixer never started, is harmless.
  for (VoiceId voice = 1; voice <= 40; ++voice) {
    mixer.Start(voice, {clip.value(), 0.5f, voice % 2 == 0, false, voice == 3});
  }
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("channels busy")));
  mixer.SetPaused(3, false);
  mixer.SetVolume(2, 0.1f);
  mixer.Stop(1);
  mixer.Finished(2);
  mixer.Stop(2);
  mixer.Stop(1);
  mixer.Stop(99);
  mixer.Start(41, {clip.value(), 1.0f, false, true, false});  // takes the channel voice 1 left
  EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
}  // namespace qx::test
