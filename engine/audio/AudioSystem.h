#pragma once
// The voices of the running engine: what each audio source plays, how far each voice has got and the
// global pause, mute and volume. Voice timing is kept here, in real time, so that headless runs and the
// mixer agree on when a sound is over; the backend (silent when headless, SDL_mixer in a window) only
// makes the sound.
//
// While the global pause is on, playing voices hold where they are and resume with it; a loop started
// meanwhile waits with them, a sound that does not loop is dropped instead of piling up for later.
//
// In a window the sound device opens on a thread of its own from the start, as opening it can take a
// tenth of a second (a system that tries one sound server after another): the first frames do not wait
// for it. Until it is open the voices play silently; then those still playing start on the device.

#include <functional>
#include <future>
#include <memory>
#include <vector>

#include "engine/app/EngineSystem.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Handle.h"
#include "engine/core/Result.h"

namespace qx {

class AudioSource;

class AudioSystem : public EngineSystem {
 public:
  using DeviceOpener = std::function<Result<std::unique_ptr<AudioBackend>>()>;
  // A windowed system opens the SDL_mixer device, or what `openDevice` gives (tests).
  explicit AudioSystem(bool windowed);
  AudioSystem(bool windowed, DeviceOpener openDevice);
  ~AudioSystem() override;

  // The system of the current engine, or null when no engine runs.
  static AudioSystem* Current();

  void SetPaused(bool paused);
  bool paused() const { return global_.paused; }
  void SetMuted(bool muted);
  bool muted() const { return global_.muted; }
  void SetVolume(float volume);  // clamped to 0..1
  float volume() const { return global_.volume; }

  // Starts a voice of `source`; 0 when nothing starts (no clip, or dropped while paused).
  VoiceId Start(const AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale,
                bool loop, bool oneShot);
  void Stop(VoiceId voice);
  void StopAll(const AudioSource& source);
  void SetSourcePaused(const AudioSource& source, bool paused);
  bool IsLive(VoiceId voice) const;
  bool AnyLive(const AudioSource& source) const;
  // Seconds into the voice's clip.
  double PlaybackTime(VoiceId voice) const;

  // The backend, opened on first use (a silent stand-in while the sound device is still opening).
  AudioBackend& backend();
  // Replaces the backend (tests); the voices playing are stopped first.
  void UseBackend(std::unique_ptr<AudioBackend> backend);

  void PollEvents() override;

 private:
  struct Voice {
    VoiceId id = 0;
    Ref<const AudioSource> source;
    std::shared_ptr<const AudioClip> clip;
    float volumeScale = 1.0f;
    bool loop = false;
    bool oneShot = false;
    bool sourcePaused = false;
    double playhead = 0.0;
    float heardVolume = 0.0f;
  };

  float HeardVolume(const Voice& voice) const;
  void ApplyGlobal();
  void StopWhere(const std::function<bool(const Voice&)>& which);
  // Installs the sound device once it has opened, and starts on it the voices playing by then.
  void TakeOpenedDevice();

  bool windowed_;
  std::unique_ptr<AudioBackend> backend_;
  std::future<Result<std::unique_ptr<AudioBackend>>> opening_;  // the sound device, while it opens
  std::vector<Voice> voices_;
  GlobalAudioState global_;
  VoiceId nextVoice_ = 1;
};

}  // namespace qx
