/*
 * Checks EaseValue, which maps progress from 0 to 1 onto an eased value. Parameterised tests run
 * the rules shared by many eases, the exact ends and the steady rise, once for each listed ease.
 * Plain tests then pin single values and the overshoot of the back and elastic shapes. The
 * functions keep no state here, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Ease.h"

namespace qx {
namespace {

// The name becomes part of the test's name, so it may hold only letters, digits and underscores
// and must be unique within its list.
struct NamedEase {
  Ease ease;
  const char* name;
};

// Kept by hand: an ease added to the enum is covered by EveryEase only once it is entered here.
const std::vector<NamedEase> kAllEases = {
    {Ease::Linear, "Linear"},           {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},         {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},           {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},     {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},       {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},         {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"},   {Ease::InExpo, "InExpo"},
    {Ease::OutExpo, "OutExpo"},         {Ease::InOutExpo, "InOutExpo"},
    {Ease::InBack, "InBack"},           {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},     {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},   {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBounce, "InBounce"},       {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
};

class EveryEase : public ::testing::TestWithParam<NamedEase> {};

// The ends are compared exactly because the plain formulas need not reach them: the usual
// exponential ease-in, 2^(10(t - 1)), gives about 0.00098 at t = 0. That small step is also within
// the 0.01 allowed just inside the ends.
TEST_P(EveryEase, StartsAtZeroAndLandsExactlyOnOne) {
  const Ease ease = GetParam().ease;
  EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f);
  EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f);
  EXPECT_EQ(EaseValue(ease, -0.5f), 0.0f) << "before the start holds the start";
  EXPECT_EQ(EaseValue(ease, 1.5f), 1.0f) << "after the end holds the end";
  // Just inside the ends the curve is continuous with them.
  EXPECT_NEAR(EaseValue(ease, 1e-4f), 0.0f, 0.01f);
  EXPECT_NEAR(EaseValue(ease, 1.0f - 1e-4f), 1.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(EaseTest, EveryEase, ::testing::ValuesIn(kAllEases),
                         [](const ::testing::TestParamInfo<NamedEase>& param) {
                           return std::string(param.param.name);
                         });

// Run only for eases that neither turn back nor leave the range 0 to 1. Back and elastic shapes
// overshoot and bounces fall back between hits, so those three families are left out of the list
// below.
class MonotonicEase : public ::testing::TestWithParam<NamedEase> {};

TEST_P(MonotonicEase, NeverGoesBack) {
  float previous = 0.0f;
  for (int i = 1; i <= 1000; ++i) {
    const float value = EaseValue(GetParam().ease, static_cast<float>(i) / 1000.0f);
    // An assertion rather than an expectation, so a bad curve stops at its first wrong step
    // instead of reporting up to a thousand.
    ASSERT_GE(value, previous) << "at t = " << i / 1000.0;
    ASSERT_LE(value, 1.0f);
    previous = value;
  }
}

INSTANTIATE_TEST_SUITE_P(
    EaseTest, MonotonicEase,
    ::testing::Values(NamedEase{Ease::Linear, "Linear"}, NamedEase{Ease::InSine, "InSine"},
                      NamedEase{Ease::OutSine, "OutSine"}, NamedEase{Ease::InOutSine, "InOutSine"},
                      NamedEase{Ease::InQuad, "InQuad"}, NamedEase{Ease::OutQuad, "OutQuad"},
                      NamedEase{Ease::InOutQuad, "InOutQuad"}, NamedEase{Ease::InCubic, "InCubic"},
                      NamedEase{Ease::OutCubic, "OutCubic"}, NamedEase{Ease::InOutCubic, "InOutCubic"},
                      NamedEase{Ease::InQuart, "InQuart"}, NamedEase{Ease::OutQuart, "OutQuart"},
                      NamedEase{Ease::InOutQuart, "InOutQuart"}, NamedEase{Ease::InExpo, "InExpo"},
                      NamedEase{Ease::OutExpo, "OutExpo"}, NamedEase{Ease::InOutExpo, "InOutExpo"}),
    [](const ::testing::TestParamInfo<NamedEase>& param) { return std::string(param.param.name); });

TEST(EaseTest, KnownMidpoints) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // InOutQuad at 0.25 is 2 x 0.25 x 0.25 = 0.125, and InSine at 0.5 is 1 - cos(45 degrees).
  // OutBounce at 0.5 lies in its second arc: 7.5625 x (0.5 - 1.5 / 2.75)^2 + 0.75 = 0.765625.
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},    {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InCubic, 0.5f, 0.125f},  {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InQuart, 0.5f, 0.0625f},     {Ease::InOutSine, 0.5f, 0.5f},  {Ease::InSine, 0.5f, 0.29289322f},
      {Ease::OutSine, 0.5f, 0.70710678f}, {Ease::InExpo, 0.5f, 0.03125f}, {Ease::OutBounce, 0.5f, 0.765625f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f)
        << "ease " << static_cast<int>(c.ease) << " at " << c.t;
  }
}

TEST(EaseTest, BackAndElasticOvershoot) {
  // Starting from 0 is enough: a curve that never dips leaves the lowest at 0, and one that never
  // overshoots leaves the highest at no more than 1, so either fails its limit.
  float lowestInBack = 0.0f, highestOutBack = 0.0f, highestOutElastic = 0.0f;
  for (int i = 1; i < 100; ++i) {
    const float t = static_cast<float>(i) / 100.0f;
    lowestInBack = std::min(lowestInBack, EaseValue(Ease::InBack, t));
    highestOutBack = std::max(highestOutBack, EaseValue(Ease::OutBack, t));
    highestOutElastic = std::max(highestOutElastic, EaseValue(Ease::OutElastic, t));
  }
  // The limits ask only for a clear overshoot of 0.05 and do not fix its peak.
  EXPECT_LT(lowestInBack, -0.05f);
  EXPECT_GT(highestOutBack, 1.05f);
  EXPECT_GT(highestOutElastic, 1.05f);
}

}  // namespace
}  // namespace qx
