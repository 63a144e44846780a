#pragma once
// Haptics on a game controller: each impact rumbles the first connected controller, stronger and longer
// for heavier impacts. With no controller nothing happens.

#include <cstdint>
#include <memory>

#include "engine/platform/Haptics.h"

namespace qx {

// One rumble of a controller: the low- and high-frequency motor strengths (0 to 65535) for a time.
struct Rumble {
  uint16_t lowFrequency = 0;
  uint16_t highFrequency = 0;
  uint32_t milliseconds = 0;
  friend bool operator==(const Rumble&, const Rumble&) = default;
};

// The rumble that plays an impact.
Rumble RumbleFor(HapticImpact impact);

// What the backend needs of a controller; SDL's is made by MakeControllerHaptics.
class RumbleDevice {
 public:
  virtual ~RumbleDevice() = default;
  // Rumbles a connected controller; false when there is none (or it cannot rumble).
  virtual bool Play(const Rumble& rumble) = 0;
};

class ControllerHaptics : public HapticsBackend {
 public:
  explicit ControllerHaptics(std::unique_ptr<RumbleDevice> device) : device_(std::move(device)) {}
  void Play(HapticImpact impact) override;
  // The impacts that reached a controller.
  int rumbled() const { return rumbled_; }

 private:
  std::unique_ptr<RumbleDevice> device_;
  int rumbled_ = 0;
};

// The backend on SDL's game controllers, opened when an impact comes (so one plugged in later counts).
std::unique_ptr<ControllerHaptics> MakeControllerHaptics();

}  // namespace qx
