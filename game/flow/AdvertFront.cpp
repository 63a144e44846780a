/*
 * Carries the sub-level flow's advert and analytics requests to GameUtils and takes callbacks off
 * the advert relay afterwards. The Detach methods end single events of a finished video, while
 * DropSceneSubscriptions empties them all when the scene goes.
 */
#include "game/flow/AdvertFront.h"

#include <utility>

#include "game/core/AdEventRelay.h"
#include "game/core/GameUtils.h"
#include "game/core/SdkManager.h"

namespace qx {

void GameUtilsAdverts::ShowRewardedVideo(RewardedCallback onRewarded, ClosedCallback onClosed,
                                         FailedCallback onFailed, std::string_view tag,
                                         std::string_view level, std::string_view levelObjectName) {
  GameUtils::ShowRewardedVideo(std::move(onRewarded), std::move(onClosed), std::move(onFailed), tag, level,
                               levelObjectName);
}

void GameUtilsAdverts::ShowInterstitial(std::function<void()> onDone, std::string_view tag,
                                        std::string_view level) {
  GameUtils::ShowInterstitial(std::move(onDone), tag, level);
}

void GameUtilsAdverts::LogEvent(std::string_view eventName, const std::vector<std::string>& keyValues) {
  GameUtils::LogEvent(eventName, keyValues);
}

// Clear names no subscriber, so whichever request holds the event at that moment loses it.
void GameUtilsAdverts::DetachRewarded() { AdEventRelay::onRewardedVideoAdRewardedEvent.Clear(); }

// A request puts its closed callback on both events; clearing one alone would let the other call
// it again.
void GameUtilsAdverts::DetachClosed() {
  AdEventRelay::onRewardedVideoAdEndedEvent.Clear();
  AdEventRelay::onRewardedVideoAdClosedEvent.Clear();
}

void GameUtilsAdverts::DetachFailed() { AdEventRelay::onRewardedVideoAdShowFailedEvent.Clear(); }

void GameUtilsAdverts::DropSceneSubscriptions() {
  // Every rewarded-video subscriber is a request made by a screen of the scene; the relay itself
  // outlives the scene, so what it holds must not.
  AdEventRelay::onRewardedVideoAdOpenedEvent.Clear();
  // Each bound handler shares ownership of its request, so one event left filled would keep the
  // request and its callbacks alive.
  AdEventRelay::onRewardedVideoAdStartedEvent.Clear();
  AdEventRelay::onRewardedVideoAdClickedEvent.Clear();
  AdEventRelay::onRewardedVideoAdRewardedEvent.Clear();
  AdEventRelay::onRewardedVideoAdEndedEvent.Clear();
  AdEventRelay::onRewardedVideoAdClosedEvent.Clear();
  AdEventRelay::onRewardedVideoAdShowFailedEvent.Clear();
  // Dropped without being run: the callback may point into the scene, as the one from
  // SubLevelFlow::StartLevel does.
  SdkManager::Instance().OnInterstitialClosedAction = nullptr;
}

}  // namespace qx
