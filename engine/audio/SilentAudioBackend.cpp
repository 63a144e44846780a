/*
 * Keeps a list of the voices that are playing and a bounded log of what was asked of the backend,
 * without making any sound. Calls that name a voice look it up in voices_, update or remove it,
 * and pass a snapshot through Record to Append, which alone adds to events_. Global changes skip
 * the voice list and go straight to Append. A call for a voice that is not listed changes nothing
 * and logs nothing.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace qx {

// A null clip still gives a listed voice, with an empty path. A voice that starts paused logs Play
// or OneShot and no separate Pause event.
void SilentAudioBackend::Start(VoiceId voice, const VoiceStart& start) {
  SilentVoice started{voice,        start.clip ? start.clip->resourcePath() : std::string(),
                      start.loop,   start.oneShot,
                      start.paused, start.volume};
  voices_.push_back(started);
  Record(start.oneShot ? AudioEventKind::OneShot : AudioEventKind::Play, started);
}

void SilentAudioBackend::Stop(VoiceId voice) { Remove(voice, AudioEventKind::Stop); }

void SilentAudioBackend::Finished(VoiceId voice) { Remove(voice, AudioEventKind::Finished); }

void SilentAudioBackend::SetPaused(VoiceId voice, bool paused) {
  SilentVoice* found = Find(voice);
  // Repeating the current state logs nothing, whereas SetVolume logs even an unchanged volume.
  if (!found || found->paused == paused) return;
  found->paused = paused;
  Record(paused ? AudioEventKind::Pause : AudioEventKind::Resume, *found);
}

void SilentAudioBackend::SetVolume(VoiceId voice, float volume) {
  SilentVoice* found = Find(voice);
  if (!found) return;
  found->volume = volume;
  Record(AudioEventKind::Volume, *found);
}

void SilentAudioBackend::GlobalChanged(const GlobalAudioState& state) {
  const double now = Time::realtimeSinceStartup();
  if (state.paused != global_.paused) {
    Append(
        {state.paused ? AudioEventKind::GlobalPause : AudioEventKind::GlobalResume, 0, {}, now, false, 0.0f});
  }
  // Muting counts as volume 0, so muting at volume 0.5 logs 0.0, and changing the volume while
  // muted logs nothing.
  const float heard = state.muted ? 0.0f : state.volume;
  const float wasHeard = global_.muted ? 0.0f : global_.volume;
  if (heard != wasHeard) Append({AudioEventKind::GlobalVolume, 0, {}, now, false, heard});
  global_ = state;
}

// Looks only at each voice's own pause and volume, not at global_. A clip playing on two voices is
// listed twice.
std::vector<std::string> SilentAudioBackend::AudibleClips() const {
  std::vector<std::string> clips;
  for (const SilentVoice& voice : voices_) {
    if (!voice.paused && voice.volume > 0.0f) clips.push_back(voice.clip);
  }
  return clips;
}

// The pointer leads into voices_, so adding or erasing a voice can invalidate it.
SilentVoice* SilentAudioBackend::Find(VoiceId voice) {
  auto found = std::find_if(voices_.begin(), voices_.end(),
                            [voice](const SilentVoice& v) { return v.voice == voice; });
  return found == voices_.end() ? nullptr : &*found;
}

void SilentAudioBackend::Record(AudioEventKind kind, const SilentVoice& voice) {
  Append({kind, voice.voice, voice.clip, Time::realtimeSinceStartup(), voice.loop, voice.volume});
}

void SilentAudioBackend::Append(AudioEvent event) {
  // A long headless run keeps only its recent history.
  if (events_.size() >= kMaxEvents) events_.erase(events_.begin(), events_.begin() + kMaxEvents / 2);
  events_.push_back(std::move(event));
}

void SilentAudioBackend::Remove(VoiceId voice, AudioEventKind kind) {
  const SilentVoice* found = Find(voice);
  if (!found) return;
  // Logged before the erase, because found points at the element about to go.
  Record(kind, *found);
  voices_.erase(voices_.begin() + (found - voices_.data()));
}

const char* ToString(AudioEventKind kind) {
  switch (kind) {
    case AudioEventKind::Play:
      return "Play";
    case AudioEventKind::OneShot:
      return "OneShot";
    case AudioEventKind::Stop:
      return "Stop";
    case AudioEventKind::Finished:
      return "Finished";
    case AudioEventKind::Pause:
      return "Pause";
    case AudioEventKind::Resume:
      return "Resume";
    case AudioEventKind::Volume:
      return "Volume";
    case AudioEventKind::GlobalPause:
      return "GlobalPause";
    case AudioEventKind::GlobalResume:
      return "GlobalResume";
    case AudioEventKind::GlobalVolume:
      return "GlobalVolume";
  }
  return "?";
}

}  // namespace qx
