/*
 * Plays sounds for a component through voices that the audio system owns. The source keeps the id
 * of its main clip's voice and a paused flag; one-shots are reached through the source they belong
 * to, so Stop and Pause cover them as well.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/UIMethods.h"

namespace qx {

QX_REGISTER_COMPONENT(AudioSource) {
  type.Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("loop", &AudioSource::loop)
      .Field("mute", &AudioSource::mute)
      .Field("playOnAwake", &AudioSource::playOnAwake);
}

// A scene file lets a button sound by binding its click to the source that holds the click clip.
QX_REGISTER_UI_METHOD(AudioSource, Play);

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) return;
  AudioSystem* audio = AudioSystem::Current();
  if (!audio) return;
  // The flag alone is not enough: Pause sets it even when nothing plays, and then there is no
  // voice to resume and the clip has to start.
  if (paused_ && audio->IsLive(voice_)) {
    UnPause();
    return;
  }
  StartClip();
}

void AudioSource::StartClip() {
  AudioSystem* audio = AudioSystem::Current();
  if (!audio) return;
  // Ends the previous main voice so that the clip never sounds twice, and leaves one-shots
  // running. An id of 0 matches no voice.
  audio->Stop(voice_);
  paused_ = false;
  // May be 0, when there is no clip or the sound was dropped under a global pause.
  voice_ = audio->Start(*this, clip, 1.0f, loop, false);
}

void AudioSource::Stop() {
  if (AudioSystem* audio = AudioSystem::Current()) audio->StopAll(*this);
  voice_ = 0;
  paused_ = false;
}

void AudioSource::Pause() {
  AudioSystem* audio = AudioSystem::Current();
  if (!audio || paused_) return;
  paused_ = true;
  audio->SetSourcePaused(*this, true);
}

void AudioSource::UnPause() {
  AudioSystem* audio = AudioSystem::Current();
  if (!audio || !paused_) return;
  paused_ = false;
  audio->SetSourcePaused(*this, false);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  if (!IsActiveAndEnabled()) return;
  // The id is not kept, so time() goes on reporting the main clip.
  if (AudioSystem* audio = AudioSystem::Current()) audio->Start(*this, oneShot, volumeScale, false, true);
}

bool AudioSource::isPlaying() const {
  const AudioSystem* audio = AudioSystem::Current();
  return audio && !paused_ && audio->AnyLive(*this);
}

float AudioSource::time() const {
  const AudioSystem* audio = AudioSystem::Current();
  return audio ? float(audio->PlaybackTime(voice_)) : 0.0f;
}

void AudioSource::OnEnable() {
  // Goes past Play, so the clip starts from the beginning and a paused state is cleared.
  if (playOnAwake) StartClip();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace qx
