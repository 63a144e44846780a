#include "engine/ui/AdvertCountdown.h"

#include <algorithm>
#include <cmath>

namespace qx {
namespace {

// No advert runs longer; it also keeps the label's whole seconds within an int.
constexpr float kLongestSeconds = 600.0f;

}  // namespace

AdvertCountdown::AdvertCountdown(const AdvertPresentation& presentation)
    // A bad length (negative, not a number) ends at once rather than never.
    : secondsLeft_(presentation.seconds > 0.0f ? std::min(presentation.seconds, kLongestSeconds) : 0.0f),
      closableAtOnce_(presentation.closableAtOnce) {}

void AdvertCountdown::Advance(float seconds) {
  if (seconds > 0.0f) secondsLeft_ = std::max(0.0f, secondsLeft_ - seconds);
}

std::string AdvertCountdown::LabelText(std::string_view word) const {
  if (finished()) return std::string(word);
  return std::string(word) + " " + std::to_string(static_cast<int>(std::ceil(secondsLeft_)));
}

}  // namespace qx
