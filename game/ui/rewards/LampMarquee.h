#pragma once
// The lamps of a wheel's slices while it waits: rounds of alternate blinking (odd and even slices in
// turn, 0.2 s a round) until a fresh draw in [10, 25) is not above the round count, then one chase around
// the slices (0.1 s lit each, then one frame dark), then blinking again from a zero count. After a spin
// the winner blinks eight times and stays lit. Both wheels run one each; the component steps it every
// frame and lights its lamp images from lit().

#include <vector>

#include "game/ui/rewards/WheelRules.h"

namespace qx {

class LampMarquee {
 public:
  static constexpr float kBlinkRound = 0.2f;
  static constexpr float kChaseLit = 0.1f;
  static constexpr float kWinnerHalfBlink = 0.15f;
  static constexpr int kWinnerBlinks = 8;

  LampMarquee(int lampCount, IntDraw draw);

  // WheelAnimation(true): every lamp dark, blinking starts. The round count goes on from where an
  // interrupted run left it.
  void Start();
  // WheelAnimation(false): every lamp dark, blinking, chase and winner blink stopped.
  void Stop();
  // BlinkWinner: the lamp lit, then eight blinks, ending lit.
  void StartWinner(int lamp);

  // Advances by one frame of `seconds`.
  void Update(float seconds);

  const std::vector<bool>& lit() const { return lit_; }
  int blinkRounds() const { return blinkRounds_; }
  bool chasing() const { return chase_.running; }
  bool blinking() const { return blink_.running; }
  bool winnerBlinking() const { return winner_.running; }

 private:
  // One of the three routines: running, seconds left in its wait, or waiting for the next frame.
  struct Timer {
    bool running = false;
    float left = 0.0f;
    bool nextFrame = false;
    void Wait(float seconds) {
      running = true;
      left = seconds;
      nextFrame = false;
    }
    void WaitFrame() {
      running = true;
      nextFrame = true;
    }
    // True when the wait is over in this frame.
    bool Due(float seconds);
  };

  void StartBlink(bool evenLit, bool oddLit);
  void BlinkStep();
  void ChaseStep();
  void WinnerStep();

  std::vector<bool> lit_;
  IntDraw draw_;
  int blinkRounds_ = 0;

  Timer blink_;
  bool evenLit_ = false;
  bool oddLit_ = true;

  Timer chase_;
  int chaseLamp_ = 0;
  bool chaseLitPhase_ = false;  // waiting with the lamp lit, else the dark frame after it

  Timer winner_;
  int winnerLamp_ = 0;
  int winnerHalfSteps_ = 0;  // of the sixteen waits
};

}  // namespace qx
