// The silent backend's record of a long headless run: recent events only, in a bounded space.

#include <gtest/gtest.h>

#include "engine/audio/SilentAudioBackend.h"

namespace qx::test {
namespace {

TEST(SilentAudioBackendTest, ALongRunKeepsOnlyItsRecentEventsInABoundedSpace) {
  SilentAudioBackend backend;
  constexpr VoiceId kVoices = 3 * SilentAudioBackend::kMaxEvents;
  for (VoiceId voice = 1; voice <= kVoices; ++voice) {
    backend.Start(voice, VoiceStart{});
    backend.Stop(voice);
  }
  const auto& events = backend.events();
  ASSERT_LE(events.size(), SilentAudioBackend::kMaxEvents);
  EXPECT_GE(events.size(), SilentAudioBackend::kMaxEvents / 2) << "the recent history stays";
  EXPECT_EQ(events.back().kind, AudioEventKind::Stop);
  EXPECT_EQ(events.back().voice, kVoices) << "the latest event is kept";
  EXPECT_LT(events.front().voice, events.back().voice) << "oldest first";
  // A soak of a million frames must not hold megabytes of it.
  EXPECT_LE(events.capacity() * sizeof(AudioEvent), 512u * 1024u);
  EXPECT_TRUE(backend.voices().empty());
}

}  // namespace
}  // namespace qx::test
