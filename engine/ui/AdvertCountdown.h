#pragma once
// The rules of a presented advert, apart from its widgets: the seconds left, what the label reads,
// when the close control works and how a close ends the advert.

#include <string>
#include <string_view>

#include "engine/platform/AdvertPresenter.h"

namespace qx {

class AdvertCountdown {
 public:
  explicit AdvertCountdown(const AdvertPresentation& presentation);

  // Real seconds, so a paused game does not stop the video.
  void Advance(float seconds);

  float secondsLeft() const { return secondsLeft_; }
  bool finished() const { return secondsLeft_ <= 0.0f; }
  bool closable() const { return closableAtOnce_ || finished(); }
  // With the word "video": "video 5" down to "video 1", whole seconds rounded up, then "video".
  std::string LabelText(std::string_view word) const;
  // What closing now means; only asked while closable.
  AdvertViewEnd EndOnClose() const {
    return finished() ? AdvertViewEnd::WatchedToEnd : AdvertViewEnd::ClosedEarly;
  }

 private:
  float secondsLeft_;
  bool closableAtOnce_;
};

}  // namespace qx
