/*
 * Keeps the list of voices and decides from it what is live, how loud it is and when it ends; the
 * backend is told and never asked. Start adds a voice, and PollEvents, meant to run once a frame,
 * moves playheads on and removes what is over. The device opens on another thread, but its result
 * is taken on the thread that calls backend() or PollEvents, with a silent backend standing in
 * until then. Each backend receives the global state when it is installed.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/app/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/audio/detail/MixerAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace qx {
namespace {

constexpr int kAudioSystemOrder = 200;

const bool registered = [] {
  SystemRegistry::Register({"Audio", kAudioSystemOrder, [](Engine& engine) -> std::unique_ptr<EngineSystem> {
                              return std::make_unique<AudioSystem>(!engine.options().headless);
                            }});
  return true;
}();

}  // namespace

AudioSystem::AudioSystem(bool windowed) : AudioSystem(windowed, OpenMixerAudioBackendOnOwnThread) {}

AudioSystem::AudioSystem(bool windowed, DeviceOpener openDevice) : windowed_(windowed) {
  // The async policy matters: a deferred task would never report ready to the zero wait in
  // TakeOpenedDevice, and the device would not be taken.
  if (windowed_) opening_ = std::async(std::launch::async, std::move(openDevice));
}

AudioSystem::~AudioSystem() {
  // Voices are stopped while the backend still exists. The get below waits for an opener that is
  // still running.
  StopWhere([](const Voice&) { return true; });
  // A device that opened after the last frame is closed here, on this thread, like an installed one.
  if (opening_.valid()) (void)opening_.get();
}

AudioSystem* AudioSystem::Current() {
  Engine* engine = Engine::Current();
  return engine ? engine->GetSystem<AudioSystem>() : nullptr;
}

// The silent backend made here does not end the opening: the future stays valid, and PollEvents
// swaps the device in later.
AudioBackend& AudioSystem::backend() {
  if (!backend_ && opening_.valid()) TakeOpenedDevice();
  if (!backend_) {
    backend_ = std::make_unique<SilentAudioBackend>();
    backend_->GlobalChanged(global_);
  }
  return *backend_;
}

void AudioSystem::TakeOpenedDevice() {
  // A wait of zero only asks, so a frame is not held up.
  if (opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  // Taking the result makes the future invalid, so this happens once. After a failure the silent
  // backend stays in use.
  Result<std::unique_ptr<AudioBackend>> mixer = opening_.get();
  if (!mixer) {
    Log::Warning("audio: " + mixer.error() + "; playing silently");
    return;
  }
  // The stand-in goes; the voices it held start over on the device, where they are meant to be heard.
  backend_ = std::move(mixer.value());
  backend_->GlobalChanged(global_);
  // Each voice is handed over with its current loudness and pause state, as the new backend knows
  // nothing of earlier calls.
  for (const Voice& voice : voices_) {
    backend_->Start(voice.id, VoiceStart{voice.clip, voice.heardVolume, voice.loop, voice.oneShot,
                                         global_.paused || voice.sourcePaused});
  }
}

void AudioSystem::UseBackend(std::unique_ptr<AudioBackend> backend) {
  StopWhere([](const Voice&) { return true; });
  // Waits for the opener to end and discards its result; left pending, the device would replace
  // the given backend at a later poll.
  if (opening_.valid()) (void)opening_.get();  // the given backend replaces the device, opened or not
  backend_ = std::move(backend);
  if (backend_) backend_->GlobalChanged(global_);
}

void AudioSystem::SetPaused(bool paused) {
  if (global_.paused == paused) return;
  global_.paused = paused;
  ApplyGlobal();
}

void AudioSystem::SetMuted(bool muted) {
  if (global_.muted == muted) return;
  global_.muted = muted;
  ApplyGlobal();
}

void AudioSystem::SetVolume(float volume) {
  // 2.5 becomes 1 and -1 becomes 0. NaN would pass through clamp unchanged, so a value that is not
  // finite counts as full volume.
  const float clamped = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
  if (global_.volume == clamped) return;
  global_.volume = clamped;
  ApplyGlobal();
}

void AudioSystem::ApplyGlobal() {
  // Without a backend there are no voices either, since Start asks for the backend before it adds
  // one. The settings reach the backend when it is installed.
  if (!backend_) return;
  backend_->GlobalChanged(global_);
  for (Voice& voice : voices_) {
    // A voice is held while either pause is on, so ending the global pause does not wake a source
    // that was paused by itself.
    backend_->SetPaused(voice.id, global_.paused || voice.sourcePaused);
    const float heard = HeardVolume(voice);
    if (heard != voice.heardVolume) {
      voice.heardVolume = heard;
      backend_->SetVolume(voice.id, heard);
    }
  }
}

float AudioSystem::HeardVolume(const Voice& voice) const {
  const AudioSource* source = voice.source.Get();
  if (!source || source->mute || global_.muted) return 0.0f;
  // Source volume 0.5, scale 0.5 and master 0.8 give 0.2. Only the product is clamped, so a source
  // at 2 under a master of 0.5 is heard at 1.
  const float level = source->volume * voice.volumeScale * global_.volume;
  return std::isfinite(level) ? std::clamp(level, 0.0f, 1.0f) : 0.0f;
}

VoiceId AudioSystem::Start(const AudioSource& source, std::shared_ptr<const AudioClip> clip,
                           float volumeScale, bool loop, bool oneShot) {
  if (!clip) return 0;
  // Under a global pause only a looping main clip may start; it waits and sounds on resume.
  if (global_.paused && (oneShot || !loop)) return 0;
  Voice voice;
  voice.id = nextVoice_++;
  voice.source = &source;
  voice.clip = clip;
  voice.volumeScale = volumeScale;
  voice.loop = loop && !oneShot;
  voice.oneShot = oneShot;
  // Remembered as the level the backend has been given; later changes are sent only when they
  // differ from it.
  voice.heardVolume = HeardVolume(voice);
  backend().Start(voice.id,
                  VoiceStart{std::move(clip), voice.heardVolume, voice.loop, oneShot, global_.paused});
  // Added after the backend has been asked for: that call can install the device and start the
  // voices in the list, which would start this one twice.
  voices_.push_back(std::move(voice));
  return voices_.back().id;
}

void AudioSystem::Stop(VoiceId id) {
  StopWhere([id](const Voice& voice) { return voice.id == id; });
}

void AudioSystem::StopAll(const AudioSource& source) {
  const HandleId handle = source.handle();
  StopWhere([handle](const Voice& voice) { return voice.source.id() == handle; });
}

void AudioSystem::StopWhere(const std::function<bool(const Voice&)>& which) {
  // Moves the voices to stop behind those to keep, whose order is unchanged, so the backend can be
  // told before they are erased.
  auto stopped = std::stable_partition(voices_.begin(), voices_.end(),
                                       [&](const Voice& voice) { return !which(voice); });
  // Tests the pointer instead of calling backend(), which would create a backend just to stop
  // nothing.
  if (backend_) {
    for (auto it = stopped; it != voices_.end(); ++it) backend_->Stop(it->id);
  }
  voices_.erase(stopped, voices_.end());
}

void AudioSystem::SetSourcePaused(const AudioSource& source, bool paused) {
  for (Voice& voice : voices_) {
    if (voice.source.id() != source.handle() || voice.sourcePaused == paused) continue;
    voice.sourcePaused = paused;
    // Under a global pause the backend already holds the voice, so only the flag changes;
    // ApplyGlobal sends the combined state when that pause ends.
    if (!global_.paused) backend().SetPaused(voice.id, paused);
  }
}

bool AudioSystem::IsLive(VoiceId id) const {
  return id != 0 &&
         std::any_of(voices_.begin(), voices_.end(), [id](const Voice& voice) { return voice.id == id; });
}

// Looks at the source's own pause and not the global one, so a voice held by the global pause
// still counts.
bool AudioSystem::AnyLive(const AudioSource& source) const {
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& voice) {
    return voice.source.id() == source.handle() && !voice.sourcePaused;
  });
}

double AudioSystem::PlaybackTime(VoiceId id) const {
  auto found =
      std::find_if(voices_.begin(), voices_.end(), [id](const Voice& voice) { return voice.id == id; });
  return found == voices_.end() ? 0.0 : found->playhead;
}

void AudioSystem::PollEvents() {
  if (opening_.valid()) TakeOpenedDevice();
  // Audio runs on real time: a game paused through the time scale still sounds.
  const double elapsed = Time::unscaledDeltaTime();
  // Voices whose source is gone are cut off first, through Stop, as their clips have not reached
  // the end.
  StopWhere([](const Voice& voice) { return !voice.source; });
  for (Voice& voice : voices_) {
    if (global_.paused || voice.sourcePaused) continue;
    voice.playhead += elapsed;
    const double length = voice.clip->length();
    // In a loop of 2 seconds a playhead of 2.2 wraps to 0.2. A clip of length 0 is left out, as
    // fmod by zero gives NaN.
    if (voice.loop && length > 0.0) voice.playhead = std::fmod(voice.playhead, length);
  }
  // Not done through StopWhere, because these voices ended by themselves and the backend gets
  // Finished instead of Stop. A clip of length 0 that does not loop is over at its first poll.
  auto over = std::stable_partition(voices_.begin(), voices_.end(), [](const Voice& voice) {
    return voice.loop || voice.playhead < voice.clip->length();
  });
  if (backend_) {
    for (auto it = over; it != voices_.end(); ++it) backend_->Finished(it->id);
  }
  voices_.erase(over, voices_.end());
  for (Voice& voice : voices_) {
    // Sources change their volume and mute fields directly.
    const float heard = HeardVolume(voice);
    if (heard == voice.heardVolume) continue;
    voice.heardVolume = heard;
    backend().SetVolume(voice.id, heard);
  }
}

}  // namespace qx
