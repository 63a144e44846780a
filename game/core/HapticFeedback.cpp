/*
 * Holds the strongest pending impact and the vibration hook as state shared by the whole program,
 * and plays the impact once the pacing's interval is up.
 */
#include "game/core/HapticFeedback.h"

#include <utility>

#include "engine/platform/Haptics.h"
#include "engine/platform/PlatformServices.h"

namespace qx {
namespace {

std::function<bool()>& VibrationHook() {
  static std::function<bool()> hook;
  return hook;
}

}  // namespace

// Calling an empty std::function throws, so the hook is tested before it is called.
bool HapticFeedback::VibrationOn() { return !VibrationHook() || VibrationHook()(); }

void HapticFeedback::Raise(int level) {
  // A weaker request never lowers what is pending.
  if (VibrationOn() && pendingLevel < level) pendingLevel = level;
}

void HapticFeedback::RequestLightHaptic() { Raise(1); }
void HapticFeedback::RequestMediumHaptic() { Raise(2); }
void HapticFeedback::RequestHeavyHaptic() { Raise(3); }

void HapticFeedback::FlushHaptic() {
  // Cleared before the vibration check, so a request made before vibration was turned off is
  // dropped, not played later.
  const int level = pendingLevel;
  pendingLevel = 0;
  if (!VibrationOn() || level < 1 || level > 3) return;
  PlatformServices::Current().haptics().Play(level == 3   ? HapticImpact::Heavy
                                             : level == 2 ? HapticImpact::Medium
                                                          : HapticImpact::Light);
}

void HapticFeedback::SetVibrationHook(std::function<bool()> isVibrationOn) {
  VibrationHook() = std::move(isVibrationOn);
}

void HapticFeedback::ResetForTests() {
  pendingLevel = 0;
  VibrationHook() = nullptr;
}

void HapticFlushPacing::Update(float gameTime) {
  // With the interval at 0.2, a call at 0.15 returns and one at 0.25 flushes; the next flush then
  // waits until about 0.45, even if nothing was pending.
  if (gameTime - lastHapticFlushTime < hapticFlushInterval) return;
  HapticFeedback::FlushHaptic();
  lastHapticFlushTime = gameTime;
}

}  // namespace qx
