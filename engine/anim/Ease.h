#pragma once
// Easing curves. Each maps the elapsed fraction t of a tween to the fraction of the change it has made:
// exactly 0 at t <= 0 and exactly 1 at t >= 1. Back and Elastic overshoot in between; Bounce touches the
// end several times.

namespace qx {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The curve of a tween that sets none: fast start, gentle stop.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

float EaseValue(Ease ease, float t);

}  // namespace qx
