#pragma once
// Device vibration: the game asks for one of three impacts; a backend plays it (controller rumble) or,
// where there is nothing to shake, writes it down.

#include <vector>

namespace qx {

enum class HapticImpact { Light, Medium, Heavy };

const char* ToString(HapticImpact impact);

class HapticsBackend {
 public:
  virtual ~HapticsBackend() = default;
  virtual void Play(HapticImpact impact) = 0;
};

// Headless runs and tests: keeps every impact in the order played.
class RecordingHaptics : public HapticsBackend {
 public:
  void Play(HapticImpact impact) override { played_.push_back(impact); }
  const std::vector<HapticImpact>& played() const { return played_; }
  void Clear() { played_.clear(); }

 private:
  std::vector<HapticImpact> played_;
};

}  // namespace qx
