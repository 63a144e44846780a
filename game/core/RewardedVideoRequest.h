#pragma once
// One rewarded-video request: its tag and the caller's three callbacks, kept alive by the relay's
// subscriptions until the next request takes them over.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Delegate.h"
#include "game/core/AdRecords.h"

namespace qx {

using RewardedCallback = Delegate<void(std::optional<AdPlacement>)>;
using ClosedCallback = Delegate<void()>;
using FailedCallback = Delegate<void(std::optional<AdError>)>;

class RewardedVideoRequest : public std::enable_shared_from_this<RewardedVideoRequest> {
 public:
  RewardedVideoRequest(std::string tag, RewardedCallback onRewarded, ClosedCallback onClosed,
                       FailedCallback onFailed)
      : tag(std::move(tag)),
        onRewarded(std::move(onRewarded)),
        onClosed(std::move(onClosed)),
        onFailed(std::move(onFailed)) {}

  std::string tag;
  RewardedCallback onRewarded;
  ClosedCallback onClosed;
  FailedCallback onFailed;

  // Takes over the relay's rewarded-video events. Without a closed callback the ended and closed
  // events are emptied, so an earlier request's close handlers cannot fire for this video.
  void Subscribe();

  void OnOpened();
  void OnStarted();
  void OnClicked(std::optional<AdPlacement> placement);
  void OnRewarded(std::optional<AdPlacement> placement);
  void OnClosed();
  void OnShowFailed(AdError error);
};

struct InterstitialRequest {
  std::function<void()> onDone;

  void OnClosed() const {
    if (onDone) onDone();
  }
};

}  // namespace qx
