/*
 * Checks that haptic requests gather into one pending level and that a flush plays at most one
 * impact, the strongest asked for. The fixture installs its own PlatformServices, whose haptics
 * record what is played, and a hook that reports vibrationOn. HapticFeedback keeps its state in
 * static members, so the tests reset it before use. A test sends requests, flushes directly or
 * through HapticFlushPacing, and then compares the recorded impacts.
 */
#include "game/core/HapticFeedback.h"

#include <functional>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/PlatformServices.h"

namespace qx {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class HapticFeedbackTest : public ::testing::Test {
 protected:
  // The hook captures the fixture and reads vibrationOn at each call, so a test can switch
  // vibration in mid-run. TearDown puts the former services back before services_ is destroyed
  // with the fixture.
  void SetUp() override {
    HapticFeedback::ResetForTests();
    previous_ = PlatformServices::Install(&services_);
    HapticFeedback::SetVibrationHook([this] { return vibrationOn; });
  }
  void TearDown() override {
    PlatformServices::Install(previous_);
    HapticFeedback::ResetForTests();
  }
  // The cast holds only while services_ hands out a RecordingHaptics.
  const std::vector<HapticImpact>& played() {
    return static_cast<RecordingHaptics&>(services_.haptics()).played();
  }

  bool vibrationOn = true;

 private:
  PlatformServices services_;
  PlatformServices* previous_ = nullptr;
};

struct MergeCase {
  const char* label;
  std::vector<void (*)()> requests;
  std::vector<HapticImpact> played;
  // Makes GoogleTest name a failing case by its label instead of dumping its bytes.
  friend void PrintTo(const MergeCase& c, std::ostream* out) { *out << c.label; }
};

class HapticMergeTest : public HapticFeedbackTest, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(HapticMergeTest, OneFlushPlaysTheStrongestRequest) {
  for (auto request : GetParam().requests) request();
  HapticFeedback::FlushHaptic();
  HapticFeedback::FlushHaptic();  // nothing left for a second flush
  EXPECT_EQ(played(), GetParam().played);
  EXPECT_EQ(HapticFeedback::pendingLevel, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, HapticMergeTest,
    ::testing::Values(MergeCase{"None", {}, {}},
                      MergeCase{"TwoLight",
                                {&HapticFeedback::RequestLightHaptic, &HapticFeedback::RequestLightHaptic},
                                {HapticImpact::Light}},
                      MergeCase{"LightHeavyMedium",
                                {&HapticFeedback::RequestLightHaptic, &HapticFeedback::RequestHeavyHaptic,
                                 &HapticFeedback::RequestMediumHaptic},
                                {HapticImpact::Heavy}},
                      MergeCase{"MediumThenLight",
                                {&HapticFeedback::RequestMediumHaptic, &HapticFeedback::RequestLightHaptic},
                                {HapticImpact::Medium}}),
    [](const auto& testInfo) { return std::string(testInfo.param.label); });

TEST_F(HapticFeedbackTest, VibrationOffDropsWhatIsPendingAndIgnoresRequests) {
  // Were the heavy request kept, or the light one accepted while vibration is off, the last flush
  // would play it once vibration is back on.
  HapticFeedback::RequestHeavyHaptic();
  vibrationOn = false;
  HapticFeedback::RequestLightHaptic();
  HapticFeedback::FlushHaptic();
  EXPECT_EQ(HapticFeedback::pendingLevel, 0);
  vibrationOn = true;
  HapticFeedback::FlushHaptic();
  EXPECT_THAT(played(), IsEmpty());
}

TEST_F(HapticFeedbackTest, FlushesAtMostOnceEveryInterval) {
  HapticFlushPacing pacing;
  struct Frame {
    float time;
    void (*request)();
  };
  const std::vector<Frame> frames = {
      {0.05f, &HapticFeedback::RequestMediumHaptic},  // nothing plays in the first 0.2 s
      {0.15f, &HapticFeedback::RequestLightHaptic},
      {0.21f, nullptr},  // flush: medium
      {0.30f, &HapticFeedback::RequestLightHaptic},
      {0.40f, nullptr},                              // 0.19 s since the flush: waits
      {0.45f, &HapticFeedback::RequestHeavyHaptic},  // flush: heavy, merged with the waiting light
      {0.55f, nullptr},
  };
  std::vector<size_t> playedAfter;
  for (const Frame& frame : frames) {
    // The request comes before Update, so the heavy one at 0.45 s joins that same frame's flush,
    // 0.24 s after the one at 0.21 s.
    if (frame.request) frame.request();
    pacing.Update(frame.time);
    playedAfter.push_back(played().size());
  }
  EXPECT_THAT(playedAfter, ElementsAre(0, 0, 1, 1, 1, 2, 2));
  EXPECT_THAT(played(), ElementsAre(HapticImpact::Medium, HapticImpact::Heavy));
}

TEST(HapticFeedbackDefaults, WithoutAHookVibrationIsOn) {
  HapticFeedback::ResetForTests();
  PlatformServices services;
  PlatformServices* previous = PlatformServices::Install(&services);
  HapticFeedback::RequestLightHaptic();
  HapticFeedback::FlushHaptic();
  // The services are a local object, so the former ones go back before it is destroyed.
  PlatformServices::Install(previous);
  EXPECT_THAT(static_cast<RecordingHaptics&>(services.haptics()).played(), ElementsAre(HapticImpact::Light));
}

}  // namespace
}  // namespace qx
