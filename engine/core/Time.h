#pragma once
// Clocks of the running engine. Game time runs at `timeScale` and stops while the game is paused by it;
// real time always runs. All values are seconds.

namespace qx {

struct TimeState {
  double time = 0.0;          // game time since start
  double unscaledTime = 0.0;  // frame-clock time since start, ignoring timeScale
  double realtimeSinceStartup = 0.0;
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float timeScale = 1.0f;
  double fixedTime = 0.0;
  int frameCount = 0;
  bool inFixedStep = false;
};

class Time {
 public:
  static constexpr float fixedDeltaTime = 0.02f;
  static constexpr int kMaxFixedStepsPerFrame = 5;
  // Longest frame the clocks accept; a longer stall is not replayed.
  static constexpr float kMaxFrameTime = 0.1f;

  static double time() { return State().inFixedStep ? State().fixedTime : State().time; }
  static double unscaledTime() { return State().unscaledTime; }
  static double realtimeSinceStartup() { return State().realtimeSinceStartup; }
  // Inside FixedUpdate this is the fixed step.
  static float deltaTime() {
    return State().inFixedStep ? fixedDeltaTime * State().timeScale : State().deltaTime;
  }
  static float unscaledDeltaTime() { return State().unscaledDeltaTime; }
  static int frameCount() { return State().frameCount; }
  static float timeScale() { return State().timeScale; }
  static void SetTimeScale(float scale) { State().timeScale = scale < 0.0f ? 0.0f : scale; }

  static TimeState& State();
};

}  // namespace qx
