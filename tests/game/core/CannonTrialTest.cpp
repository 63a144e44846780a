// A lent cannon lasts a number of cleared sub-levels; its end brings the super-cannon message once per
// process and the offer to try again after a guided trial.

#include "game/core/CannonTrial.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/CaseName.h"

namespace qx::test {
namespace {

// Counts 5 down to 1 over four calls that return false; the fifth reaches 0 and returns true. A
// sixth call returns false, so the end is reported only once per trial.
TEST(CannonTrialTest, EndsAtTheFifthClearedSubLevel) {
  CannonTrial trial;
  bool tipShown = false;
  CannonTrial::TrialEnd end;
  trial.StartTrial(5);
  for (int cleared = 1; cleared <= 4; ++cleared) {
    EXPECT_FALSE(trial.CountClearedSubLevel(tipShown, false, end)) << cleared;
    EXPECT_EQ(trial.TrialCannonSubLevel, 5 - cleared);
    EXPECT_TRUE(trial.TrialRunning());
  }
  EXPECT_TRUE(trial.CountClearedSubLevel(tipShown, false, end));
  EXPECT_EQ(trial.TrialCannonSubLevel, 0);
  EXPECT_FALSE(trial.TrialRunning());
  EXPECT_FALSE(trial.CountClearedSubLevel(tipShown, false, end)) << "no trial runs: nothing ends";
}

// The first four flags are the situation before the end, the last two what the end should show.
struct EndCase {
  const char* name;
  bool superCannon;
  bool tipShownBefore;
  bool guided;
  bool noAds;
  bool showEndTip;
  bool offerAgain;
};

class TrialEndRule : public testing::TestWithParam<EndCase> {};

TEST_P(TrialEndRule, SaysWhatTheEndShows) {
  const EndCase& c = GetParam();
  CannonTrial trial;
  trial.IsTrailingSuperCannon = c.superCannon;
  trial.trialGuideShown = c.guided;
  // Passed by reference and kept outside the trial, so it outlives any single trial. A
  // super-cannon end sets it; a plain end leaves it as it was.
  bool tipShown = c.tipShownBefore;
  CannonTrial::TrialEnd end;
  trial.StartTrial(1);
  // Asserted because end is only worth reading once a trial has really ended.
  ASSERT_TRUE(trial.CountClearedSubLevel(tipShown, c.noAds, end));
  EXPECT_EQ(end.showEndTip, c.showEndTip);
  EXPECT_EQ(end.offerAgain, c.offerAgain);
  EXPECT_EQ(tipShown, c.tipShownBefore || c.superCannon) << "the message is shown once per process";
  // The end clears both marks, so the next trial does not inherit them.
  EXPECT_FALSE(trial.IsTrailingSuperCannon);
  EXPECT_FALSE(trial.trialGuideShown);
}

// The message needs a super cannon and no earlier message; the offer needs a guided trial and
// adverts not switched off. The two are independent, so the last case shows both.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrialEndRule,
    testing::Values(EndCase{"PlainTrial", false, false, false, false, false, false},
                    EndCase{"FirstSuperCannonTrial", true, false, false, false, true, false},
                    EndCase{"LaterSuperCannonTrial", true, true, false, false, false, false},
                    EndCase{"GuidedTrialOffersAgain", false, false, true, false, false, true},
                    EndCase{"NoAdsWithholdsTheOffer", false, false, true, true, false, false},
                    EndCase{"SuperAndGuided", true, false, true, false, true, true}),
    CaseName());

// A count of 0 or less means that no trial runs, hence -1 shows the button just as 0 does.
TEST(CannonTrialTest, TheButtonWaitsForTheFreeTrialAndHidesDuringOne) {
  EXPECT_FALSE(CannonTrial::TrialButtonShown(false, 0)) << "the guide offers the free first trial";
  EXPECT_TRUE(CannonTrial::TrialButtonShown(true, 0));
  EXPECT_FALSE(CannonTrial::TrialButtonShown(true, 3));
  EXPECT_TRUE(CannonTrial::TrialButtonShown(true, -1));
}

}  // namespace
}  // namespace qx::test
