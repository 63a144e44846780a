#pragma once
// Where voices are heard. The audio system decides what plays, how loud and when a voice is over; a
// backend only carries that out. Volumes and pause flags arrive already combined with the global ones.

#include <cstdint>
#include <memory>

namespace qx {

class AudioClip;

using VoiceId = uint32_t;  // 0 is no voice

struct VoiceStart {
  std::shared_ptr<const AudioClip> clip;
  float volume = 1.0f;  // 0..1
  bool loop = false;
  bool oneShot = false;
  bool paused = false;  // start held, to be resumed later
};

struct GlobalAudioState {
  bool paused = false;
  bool muted = false;
  float volume = 1.0f;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;
  virtual void Start(VoiceId voice, const VoiceStart& start) = 0;
  virtual void Stop(VoiceId voice) = 0;
  // The voice reached the end of its clip; nothing needs to be cut off.
  virtual void Finished(VoiceId voice) = 0;
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  // The global settings changed (the per-voice effects arrive through SetPaused and SetVolume).
  virtual void GlobalChanged(const GlobalAudioState&) {}
};

}  // namespace qx
