#pragma once
// Merges the vibration requests of a frame (every hit, blast and shot) into at most one impact, the
// strongest asked for, played when the main UI controller flushes. Requests and playing are gated by
// the player's vibration setting, read afresh at every call through a hook. Impacts go to the haptics
// of the platform services.

#include <functional>

namespace qx {

class HapticFeedback {
 public:
  // 0 none, 1 light, 2 medium, 3 heavy: the strongest impact asked for since the last flush.
  static inline int pendingLevel = 0;

  static void RequestLightHaptic();
  static void RequestMediumHaptic();
  static void RequestHeavyHaptic();
  // Plays the pending impact when vibration is on, then clears it either way.
  static void FlushHaptic();

  // Installed by the main UI controller: whether vibration is on. Without a hook it is on, the
  // player's default.
  static void SetVibrationHook(std::function<bool()> isVibrationOn);

  // Tests: nothing pending and no hook.
  static void ResetForTests();

 private:
  static bool VibrationOn();
  static void Raise(int level);
};

// The main UI controller's flush pacing: at most one flush every `hapticFlushInterval` seconds of game
// time, none in the first interval of the game.
struct HapticFlushPacing {
  float hapticFlushInterval = 0.2f;
  float lastHapticFlushTime = 0.0f;

  // Called every frame with the game time since the start, in seconds; flushes when the interval is up.
  void Update(float gameTime);
};

}  // namespace qx
