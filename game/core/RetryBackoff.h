#pragma once
// Delays between retries of something that keeps failing: the first delay, doubling up to a ceiling;
// a success starts again from the first.

#include <algorithm>

namespace qx {

class RetryBackoff {
 public:
  explicit RetryBackoff(double firstSeconds = 1.0, double maxSeconds = 60.0)
      : first_(firstSeconds), max_(maxSeconds), next_(firstSeconds) {}

  // The delay before the next retry, in seconds; each call doubles the one after.
  double NextDelay() {
    const double delay = next_;
    next_ = std::min(next_ * 2.0, max_);
    return delay;
  }
  void Reset() { next_ = first_; }

 private:
  double first_;
  double max_;
  double next_;
};

}  // namespace qx
