/*
 * Steps the lamps of a waiting wheel as three timed state machines that write one shared list,
 * lit_. Update runs each step whose timer is due, and the step sets up the next wait. Blinking
 * hands over to the chase and the chase back to blinking. StartWinner stops neither of them, so
 * Stop belongs before it.
 */
#include "game/ui/rewards/LampMarquee.h"

#include <algorithm>
#include <utility>

namespace qx {

bool LampMarquee::Timer::Due(float seconds) {
  if (!running) return false;
  if (nextFrame) {
    nextFrame = false;
    return true;
  }
  // A finished timer stays due until its step stops or rearms it. Any overshoot is lost, since
  // Wait sets a fresh time.
  left -= seconds;
  return left <= 0.0f;
}

LampMarquee::LampMarquee(int lampCount, IntDraw draw)
    : lit_(static_cast<size_t>(lampCount > 0 ? lampCount : 0), false), draw_(std::move(draw)) {}

void LampMarquee::Start() {
  std::fill(lit_.begin(), lit_.end(), false);
  chase_.running = false;
  chaseLitPhase_ = false;
  winner_.running = false;
  StartBlink(false, true);
}

void LampMarquee::Stop() {
  std::fill(lit_.begin(), lit_.end(), false);
  blink_.running = false;
  chase_.running = false;
  chaseLitPhase_ = false;
  winner_.running = false;
}

void LampMarquee::StartWinner(int lamp) {
  if (lamp < 0 || lamp >= static_cast<int>(lit_.size())) return;
  winnerLamp_ = lamp;
  winnerHalfSteps_ = 0;
  lit_[static_cast<size_t>(lamp)] = true;
  winner_.Wait(kWinnerHalfBlink);
}

void LampMarquee::Update(float seconds) {
  if (blink_.Due(seconds)) BlinkStep();
  if (chase_.Due(seconds)) ChaseStep();
  if (winner_.Due(seconds)) WinnerStep();
}

void LampMarquee::StartBlink(bool evenLit, bool oddLit) {
  evenLit_ = evenLit;
  oddLit_ = oddLit;
  blink_.Wait(kBlinkRound);
}

void LampMarquee::BlinkStep() {
  blink_.running = false;
  ++blinkRounds_;
  for (size_t i = 0; i < lit_.size(); ++i) lit_[i] = (i % 2 == 1) ? oddLit_ : evenLit_;
  // Draws run from 10 to 24, so rounds 1 to 9 always continue and round 24 never does. At round
  // 10, a draw of 10 starts the chase and 11 blinks on.
  if (blinkRounds_ < draw_(10, 25)) {
    StartBlink(oddLit_, evenLit_);
    return;
  }
  chaseLamp_ = 0;
  ChaseStep();
}

void LampMarquee::ChaseStep() {
  chase_.running = false;
  if (chaseLitPhase_) {
    // The lit lamp's time is over: dark for one frame, then the next lamp.
    lit_[static_cast<size_t>(chaseLamp_)] = false;
    chaseLitPhase_ = false;
    ++chaseLamp_;
    chase_.WaitFrame();
    return;
  }
  if (chaseLamp_ >= static_cast<int>(lit_.size())) {
    blinkRounds_ = 0;
    StartBlink(false, true);
    return;
  }
  lit_[static_cast<size_t>(chaseLamp_)] = true;
  chaseLitPhase_ = true;
  chase_.Wait(kChaseLit);
}

void LampMarquee::WinnerStep() {
  winner_.running = false;
  ++winnerHalfSteps_;
  // Odd steps end a lit wait (go dark), even ones a dark wait (light again).
  lit_[static_cast<size_t>(winnerLamp_)] = winnerHalfSteps_ % 2 == 0;
  // Step 16 is even, so the lamp ends lit after about 2.4 s.
  if (winnerHalfSteps_ < 2 * kWinnerBlinks) winner_.Wait(kWinnerHalfBlink);
}

}  // namespace qx
