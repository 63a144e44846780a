#pragma once
// Receives the advert network's named callbacks and raises them as process-wide events, with the
// payload read into an AdPlacement or AdError. Rewarded-video events keep one subscriber each, and the
// reward is handed on only once both the reward and the close have arrived, in either order.
//
// The events and the reward rendezvous are static: one set for the process, whichever relay object
// receives the callbacks. The component on the relay object registers itself with the advert service
// when it wakes and keeps its object across scene loads, so callbacks reach it for the whole run.

#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/platform/AdvertService.h"
#include "game/core/AdRecords.h"
#include "game/core/AdRelayEvent.h"

namespace qx {

class AdEventRelay : public Component, public AdvertReceiver {
 private:
  // Declared first: the rewarded and closed events call it when their subscriber changes.
  static void ResetRendezvous();

 public:
  using PlacementEvent = SoleHandlerEvent<std::optional<AdPlacement>>;

  // The name the relay object carries, as the advert service addresses it.
  static constexpr std::string_view kObjectName = "AdEventRelay";

  static inline SoleHandlerEvent<> onRewardedVideoAdOpenedEvent;
  static inline SoleHandlerEvent<> onRewardedVideoAdStartedEvent;
  static inline SoleHandlerEvent<> onRewardedVideoAdEndedEvent;
  static inline PlacementEvent onRewardedVideoAdClickedEvent;
  static inline PlacementEvent onRewardedVideoAdRewardedEvent{&AdEventRelay::ResetRendezvous};
  static inline SoleHandlerEvent<> onRewardedVideoAdClosedEvent{&AdEventRelay::ResetRendezvous};
  static inline SoleHandlerEvent<AdError> onRewardedVideoAdShowFailedEvent;

  static inline HandlerListEvent<> onInterstitialAdReadyEvent;
  static inline HandlerListEvent<AdError> onInterstitialAdLoadFailedEvent;
  static inline HandlerListEvent<> onInterstitialAdOpenedEvent;
  static inline HandlerListEvent<> onInterstitialAdClickedEvent;
  static inline HandlerListEvent<> onInterstitialAdClosedEvent;
  static inline HandlerListEvent<AdError> onInterstitialAdShowFailedEvent;
  static inline HandlerListEvent<> onBannerAdLoadedEvent;
  static inline HandlerListEvent<AdError> onBannerAdLoadFailedEvent;

  // Hands a callback to the operation of that name; false for a name the relay does not know, which is
  // ignored. A handler's exception is logged and goes no further.
  static bool Receive(std::string_view name, std::string_view payload);

  void OnAdvertCallback(std::string_view name, std::string_view payload) override { Receive(name, payload); }
  // Unregisters in the destructor, not OnDestroy: an engine torn down whole runs no OnDestroy.
  ~AdEventRelay() override;
  void Awake() override;

  // The callbacks, one per name the network sends.
  static void onRewardedVideoAdOpened(std::string_view payload);
  static void onRewardedVideoAdStarted(std::string_view payload);
  static void onRewardedVideoAdEnded(std::string_view payload);
  static void onRewardedVideoAdClicked(std::string_view payload);
  static void onRewardedVideoAdRewarded(std::string_view payload);
  static void onRewardedVideoAdClosed(std::string_view payload);
  static void onRewardedVideoAdShowFailed(std::string_view payload);
  static void onInterstitialAdReady(std::string_view payload);
  static void onInterstitialAdLoadFailed(std::string_view payload);
  static void onInterstitialAdOpened(std::string_view payload);
  static void onInterstitialAdClicked(std::string_view payload);
  static void onInterstitialAdClosed(std::string_view payload);
  static void onInterstitialAdShowFailed(std::string_view payload);
  static void onBannerAdLoaded(std::string_view payload);
  static void onBannerAdLoadFailed(std::string_view payload);

  // The rendezvous: at most one of the two flags is set.
  static bool closedBeforeReward() { return closedBeforeReward_; }
  static bool rewardBeforeClose() { return rewardBeforeClose_; }
  static const std::optional<AdPlacement>& pendingPlacement() { return pendingPlacement_; }

  // Tests: every event without subscribers and the rendezvous idle.
  static void ResetForTests();

 private:
  static inline bool closedBeforeReward_ = false;
  static inline bool rewardBeforeClose_ = false;
  static inline std::optional<AdPlacement> pendingPlacement_;
};

}  // namespace qx
