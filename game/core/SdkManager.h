#pragma once
// Starts the outside services once per run (social, adverts, attribution), keeps the interstitial
// loading cycle going and holds the callbacks that an interstitial request leaves waiting for its end.
// The start-up component drives it: InitSdks when it is created, InitAttribution on its first update,
// Update every frame, the pause flag and the quit.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/SecretKey.h"
#include "game/core/AdRecords.h"
#include "game/core/RetryBackoff.h"

namespace qx {

struct AppConfig;

class SdkManager {
 public:
  // The scene-object name the attribution service is told to answer to.
  static constexpr std::string_view kAttributionCallbackObject = "AttributionCallbacks";

  static SdkManager& Instance();

  // Process-wide: the first scene loaded again does not start the services again.
  static inline bool sdksStarted = false;
  static inline bool attributionStarted = false;

  // Each runs at most once, then is emptied; a new value replaces a waiting one.
  std::function<void()> OnInterstitialClosedAction;
  std::function<void()> OnInterstitialOpenedAction;
  std::function<void()> OnInterstitialClickedAction;
  bool bannerLoaded = false;

  // The keys and identifier of the services; the shipped values until the program configures others.
  void Configure(const AppConfig& config);

  // createInitObjects makes the start-up objects; empty when the scene lists none.
  void InitSdks(const std::function<void()>& createInitObjects);
  void InitAttribution();
  // Every frame, with the real time in seconds: a failed interstitial load is retried when its delay is up.
  void Update(double realTime);
  void OnPauseChanged(bool paused);
  void OnSessionEnd() {}

  // When the next interstitial load is due after failures; none while no retry waits.
  std::optional<double> retryDueAt() const { return retryDueAt_; }

  // Tests: a manager as at program start, with the shipped configuration.
  static void ResetForTests();

 private:
  SdkManager();

  void OnInterstitialAdReady();
  void OnInterstitialAdLoadFailed(AdError error);
  void OnInterstitialAdClicked();
  void OnInterstitialAdOpened();
  void OnInterstitialAdClosed();
  void OnInterstitialAdShowFailed(AdError error);
  void OnBannerAdLoaded();
  void OnBannerAdLoadFailed(AdError error);

  // The interstitial's wait is over, however it ended: its continuation runs once, the overlay goes.
  void EndInterstitialWait();
  void LoadNextInterstitial();

  SecretKey advertAppKey_;
  SecretKey attributionDevKey_;
  std::string applicationId_;
  RetryBackoff loadRetry_;
  std::optional<double> retryDueAt_;
  double now_ = 0.0;
};

}  // namespace qx
