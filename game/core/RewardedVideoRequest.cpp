/*
 * Connects one rewarded-video request to the relay's events and passes what happens to the video
 * on to analytics and then to the caller's callbacks. Subscribe binds the handlers through Bind,
 * whose delegates share ownership of the request, so it lives on after the caller lets go. A
 * failed show also raises a message box before the caller hears of it.
 */
#include "game/core/RewardedVideoRequest.h"

#include <cstdint>

#include "game/core/AdEventRelay.h"
#include "game/core/EventMessenger.h"
#include "game/core/GameConst.h"
#include "game/core/MessageBoxData.h"
#include "game/core/SecondaryAnalytics.h"

namespace qx {
namespace {

// The handler's identity is the request and the handler: the same request subscribing again is the
// same handler, and the delegate keeps the request alive while the relay holds it.
enum class HandlerTag : uintptr_t { Opened = 1, Started, Clicked, Rewarded, Closed, ShowFailed };

// Args is deduced from the handler, so the delegate gets the handler's own signature: OnClosed
// yields void(), OnShowFailed yields void(AdError).
template <class... Args>
Delegate<void(Args...)> Bind(const std::shared_ptr<RewardedVideoRequest>& request, HandlerTag tag,
                             void (RewardedVideoRequest::*handler)(Args...)) {
  return Delegate<void(Args...)>::Bind(
      request.get(), static_cast<uintptr_t>(tag),
      [request, handler](Args... args) { ((*request).*handler)(std::move(args)...); });
}

}  // namespace

void RewardedVideoRequest::Subscribe() {
  // The request must already be owned by a shared_ptr; on a stack object shared_from_this throws
  // std::bad_weak_ptr.
  auto self = shared_from_this();
  AdEventRelay::onRewardedVideoAdOpenedEvent.Subscribe(
      Bind(self, HandlerTag::Opened, &RewardedVideoRequest::OnOpened));
  AdEventRelay::onRewardedVideoAdStartedEvent.Subscribe(
      Bind(self, HandlerTag::Started, &RewardedVideoRequest::OnStarted));
  AdEventRelay::onRewardedVideoAdClickedEvent.Subscribe(
      Bind(self, HandlerTag::Clicked, &RewardedVideoRequest::OnClicked));
  AdEventRelay::onRewardedVideoAdRewardedEvent.Subscribe(
      Bind(self, HandlerTag::Rewarded, &RewardedVideoRequest::OnRewarded));
  if (onClosed) {
    // The caller's callback is reached from both events, directly here and through OnClosed below.
    // A callback that must run once therefore clears both when first called, as
    // SubLevelFlow::OnContinueVideoEnded does through DetachClosed.
    AdEventRelay::onRewardedVideoAdEndedEvent.Subscribe(onClosed);
    AdEventRelay::onRewardedVideoAdClosedEvent.Subscribe(
        Bind(self, HandlerTag::Closed, &RewardedVideoRequest::OnClosed));
  } else {
    AdEventRelay::onRewardedVideoAdEndedEvent.Clear();
    AdEventRelay::onRewardedVideoAdClosedEvent.Clear();
  }
  AdEventRelay::onRewardedVideoAdShowFailedEvent.Subscribe(
      Bind(self, HandlerTag::ShowFailed, &RewardedVideoRequest::OnShowFailed));
}

void RewardedVideoRequest::OnOpened() { SecondaryAnalytics::VideoOpened(tag); }
void RewardedVideoRequest::OnStarted() { SecondaryAnalytics::VideoStarted(tag); }
void RewardedVideoRequest::OnClicked(std::optional<AdPlacement>) { SecondaryAnalytics::VideoClicked(tag); }

void RewardedVideoRequest::OnRewarded(std::optional<AdPlacement> placement) {
  SecondaryAnalytics::VideoRewarded(tag);
  SecondaryAnalytics::LogEvent("RewardedVideoSucceed", tag);
  SecondaryAnalytics::LogEvent(tag + "Succeed");
  onRewarded(std::move(placement));
}

void RewardedVideoRequest::OnClosed() {
  SecondaryAnalytics::VideoClosed(tag);
  // Called without a test because Subscribe binds this handler only when onClosed is set.
  onClosed();
}

void RewardedVideoRequest::OnShowFailed(AdError error) {
  EventMessenger::Broadcast<bool, MessageBoxData>(GameConst::EventShowMessageBox, true,
                                                  MessageBoxData{GameConst::TextVideoFailed()});
  onFailed(std::move(error));
}

}  // namespace qx
