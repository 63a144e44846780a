/*
 * Maps a tween's elapsed fraction to its eased fraction. EaseValue settles both ends itself and
 * passes only 0 < t < 1 to Interior, so the formulas and their helpers need not be exact at 0 or
 * 1.
 */
#include "engine/anim/Ease.h"

#include <cmath>
#include <numbers>

namespace qx {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// With this value InBack dips to about -0.1 near t = 0.42.
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;

float Power(float t, int n) {
  float result = 1.0f;
  for (int i = 0; i < n; ++i) result *= t;
  return result;
}

// The in, out and in-out forms of t^n.
float InPower(float t, int n) { return Power(t, n); }
// The in curve turned about the centre of the unit square: t = 0.5 with n = 2 gives 1 - 0.25 =
// 0.75.
float OutPower(float t, int n) { return 1.0f - Power(1.0f - t, n); }
// The factor 2^(n-1) makes both halves meet at 0.5. For n = 3, t = 0.25 gives 4 / 64 = 0.0625 and
// t = 0.75 gives 1 - 0.125 / 2 = 0.9375.
float InOutPower(float t, int n) {
  if (t < 0.5f) return Power(2.0f, n - 1) * Power(t, n);
  return 1.0f - Power(-2.0f * t + 2.0f, n) / 2.0f;
}

// Four parabolas of equal steepness, each shifted to its own lowest point. kScale is kSpan
// squared, so the first reaches 1 exactly at t = 1 / 2.75; the later ones dip to 0.75, 0.9375 and
// 0.984375 and climb back to 1.
float OutBounce(float t) {
  constexpr float kScale = 7.5625f;
  constexpr float kSpan = 2.75f;
  if (t < 1.0f / kSpan) return kScale * t * t;
  if (t < 2.0f / kSpan) {
    t -= 1.5f / kSpan;
    return kScale * t * t + 0.75f;
  }
  if (t < 2.5f / kSpan) {
    t -= 2.25f / kSpan;
    return kScale * t * t + 0.9375f;
  }
  t -= 2.625f / kSpan;
  return kScale * t * t + 0.984375f;
}

float Interior(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine:
      return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
      return InPower(t, 2);
    case Ease::OutQuad:
      return OutPower(t, 2);
    case Ease::InOutQuad:
      return InOutPower(t, 2);
    case Ease::InCubic:
      return InPower(t, 3);
    case Ease::OutCubic:
      return OutPower(t, 3);
    case Ease::InOutCubic:
      return InOutPower(t, 3);
    case Ease::InQuart:
      return InPower(t, 4);
    case Ease::OutQuart:
      return OutPower(t, 4);
    case Ease::InOutQuart:
      return InOutPower(t, 4);
    case Ease::InExpo:
      // Tends to 2^-10, about 0.001, as t nears 0, not to 0; EaseValue covers that end.
      return std::exp2(10.0f * t - 10.0f);
    case Ease::OutExpo:
      return 1.0f - std::exp2(-10.0f * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f : (2.0f - std::exp2(-20.0f * t + 10.0f)) / 2.0f;
    case Ease::InBack:
      return (kBackOvershoot + 1.0f) * t * t * t - kBackOvershoot * t * t;
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + (kBackOvershoot + 1.0f) * u * u * u + kBackOvershoot * u * u;
    }
    case Ease::InOutBack: {
      constexpr float c = kBackInOutOvershoot;
      if (t < 0.5f) return (2.0f * t) * (2.0f * t) * ((c + 1.0f) * 2.0f * t - c) / 2.0f;
      const float u = 2.0f * t - 2.0f;
      return (u * u * ((c + 1.0f) * u + c) + 2.0f) / 2.0f;
    }
    case Ease::InElastic:
      // The sine repeats every 0.3 of t while the power of two grows, so the swings widen towards
      // the end.
      return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * (2.0f * kPi / 3.0f));
    case Ease::OutElastic:
      return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
    case Ease::InOutElastic: {
      const float wave = std::sin((20.0f * t - 11.125f) * (2.0f * kPi / 4.5f));
      if (t < 0.5f) return -(std::exp2(20.0f * t - 10.0f) * wave) / 2.0f;
      return std::exp2(-20.0f * t + 10.0f) * wave / 2.0f + 1.0f;
    }
    case Ease::InBounce:
      return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                      : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
  }
  // Reached only for a value outside the enumerators, which then eases linearly.
  return t;
}

}  // namespace

// A NaN fraction gives 0, since the first test is a negated comparison.
float EaseValue(Ease ease, float t) {
  // The formulas come close to the ends but not always exactly onto them; a tween must land on its target.
  if (!(t > 0.0f)) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  return Interior(ease, t);
}

}  // namespace qx
