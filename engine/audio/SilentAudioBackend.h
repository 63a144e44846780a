#pragma once
// The backend of headless runs and tests: no sound, but a record of everything asked of it and the set
// of voices that would be sounding now.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace qx {

enum class AudioEventKind {
  Play,
  OneShot,
  Stop,
  Finished,
  Pause,
  Resume,
  Volume,
  GlobalPause,
  GlobalResume,
  GlobalVolume
};

struct AudioEvent {
  AudioEventKind kind = AudioEventKind::Play;
  VoiceId voice = 0;  // 0 for global events
  std::string clip;   // resource path of the voice's clip
  double time = 0.0;  // real time since startup, seconds
  bool loop = false;
  float volume = 0.0f;  // the voice's (or for GlobalVolume the global) volume after the event
};

struct SilentVoice {
  VoiceId voice = 0;
  std::string clip;
  bool loop = false;
  bool oneShot = false;
  bool paused = false;
  float volume = 0.0f;
};

class SilentAudioBackend : public AudioBackend {
 public:
  // Enough for any test's look at what was played; small, because a headless soak plays for hours and
  // the full record would be megabytes that nobody reads.
  static constexpr size_t kMaxEvents = 4096;

  const char* name() const override { return "silent"; }
  void Start(VoiceId voice, const VoiceStart& start) override;
  void Stop(VoiceId voice) override;
  void Finished(VoiceId voice) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void SetVolume(VoiceId voice, float volume) override;
  void GlobalChanged(const GlobalAudioState& state) override;

  // The most recent events, oldest first (at most kMaxEvents).
  const std::vector<AudioEvent>& events() const { return events_; }
  void ClearEvents() { events_.clear(); }
  const std::vector<SilentVoice>& voices() const { return voices_; }
  // Clips of the voices that are neither paused nor silent.
  std::vector<std::string> AudibleClips() const;

 private:
  SilentVoice* Find(VoiceId voice);
  void Record(AudioEventKind kind, const SilentVoice& voice);
  void Append(AudioEvent event);
  void Remove(VoiceId voice, AudioEventKind kind);

  std::vector<AudioEvent> events_;
  std::vector<SilentVoice> voices_;
  GlobalAudioState global_;
};

const char* ToString(AudioEventKind kind);

}  // namespace qx
