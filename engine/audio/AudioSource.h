#pragma once
// Plays clips on an object. One main clip (`clip`, started by Play, optionally looping) and any number
// of one-shots on top. A source that becomes active with `playOnAwake` plays its clip; one that is
// disabled, deactivated or destroyed goes quiet. `volume` and `mute` take effect while playing; `loop`
// is read when the clip starts.

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace qx {

class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1.0f;  // 0..1
  bool loop = false;
  bool mute = false;
  bool playOnAwake = true;

  // Starts `clip` from the beginning (a clip already playing restarts); resumes it when paused.
  void Play();
  // Stops the clip and the one-shots.
  void Stop();
  void Pause();
  void UnPause();
  // Plays `oneShot` once over whatever plays, at `volumeScale` of this source's volume.
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
  // The clip or a one-shot is sounding (a paused source is not playing; a global pause does not count).
  bool isPlaying() const;
  // Seconds into the main clip.
  float time() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void StartClip();

  VoiceId voice_ = 0;
  bool paused_ = false;
};

}  // namespace qx
