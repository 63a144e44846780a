#pragma once
// The global audio switches for game code: pause everything (the sound setting), mute, master volume.
// They belong to the running engine and last across scene loads.

namespace qx {

class AudioListener {
 public:
  static void SetPause(bool paused);
  static bool pause();
  static void SetMute(bool muted);
  static bool mute();
  static void SetVolume(float volume);  // 0..1
  static float volume();
};

}  // namespace qx
