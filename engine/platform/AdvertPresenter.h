#pragma once
// What puts a playing advert in front of the user. In a window the UI installs one that draws a
// full-screen "video" with a countdown and a close control; without one (headless runs, tests) the
// advert service ends every advert by itself. The platform layer knows only this interface, so it
// needs nothing of the UI.

#include <functional>

namespace qx {

enum class AdvertFormat { RewardedVideo, Interstitial };

struct AdvertPresentation {
  AdvertFormat format = AdvertFormat::RewardedVideo;
  float seconds = 5.0f;  // how long the "video" runs
  // Otherwise the close control only works once the video has run its time.
  bool closableAtOnce = false;
};

enum class AdvertViewEnd { WatchedToEnd, ClosedEarly };

class AdvertPresenter {
 public:
  virtual ~AdvertPresenter() = default;
  // Shows the advert and calls `closed` once, when it goes away (closed by the user, or torn down with
  // the scene: ClosedEarly). False when nothing can be shown now; `closed` is then never called.
  virtual bool Present(const AdvertPresentation& presentation, std::function<void(AdvertViewEnd)> closed) = 0;
};

}  // namespace qx
