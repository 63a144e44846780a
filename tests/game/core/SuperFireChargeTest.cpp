// The super fire's charge: four cleared sub-levels fill it, a press switches it when full and offers
// the video otherwise, a bonus shot keeps what was earned, and the HUD's fill and badge follow.

#include "game/core/SuperFireCharge.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/CaseName.h"

namespace qx::test {
namespace {

// The fill shows what is still missing, 1 - charge / 4: one win gives 0.75 and four give 0. The
// badge goes away only at the full charge.
TEST(SuperFireChargeTest, ClearedSubLevelsFillItInFourSteps) {
  struct Step {
    float charge;
    float fill;
    bool badge;
  };
  // After 0 to 5 cleared sub-levels: the fifth changes nothing.
  const Step steps[] = {{0, 1.0f, true},  {1, 0.75f, true}, {2, 0.5f, true},
                        {3, 0.25f, true}, {4, 0.0f, false}, {4, 0.0f, false}};
  SuperFireCharge charge;
  for (int wins = 0; wins < 6; ++wins) {
    // Skipped on the first pass, so row 0 checks a newly made object.
    if (wins > 0) charge.ChargeOneStep();
    EXPECT_FLOAT_EQ(charge.superFireCharge, steps[wins].charge) << wins << " wins";
    EXPECT_FLOAT_EQ(charge.SuperFireProgressFill(), steps[wins].fill) << wins << " wins";
    EXPECT_EQ(charge.videoBadgeShown, steps[wins].badge) << wins << " wins";
  }
}

// One press: the charge, bonus and continuous fire before it, then the expected answer and the
// state it leaves.
struct PressCase {
  const char* name;
  float charge;
  bool bonus;
  bool continuousFire;
  bool stateBefore;
  SuperFireCharge::SuperPress result;
  bool stateAfter;
};

class SuperFirePress : public testing::TestWithParam<PressCase> {};

TEST_P(SuperFirePress, SwitchesWhenChargedElseOffersTheVideo) {
  const PressCase& c = GetParam();
  SuperFireCharge charge;
  charge.superFireCharge = c.charge;
  charge.IsSuperFireState = c.stateBefore;
  // The id is set directly because ArmBonusSuperFire would also switch the state on and overwrite
  // the case's starting state.
  if (c.bonus) charge.AdditionalSuperFireId = "SF_03";
  EXPECT_EQ(charge.PressSuper(c.continuousFire), c.result);
  EXPECT_EQ(charge.IsSuperFireState, c.stateAfter);
  EXPECT_FLOAT_EQ(charge.superFireCharge, c.charge) << "a press never spends the charge";
}

using Press = SuperFireCharge::SuperPress;
// Three of four steps is not enough to toggle. Continuous fire and an armed bonus are checked
// before the charge, so they give Ignored even when it is full, and continuous fire also blocks
// the video offer at zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, SuperFirePress,
    testing::Values(PressCase{"ChargedTurnsOn", 4, false, false, false, Press::Toggled, true},
                    PressCase{"ChargedTurnsOff", 4, false, false, true, Press::Toggled, false},
                    PressCase{"NotChargedOffersVideo", 3, false, false, false, Press::OfferVideo, false},
                    PressCase{"EmptyOffersVideo", 0, false, false, false, Press::OfferVideo, false},
                    PressCase{"BonusArmedLocksIt", 4, true, false, true, Press::Ignored, true},
                    PressCase{"ContinuousFireLocksIt", 4, false, true, true, Press::Ignored, true},
                    PressCase{"ContinuousFireLocksTheVideoToo", 0, false, true, false, Press::Ignored,
                              false}),
    CaseName());

TEST(SuperFireChargeTest, ASuperShotSpendsTheChargeButABonusShotKeepsIt) {
  SuperFireCharge charge;
  charge.FillSuperFireCharge();
  EXPECT_FALSE(charge.videoBadgeShown);

  charge.ArmBonusSuperFire("SF_04");
  EXPECT_TRUE(charge.IsSuperFireState) << "the next shot is the bonus";
  EXPECT_TRUE(charge.SuperFireBonusArmed());
  // With a bonus armed, this uses up the bonus and switches the state off, but leaves the four
  // earned steps alone.
  charge.SpendAfterSuperShot();
  EXPECT_FALSE(charge.IsSuperFireState);
  EXPECT_FALSE(charge.SuperFireBonusArmed());
  EXPECT_FLOAT_EQ(charge.superFireCharge, 4.0f) << "the earned charge is still there";
  EXPECT_FALSE(charge.videoBadgeShown);

  // The bonus shot switched the state off, so the player must press again before the earned charge
  // can be fired; this time the spend takes it from 4 to 0.
  EXPECT_EQ(charge.PressSuper(false), Press::Toggled);
  charge.SpendAfterSuperShot();
  EXPECT_FLOAT_EQ(charge.superFireCharge, 0.0f);
  EXPECT_FLOAT_EQ(charge.SuperFireProgressFill(), 1.0f);
  EXPECT_TRUE(charge.videoBadgeShown) << "no charge left: the video is offered again";
}

TEST(SuperFireChargeTest, ABonusOverAPartChargeKeepsThePart) {
  SuperFireCharge charge;
  charge.ChargeOneStep();
  charge.ChargeOneStep();
  charge.ArmBonusSuperFire("SF_02");
  charge.SpendAfterSuperShot();
  // The two steps earned before the bonus are neither spent nor topped up.
  EXPECT_FLOAT_EQ(charge.superFireCharge, 2.0f);
  EXPECT_FALSE(charge.videoBadgeShown) << "after a super shot the badge shows only for an empty charge";
  // The badge and the offer follow different rules: a charge of 2 hides the badge after a shot,
  // yet a press still answers with the video because the charge is below 4.
  EXPECT_EQ(charge.PressSuper(false), SuperFireCharge::SuperPress::OfferVideo)
      << "the video is still offered";
}

}  // namespace
}  // namespace qx::test
