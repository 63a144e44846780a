/*
 * Object lifetime does the work here: construction copies the GameConfig statics into members, and
 * destruction writes those copies back. The object must therefore exist before a test's first
 * change, since the values standing at that moment are the ones restored. Nested instances have to
 * end in reverse order, as block scopes do.
 */
#pragma once
// Restores every changeable member of GameConfig when it goes out of scope, so a test can set switches,
// counters and pools freely without leaking them into the next test.

#include <chrono>
#include <map>
#include <vector>

#include "game/core/GameConfig.h"

namespace qx {

class ScopedGameConfig {
 public:
  // Not empty in effect: it runs the member initializers below, which take the snapshot.
  ScopedGameConfig() = default;
  ScopedGameConfig(const ScopedGameConfig&) = delete;
  ScopedGameConfig& operator=(const ScopedGameConfig&) = delete;

  // A newly added setting needs both an initializer below and an assignment here.
  ~ScopedGameConfig() {
    GameConfig::TestMode = testMode_;
    GameConfig::NoAdsMode = noAdsMode_;
    GameConfig::InterstitialEnabled = interstitialEnabled_;
    GameConfig::Language = language_;
    GameConfig::InterstitialIntervalIndex = interstitialIntervalIndex_;
    GameConfig::LevelsSinceInterstitial = levelsSinceInterstitial_;
    GameConfig::BackToMainCount = backToMainCount_;
    GameConfig::TrialOfferCounter = trialOfferCounter_;
    GameConfig::TrialEndTipShown = trialEndTipShown_;
    GameConfig::RetryRequested = retryRequested_;
    GameConfig::IsNewUser = isNewUser_;
    GameConfig::RegisterTime = registerTime_;
    GameConfig::SubLevelLibraries = subLevelLibraries_;
    GameConfig::BossLevelLibrary = bossLevelLibrary_;
    GameConfig::BossLevelOverrides = bossLevelOverrides_;
  }

 private:
  bool testMode_ = GameConfig::TestMode;
  bool noAdsMode_ = GameConfig::NoAdsMode;
  bool interstitialEnabled_ = GameConfig::InterstitialEnabled;
  Language language_ = GameConfig::Language;
  int interstitialIntervalIndex_ = GameConfig::InterstitialIntervalIndex;
  int levelsSinceInterstitial_ = GameConfig::LevelsSinceInterstitial;
  // With 2 here at construction and 5 set by the test, the destructor puts 2 back.
  int backToMainCount_ = GameConfig::BackToMainCount;
  int trialOfferCounter_ = GameConfig::TrialOfferCounter;
  bool trialEndTipShown_ = GameConfig::TrialEndTipShown;
  bool retryRequested_ = GameConfig::RetryRequested;
  bool isNewUser_ = GameConfig::IsNewUser;
  std::chrono::local_seconds registerTime_ = GameConfig::RegisterTime;
  // Held by value, so adding or removing pools in a test leaves this copy unchanged.
  std::vector<LevelLibraryPool> subLevelLibraries_ = GameConfig::SubLevelLibraries;
  LevelLibraryPool bossLevelLibrary_ = GameConfig::BossLevelLibrary;
  std::map<int, int> bossLevelOverrides_ = GameConfig::BossLevelOverrides;
};

}  // namespace qx
