/*
 * Checks the two counters against their limits, completed levels first. A start after a rewarded
 * video returns before either counter is touched, so a due interstitial stays due for the next
 * start.
 */
#include "game/ui/InterstitialGate.h"

#include "game/core/GameConfig.h"

namespace qx {

LevelStartInterstitial TakeLevelStartInterstitial(bool alreadyRewardVideo) {
  if (alreadyRewardVideo) return LevelStartInterstitial::None;
  if (GameConfig::LevelsSinceInterstitial >= GameConfig::GetInterstitialInterval()) {
    GameConfig::LevelsSinceInterstitial = 0;
    GameConfig::NextInterstitialInterval();
    return LevelStartInterstitial::SucceedLevel;
  }
  if (GameConfig::BackToMainCount >= GameConfig::BackToMainInterstitialInterval) {
    GameConfig::BackToMainCount = 0;
    return LevelStartInterstitial::FailedLevel;
  }
  return LevelStartInterstitial::None;
}

}  // namespace qx
