/*
 * Starts the social, advert and attribution services and keeps one interstitial on its way. The
 * relay's events call the handlers here: a close or a failed show asks for the next load at once,
 * while a failed load sets a due time that Update checks each frame. Close and both kinds of
 * failure end in EndInterstitialWait, which releases whoever waits for the advert. The relay's
 * delegates point at the one manager in Slot, so that object must keep its address.
 */
#include "game/core/SdkManager.h"

#include <memory>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/platform/AppConfig.h"
#include "engine/platform/PlatformServices.h"
#include "game/core/AdEventRelay.h"
#include "game/core/EventMessenger.h"
#include "game/core/GameConfig.h"
#include "game/core/GameConst.h"

namespace qx {
namespace {

std::unique_ptr<SdkManager>& Slot() {
  static std::unique_ptr<SdkManager> manager;
  return manager;
}

AdvertService& Adverts() { return PlatformServices::Current().adverts(); }

void HideLoading() { EventMessenger::Broadcast<bool>(GameConst::EventShowLoading, false); }

// Emptied before it runs: the callback may leave a new one waiting.
void RunOnce(std::function<void()>& action) {
  std::function<void()> waiting = std::move(action);
  // A moved-from std::function is left in an unspecified state, so the move alone does not
  // guarantee an empty slot.
  action = nullptr;
  if (waiting) waiting();
}

// Runs as the completion of social.Init and asks for the state again, so an initialisation that
// did not succeed activates and logs nothing.
void OnSocialInitialised() {
  SocialService& social = PlatformServices::Current().social();
  if (!social.IsInitialized()) return;
  social.ActivateApp();
  social.LogAppEvent("Startup");
}

}  // namespace

SdkManager::SdkManager() { Configure(AppConfig{}); }

SdkManager& SdkManager::Instance() {
  if (!Slot()) Slot().reset(new SdkManager());
  return *Slot();
}

// Only stores the values. InitSdks and InitAttribution read them once when they start the
// services, so a later call does not reach a service already started.
void SdkManager::Configure(const AppConfig& config) {
  advertAppKey_ = config.advertAppKey;
  attributionDevKey_ = config.attributionDevKey;
  applicationId_ = config.applicationId;
}

void SdkManager::InitSdks(const std::function<void()>& createInitObjects) {
  if (sdksStarted) return;
  // Set before any work, so a nested call from createInitObjects returns at once.
  sdksStarted = true;
  if (createInitObjects && !GameConfig::NoAdsMode) createInitObjects();
  PlatformServices& services = PlatformServices::Current();
  services.SetKeepScreenAwake(true);

  SocialService& social = services.social();
  if (social.IsInitialized()) {
    social.ActivateApp();
  } else {
    social.Init(&OnSocialInitialised, [](bool) {});
  }

  // Without adverts the screen setting and the social service above still apply; only the advert
  // service and its subscriptions are skipped.
  if (GameConfig::NoAdsMode) return;
  AdvertService& adverts = services.adverts();
  adverts.Init(advertAppKey_, {"rewardedvideo", "interstitial"});
  adverts.ShouldTrackNetworkState(true);
  AdEventRelay::onInterstitialAdReadyEvent.Subscribe({this, &SdkManager::OnInterstitialAdReady});
  AdEventRelay::onInterstitialAdLoadFailedEvent.Subscribe({this, &SdkManager::OnInterstitialAdLoadFailed});
  AdEventRelay::onInterstitialAdClickedEvent.Subscribe({this, &SdkManager::OnInterstitialAdClicked});
  AdEventRelay::onInterstitialAdOpenedEvent.Subscribe({this, &SdkManager::OnInterstitialAdOpened});
  AdEventRelay::onInterstitialAdClosedEvent.Subscribe({this, &SdkManager::OnInterstitialAdClosed});
  // Without this a shown interstitial that fails would leave its continuation and the overlay waiting.
  AdEventRelay::onInterstitialAdShowFailedEvent.Subscribe({this, &SdkManager::OnInterstitialAdShowFailed});
  // The first load comes after the interstitial handlers are subscribed, so a result that arrives
  // at once still finds them.
  if (GameConfig::InterstitialEnabled) adverts.LoadInterstitial();
  AdEventRelay::onBannerAdLoadedEvent.Subscribe({this, &SdkManager::OnBannerAdLoaded});
  AdEventRelay::onBannerAdLoadFailedEvent.Subscribe({this, &SdkManager::OnBannerAdLoadFailed});
}

void SdkManager::InitAttribution() {
  if (attributionStarted) return;
  attributionStarted = true;
  AttributionService& attribution = PlatformServices::Current().attribution();
  attribution.SetDeveloperKey(attributionDevKey_);
  attribution.SetAppId(applicationId_);
  attribution.Start(attributionDevKey_, kAttributionCallbackObject);
  if (!GameConfig::NoAdsMode) Adverts().ValidateIntegration();
}

void SdkManager::Update(double realTime) {
  // Stored even when no retry waits, because OnInterstitialAdLoadFailed counts its delay from this
  // time.
  now_ = realTime;
  if (!retryDueAt_ || realTime < *retryDueAt_) return;
  // Emptied before the load, so one failure leads to one retry and a new due time set during the
  // call is not wiped.
  retryDueAt_.reset();
  LoadNextInterstitial();
}

void SdkManager::OnPauseChanged(bool paused) {
  if (!GameConfig::NoAdsMode) Adverts().NotifyPause(paused);
}

void SdkManager::LoadNextInterstitial() {
  if (GameConfig::InterstitialEnabled) Adverts().LoadInterstitial();
}

// With no callback waiting, as when a background load fails, only the message that hides the
// overlay goes out.
void SdkManager::EndInterstitialWait() {
  RunOnce(OnInterstitialClosedAction);
  HideLoading();
}

// A loaded advert ends the run of failures: the backoff starts over and a waiting retry is
// dropped.
void SdkManager::OnInterstitialAdReady() {
  loadRetry_.Reset();
  retryDueAt_.reset();
}

void SdkManager::OnInterstitialAdLoadFailed(AdError) {
  // Retried after a growing delay: a network that keeps failing is not asked again every frame.
  if (GameConfig::InterstitialEnabled) retryDueAt_ = now_ + loadRetry_.NextDelay();
  EndInterstitialWait();
}

// A click or an opening runs its own callback only; the closed callback and the overlay go on
// waiting for the end.
void SdkManager::OnInterstitialAdClicked() { RunOnce(OnInterstitialClickedAction); }
void SdkManager::OnInterstitialAdOpened() { RunOnce(OnInterstitialOpenedAction); }

void SdkManager::OnInterstitialAdClosed() {
  LoadNextInterstitial();
  EndInterstitialWait();
}

void SdkManager::OnInterstitialAdShowFailed(AdError) {
  LoadNextInterstitial();
  EndInterstitialWait();
}

void SdkManager::OnBannerAdLoaded() { bannerLoaded = true; }
void SdkManager::OnBannerAdLoadFailed(AdError) {}

void SdkManager::ResetForTests() {
  // The two flags are static and not part of the object, so assigning a fresh manager below would
  // leave them set.
  sdksStarted = false;
  attributionStarted = false;
  // Reset in place: the relay's events may still hold handlers bound to this manager.
  if (Slot()) {
    *Slot() = SdkManager();
  } else {
    Slot().reset(new SdkManager());
  }
}

}  // namespace qx
