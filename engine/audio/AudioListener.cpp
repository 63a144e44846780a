/*
 * Passes each call on to the audio system of the current engine. Without one, setters do nothing
 * and getters answer not paused, not muted and full volume.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace qx {

void AudioListener::SetPause(bool paused) {
  if (AudioSystem* audio = AudioSystem::Current()) audio->SetPaused(paused);
}

bool AudioListener::pause() {
  const AudioSystem* audio = AudioSystem::Current();
  return audio && audio->paused();
}

void AudioListener::SetMute(bool muted) {
  if (AudioSystem* audio = AudioSystem::Current()) audio->SetMuted(muted);
}

bool AudioListener::mute() {
  const AudioSystem* audio = AudioSystem::Current();
  return audio && audio->muted();
}

// The audio system clamps the value, so volume() gives 1 after SetVolume(2).
void AudioListener::SetVolume(float volume) {
  if (AudioSystem* audio = AudioSystem::Current()) audio->SetVolume(volume);
}

float AudioListener::volume() {
  const AudioSystem* audio = AudioSystem::Current();
  return audio ? audio->volume() : 1.0f;
}

}  // namespace qx
