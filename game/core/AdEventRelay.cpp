/*
 * Routes advert callbacks by name to static functions that raise the matching event. Receive looks
 * the name up in kRoutes; callbacks with data parse it through ReadPlacement or ReadError, which
 * log what was odd in it. The rewarded and closed callbacks share two flags and a stored
 * placement: whichever arrives first leaves its mark, and the second one raises the reward. In
 * both orders the close event is raised before the reward event. The rendezvous is cleared before
 * the reward is raised, never after.
 */
#include "game/core/AdEventRelay.h"

#include <array>
#include <exception>
#include <string>
#include <utility>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/platform/PlatformServices.h"
#include "game/core/AdPayload.h"

namespace qx {
namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

void LogOddities(std::string_view callback, const std::vector<std::string>& oddities) {
  for (const auto& oddity : oddities) {
    Log::Warning("advert callback " + std::string(callback) + ": " + oddity + "; the default is used");
  }
}

// Empty when the payload is not a usable JSON object; a single missing entry still gives a
// placement, with a default in its place.
std::optional<AdPlacement> ReadPlacement(std::string_view callback, std::string_view payload) {
  PlacementPayload parsed = ParsePlacement(payload);
  LogOddities(callback, parsed.oddities);
  // The move is spelled out because a member of a local is not moved on return by itself.
  return std::move(parsed.placement);
}

AdError ReadError(std::string_view callback, std::string_view payload) {
  ErrorPayload parsed = ParseError(payload);
  LogOddities(callback, parsed.oddities);
  return std::move(parsed.error);
}

template <class Event>
void RaiseError(Event& event, std::string_view callback, std::string_view payload) {
  // Without a subscriber the payload is not parsed, so its oddities are not logged either.
  if (event.HasSubscriber()) event.Raise(ReadError(callback, payload));
}

// Plain function pointers, so each callback must be static and take the payload, even if it
// ignores it. The size of the table below must match its rows: a larger one would end in rows with
// an empty name and a null callback.
struct Route {
  std::string_view name;
  void (*callback)(std::string_view payload);
};

// A fixed table: a callback name from outside selects one of these and nothing else.
constexpr std::array<Route, 15> kRoutes{{
    {"onRewardedVideoAdOpened", &AdEventRelay::onRewardedVideoAdOpened},
    {"onRewardedVideoAdStarted", &AdEventRelay::onRewardedVideoAdStarted},
    {"onRewardedVideoAdEnded", &AdEventRelay::onRewardedVideoAdEnded},
    {"onRewardedVideoAdClicked", &AdEventRelay::onRewardedVideoAdClicked},
    {"onRewardedVideoAdRewarded", &AdEventRelay::onRewardedVideoAdRewarded},
    {"onRewardedVideoAdClosed", &AdEventRelay::onRewardedVideoAdClosed},
    {"onRewardedVideoAdShowFailed", &AdEventRelay::onRewardedVideoAdShowFailed},
    {"onInterstitialAdReady", &AdEventRelay::onInterstitialAdReady},
    {"onInterstitialAdLoadFailed", &AdEventRelay::onInterstitialAdLoadFailed},
    {"onInterstitialAdOpened", &AdEventRelay::onInterstitialAdOpened},
    {"onInterstitialAdClicked", &AdEventRelay::onInterstitialAdClicked},
    {"onInterstitialAdClosed", &AdEventRelay::onInterstitialAdClosed},
    {"onInterstitialAdShowFailed", &AdEventRelay::onInterstitialAdShowFailed},
    {"onBannerAdLoaded", &AdEventRelay::onBannerAdLoaded},
    {"onBannerAdLoadFailed", &AdEventRelay::onBannerAdLoadFailed},
}};

}  // namespace

QX_REGISTER_COMPONENT(AdEventRelay) {}

void AdEventRelay::Awake() {
  object().SetName(std::string(kObjectName));
  object().scene().DontDestroyOnLoad(&object());
  // Comes last, so the object already has its name and outlives scene loads when the service
  // learns of it.
  PlatformServices::Current().adverts().SetReceiver(this);
}

// Undoes the registration made in Awake. The platform services must still exist when the relay is
// destroyed.
AdEventRelay::~AdEventRelay() { PlatformServices::Current().adverts().ClearReceiver(this); }

bool AdEventRelay::Receive(std::string_view name, std::string_view payload) {
  for (const Route& route : kRoutes) {
    // The match is exact, including upper and lower case.
    if (route.name != name) continue;
    try {
      route.callback(payload);
    } catch (const std::exception& failure) {
      Log::Error("advert callback " + std::string(name) + ": a handler failed: " + failure.what());
    }
    // Also true after a failed handler: the result says that the name was known, not that the
    // handling succeeded.
    return true;
  }
  return false;
}

// Called by this code before a reward is raised, and by the rewarded and closed events when their
// subscriber changes, so a half-finished pair does not carry over to a new subscriber.
void AdEventRelay::ResetRendezvous() {
  closedBeforeReward_ = false;
  rewardBeforeClose_ = false;
  pendingPlacement_.reset();
}

void AdEventRelay::onRewardedVideoAdOpened(std::string_view) { onRewardedVideoAdOpenedEvent.Raise(); }

void AdEventRelay::onRewardedVideoAdStarted(std::string_view) {
  Log::Info(std::string("onRewardedVideoAdStarted:") +
            TrueFalse(onRewardedVideoAdStartedEvent.HasSubscriber()));
  onRewardedVideoAdStartedEvent.Raise();
}

void AdEventRelay::onRewardedVideoAdEnded(std::string_view) {
  Log::Info(std::string("onRewardedVideoAdEnded:") + TrueFalse(onRewardedVideoAdEndedEvent.HasSubscriber()));
  onRewardedVideoAdEndedEvent.Raise();
}

void AdEventRelay::onRewardedVideoAdClicked(std::string_view payload) {
  // Tested before parsing, as in RaiseError.
  if (!onRewardedVideoAdClickedEvent.HasSubscriber()) return;
  onRewardedVideoAdClickedEvent.Raise(ReadPlacement("onRewardedVideoAdClicked", payload));
}

void AdEventRelay::onRewardedVideoAdRewarded(std::string_view payload) {
  // Logged before the subscriber test, so a reward that nobody takes still leaves a trace. The
  // flags are shown as they were before this callback.
  Log::Info(std::string("onRewardedVideoAdRewarded:") +
            TrueFalse(onRewardedVideoAdRewardedEvent.HasSubscriber()) +
            " closed:" + TrueFalse(closedBeforeReward_) + " reward:" + TrueFalse(rewardBeforeClose_));
  // With no subscriber the reward is dropped here: it is not stored for the close, and the flags
  // stay as they are.
  if (!onRewardedVideoAdRewardedEvent.HasSubscriber()) return;
  std::optional<AdPlacement> placement = ReadPlacement("onRewardedVideoAdRewarded", payload);
  if (closedBeforeReward_) {
    // State first: the subscriber may start the next request, which resets the rendezvous itself.
    ResetRendezvous();
    onRewardedVideoAdRewardedEvent.Raise(std::move(placement));
    return;
  }
  // The video is still open, so the reward waits for onRewardedVideoAdClosed. The flag is needed
  // beside the placement: an unreadable payload leaves the placement empty, yet the reward still
  // counts and is raised without one.
  rewardBeforeClose_ = true;
  pendingPlacement_ = std::move(placement);
}

void AdEventRelay::onRewardedVideoAdClosed(std::string_view) {
  Log::Info(std::string("onRewardedVideoAdClosed:") +
            TrueFalse(onRewardedVideoAdClosedEvent.HasSubscriber()) +
            " closed:" + TrueFalse(closedBeforeReward_) + " reward:" + TrueFalse(rewardBeforeClose_));
  onRewardedVideoAdClosedEvent.Raise();
  // Read after the close handlers: they may have changed the rendezvous.
  if (rewardBeforeClose_) {
    // Taken out before the reset, which would empty it. As in the rewarded callback, the reset
    // precedes the event so that it cannot wipe what the subscriber sets up.
    std::optional<AdPlacement> placement = std::move(pendingPlacement_);
    ResetRendezvous();
    onRewardedVideoAdRewardedEvent.Raise(std::move(placement));
    return;
  }
  // No reward is waiting, so the next reward callback may raise its event at once. Reached only
  // with rewardBeforeClose_ false, which keeps the two flags from being set together.
  closedBeforeReward_ = true;
}

void AdEventRelay::onRewardedVideoAdShowFailed(std::string_view payload) {
  RaiseError(onRewardedVideoAdShowFailedEvent, "onRewardedVideoAdShowFailed", payload);
}

void AdEventRelay::onInterstitialAdReady(std::string_view) { onInterstitialAdReadyEvent.Raise(); }

void AdEventRelay::onInterstitialAdLoadFailed(std::string_view payload) {
  RaiseError(onInterstitialAdLoadFailedEvent, "onInterstitialAdLoadFailed", payload);
}

void AdEventRelay::onInterstitialAdOpened(std::string_view) { onInterstitialAdOpenedEvent.Raise(); }
void AdEventRelay::onInterstitialAdClicked(std::string_view) { onInterstitialAdClickedEvent.Raise(); }
void AdEventRelay::onInterstitialAdClosed(std::string_view) { onInterstitialAdClosedEvent.Raise(); }

void AdEventRelay::onInterstitialAdShowFailed(std::string_view payload) {
  RaiseError(onInterstitialAdShowFailedEvent, "onInterstitialAdShowFailed", payload);
}

void AdEventRelay::onBannerAdLoaded(std::string_view) { onBannerAdLoadedEvent.Raise(); }

void AdEventRelay::onBannerAdLoadFailed(std::string_view payload) {
  RaiseError(onBannerAdLoadFailedEvent, "onBannerAdLoadFailed", payload);
}

// The events are static, so handlers left by one test would still be called in the next; a new
// event needs its line here too.
void AdEventRelay::ResetForTests() {
  onRewardedVideoAdOpenedEvent.Clear();
  onRewardedVideoAdStartedEvent.Clear();
  onRewardedVideoAdEndedEvent.Clear();
  onRewardedVideoAdClickedEvent.Clear();
  onRewardedVideoAdRewardedEvent.Clear();
  onRewardedVideoAdClosedEvent.Clear();
  onRewardedVideoAdShowFailedEvent.Clear();
  onInterstitialAdReadyEvent.Clear();
  onInterstitialAdLoadFailedEvent.Clear();
  onInterstitialAdOpenedEvent.Clear();
  onInterstitialAdClickedEvent.Clear();
  onInterstitialAdClosedEvent.Clear();
  onInterstitialAdShowFailedEvent.Clear();
  onBannerAdLoadedEvent.Clear();
  onBannerAdLoadFailedEvent.Clear();
  // Done explicitly, so the idle state does not depend on whether clearing an event also resets
  // it.
  ResetRendezvous();
}

}  // namespace qx
