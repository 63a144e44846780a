#pragma once
// What the sub-level flow asks of the advert and analytics fronts: a rewarded video with its three
// callbacks, an interstitial with its completion, an analytics event, and taking a finished video's
// callbacks off the advert relay. GameUtilsAdverts serves the game; tests use a fake.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/RewardedVideoRequest.h"

namespace qx {

class AdvertFront {
 public:
  virtual ~AdvertFront() = default;

  virtual void ShowRewardedVideo(RewardedCallback onRewarded, ClosedCallback onClosed,
                                 FailedCallback onFailed, std::string_view tag, std::string_view level,
                                 std::string_view levelObjectName) = 0;
  // onDone runs once: when the interstitial closes, or at once when none is shown.
  virtual void ShowInterstitial(std::function<void()> onDone, std::string_view tag,
                                std::string_view level) = 0;
  // keyValues holds key, value, key, value...
  virtual void LogEvent(std::string_view eventName, const std::vector<std::string>& keyValues = {}) = 0;

  // The relay's rewarded-video events lose their subscriber, so a second close or a late reward of the
  // same video reaches no one.
  virtual void DetachRewarded() = 0;
  virtual void DetachClosed() = 0;
  virtual void DetachFailed() = 0;
};

// The game's fronts: GameUtils and the advert relay.
class GameUtilsAdverts final : public AdvertFront {
 public:
  void ShowRewardedVideo(RewardedCallback onRewarded, ClosedCallback onClosed, FailedCallback onFailed,
                         std::string_view tag, std::string_view level,
                         std::string_view levelObjectName) override;
  void ShowInterstitial(std::function<void()> onDone, std::string_view tag, std::string_view level) override;
  void LogEvent(std::string_view eventName, const std::vector<std::string>& keyValues) override;
  void DetachRewarded() override;
  void DetachClosed() override;
  void DetachFailed() override;

  // Every subscription to the relay and the interstitial completion that objects of the scene left
  // behind; called when the scene that holds them goes away.
  static void DropSceneSubscriptions();
};

}  // namespace qx
