// Impacts rumble a connected controller, heavier ones harder and longer; without one nothing happens.

#include "engine/platform/ControllerHaptics.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace qx {
namespace {

// Records into variables that the test owns. The fake itself is handed over in a unique_ptr, so
// the flag and the list live outside it, where the test can still flip the one and read the other;
// both must outlive the haptics object.
class FakeController : public RumbleDevice {
 public:
  explicit FakeController(bool* connected, std::vector<Rumble>* played)
      : connected_(connected), played_(played) {}
  bool Play(const Rumble& rumble) override {
    if (!*connected_) return false;
    played_->push_back(rumble);
    return true;
  }

 private:
  bool* connected_;
  std::vector<Rumble>* played_;
};

TEST(ControllerHaptics, RumblesAConnectedControllerByImpact) {
  bool connected = true;
  std::vector<Rumble> played;
  ControllerHaptics haptics(std::make_unique<FakeController>(&connected, &played));
  haptics.Play(HapticImpact::Light);
  haptics.Play(HapticImpact::Heavy);
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0], RumbleFor(HapticImpact::Light));
  EXPECT_EQ(played[1], RumbleFor(HapticImpact::Heavy));
  EXPECT_EQ(haptics.rumbled(), 2);

  connected = false;  // unplugged
  // The fake now returns false and records nothing. That rumbled() stays at 2 shows it counts the
  // rumbles a device accepted, not the calls of Play.
  haptics.Play(HapticImpact::Medium);
  EXPECT_EQ(played.size(), 2u);
  EXPECT_EQ(haptics.rumbled(), 2);
}

TEST(ControllerHaptics, HeavierImpactsRumbleHarderAndLonger) {
  const Rumble light = RumbleFor(HapticImpact::Light);
  const Rumble medium = RumbleFor(HapticImpact::Medium);
  const Rumble heavy = RumbleFor(HapticImpact::Heavy);
  // Two strict comparisons are enough for three strengths: light below medium and medium below
  // heavy also puts light below heavy.
  EXPECT_LT(light.highFrequency, medium.highFrequency);
  EXPECT_LT(medium.highFrequency, heavy.highFrequency);
  EXPECT_LT(light.milliseconds, medium.milliseconds);
  EXPECT_LT(medium.milliseconds, heavy.milliseconds);
  EXPECT_GT(light.lowFrequency, 0);
}

TEST(ControllerHaptics, SdlWithoutAControllerDoesNothing) {
  auto haptics = MakeControllerHaptics();
  // Every strength is tried, since the count must stay at zero for each of them.
  for (HapticImpact impact : {HapticImpact::Light, HapticImpact::Medium, HapticImpact::Heavy})
    haptics->Play(impact);
  EXPECT_EQ(haptics->rumbled(), 0) << "no controller is connected on a test machine";
}

}  // namespace
}  // namespace qx
