// The sector table's load, the slices' display and payout, the spin's draw and stop angle, and the lamp
// marquee.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Random.h"
#include "game/ui/rewards/LampMarquee.h"
#include "game/ui/rewards/SpinWheelSetup.h"
#include "game/ui/rewards/WheelRules.h"

namespace qx {
namespace {

// Wraps row text in a complete table. The numbers have valid defaults, so a case that breaks a row
// leaves them alone and a case that breaks the durations replaces them.
std::string Table(const std::string& rows,
                  const std::string& numbers = R"("speed": 1, "spinDurationMin": 4, "spinDurationMax": 6)") {
  return R"({"rewarItem": [)" + rows + "], " + numbers + "}";
}

// Commas go only between rows, so a case can add its own row before or after: Rows(7) plus one
// more makes a full table of eight.
std::string Rows(int count, const std::string& row = R"({"rewardType": "Diamond", "rewardQuantity": 10})") {
  std::string rows;
  for (int i = 0; i < count; ++i) rows += (i ? "," : "") + row;
  return rows;
}

TEST(SpinWheelSetupTest, TheShippedTableHasEightCheckedRows) {
  const auto& table = SpinWheelSetup::Instance();
  // Stops here on a failed load, because the checks below read the table itself.
  ASSERT_TRUE(table) << table.error();
  EXPECT_EQ(table->rewarItem.size(), 8u);
  EXPECT_LE(table->spinDurationMin, table->spinDurationMax);
}

// One faulty table with the fragment its error must contain; the fragment names the broken rule
// without fixing the whole message.
struct RefusedCase {
  const char* name;
  std::string text;
  const char* says;
};

class RefusedTable : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedTable, IsRefusedWithAClearError) {
  const auto table = SpinWheelSetup::FromJsonText(GetParam().text);
  // The error can be read only from a failed load, so a table that was accepted ends the test
  // here.
  ASSERT_FALSE(table);
  EXPECT_NE(table.error().find(GetParam().says), std::string::npos) << table.error();
}

// Apart from the two wrong counts and the text that is not JSON, each table has eight rows and one
// fault, so the row count cannot be what refuses it. Rows are counted from zero in the messages:
// the Gold row appended after seven good ones is reported as row 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedTable,
    testing::Values(
        RefusedCase{"SevenRows", Table(Rows(7)), "holds 7 rows"},
        RefusedCase{"NineRows", Table(Rows(9)), "holds 9 rows"},
        RefusedCase{"NotJson", "{rewarItem", "not a JSON object"},
        RefusedCase{"UnknownType", Table(Rows(7) + R"(,{"rewardType": "Gold", "rewardQuantity": 1})"),
                    "row 7: unknown"},
        RefusedCase{
            "UnknownSuperFire",
            Table(R"({"rewardType": "SuperFire", "rewardQuantity": 1, "rewardId": "SF_99"},)" + Rows(7)),
            "super fire \"SF_99\""},
        RefusedCase{
            "UnknownCannon",
            Table(Rows(7) + R"(,{"rewardType": "Cannon", "rewardQuantity": 3, "rewardId": "Cannon_99"})"),
            "cannon \"Cannon_99\""},
        RefusedCase{"NegativeQuantity",
                    Table(R"({"rewardType": "Diamond", "rewardQuantity": -5},)" + Rows(7)), "out of range"},
        RefusedCase{"EmptyDurationRange",
                    Table(Rows(8), R"("speed": 1, "spinDurationMin": 6, "spinDurationMax": 4)"),
                    "spinDurationMin"}),
    [](const testing::TestParamInfo<RefusedCase>& param) { return std::string(param.param.name); });

// A table row and a base amount, with both what the slice must show and what it must pay, so the
// two are checked against the same input.
struct SliceCase {
  const char* name;
  RewardItem row;
  int baseAmount;
  SliceDisplay display;
  WheelPayout payout;
};

class SliceTable : public testing::TestWithParam<SliceCase> {};

// All fields are compared, those a type leaves unused included, so a diamond amount left in a
// cannon payout would fail.
TEST_P(SliceTable, ShowsAndPaysWhatItsTypeSays) {
  const SliceCase& c = GetParam();
  const SliceDisplay display = DisplayFor(c.row, c.baseAmount);
  EXPECT_EQ(display.keepTemplate, c.display.keepTemplate);
  EXPECT_EQ(display.trialBadge, c.display.trialBadge);
  EXPECT_EQ(display.value, c.display.value);
  EXPECT_EQ(display.ratioShown, c.display.ratioShown);
  EXPECT_EQ(display.ratio, c.display.ratio);
  const WheelPayout payout = PayoutFor(c.row, c.baseAmount);
  EXPECT_EQ(payout.kind, c.payout.kind);
  EXPECT_EQ(payout.diamonds, c.payout.diamonds);
  EXPECT_EQ(payout.id, c.payout.id);
  EXPECT_EQ(payout.subLevels, c.payout.subLevels);
}

using Kind = WheelPayout::Kind;
// DiamondRatio shows the base and the factor apart and pays their product: 40 with "x3" pays 120.
// For a cannon the quantity becomes the number of sub-levels, 3 here, while a super fire passes on
// only its id. DiamondCollectionRatio gives a payout of kind None, whatever its quantity of 2.
INSTANTIATE_TEST_SUITE_P(Cases, SliceTable,
                         testing::Values(
                             // A Diamond slice ignores the base amount, on screen and in its payout.
                             SliceCase{"Diamond",
                                       {"", 50, RewardType::Diamond, ""},
                                       40,
                                       {false, false, "50", false, ""},
                                       {Kind::Diamonds, 50, "", 0}},
                             SliceCase{"DiamondRatio",
                                       {"", 3, RewardType::DiamondRatio, ""},
                                       40,
                                       {false, false, "40", true, "x3"},
                                       {Kind::Diamonds, 120, "", 0}},
                             SliceCase{"SuperFire",
                                       {"", 1, RewardType::SuperFire, "SF_02"},
                                       40,
                                       {false, true, "", false, ""},
                                       {Kind::SuperFire, 0, "SF_02", 0}},
                             SliceCase{"CannonTrial",
                                       {"", 3, RewardType::Cannon, "Cannon_22"},
                                       40,
                                       {false, true, "", false, ""},
                                       {Kind::CannonTrial, 0, "Cannon_22", 3}},
                             SliceCase{"CollectionRatioPaysNothing",
                                       {"", 2, RewardType::DiamondCollectionRatio, ""},
                                       40,
                                       {true, false, "", false, ""},
                                       {Kind::None, 0, "", 0}}),
                         [](const testing::TestParamInfo<SliceCase>& param) {
                           // GoogleTest needs these names unique and made of letters, digits and
                           // underscores, so a new case must keep to that.
                           return std::string(param.param.name);
                         });

// The two modes must not share names, or their videos could not be told apart in the analytics. A
// value outside the enum, 7 here, gives no names instead of falling back to one of the modes.
TEST(WheelRulesTest, EachModeHasItsRequestPlacementAndRewardNames) {
  const auto win = NamesFor(SpinWheelMode::LevelWin);
  const auto collection = NamesFor(SpinWheelMode::CollectionDiamond);
  ASSERT_TRUE(win && collection);
  EXPECT_EQ(win->requestEvent, "StartSpinVideo");
  EXPECT_EQ(win->placementTag, "VideoStartSpin");
  EXPECT_EQ(win->rewardEvent, "StartSpinVideoSucceed");
  EXPECT_EQ(collection->requestEvent, "CollectionDiamondStartSpinVideo");
  EXPECT_EQ(collection->placementTag, "VideoCollectionDiamondStartSpin");
  EXPECT_EQ(collection->rewardEvent, "CollectionDiamondStartSpinVideoSucceed");
  EXPECT_FALSE(NamesFor(static_cast<SpinWheelMode>(7)));
}

// Clamps to the first and last row: 8 of 8 becomes 7, and -1 becomes 0. With no rows the result is
// still 0, which is not a valid index, so a caller has to rule out an empty table itself.
TEST(WheelRulesTest, TheRowIndexStaysInsideTheTable) {
  EXPECT_EQ(ClampRow(8, 8), 7);
  EXPECT_EQ(ClampRow(-1, 8), 0);
  EXPECT_EQ(ClampRow(3, 8), 3);
  EXPECT_EQ(ClampRow(5, 0), 0);
}

TEST(WheelRulesTest, EqualDurationBoundsGiveExactlyThatDuration) {
  // A copy, so changing the bounds leaves the shared table as it was for the other tests.
  SpinWheelSetup setup = SpinWheelSetup::Instance().value();
  setup.spinDurationMin = setup.spinDurationMax = 5;
  RandomSource random(3);
  // Repeated because the duration is drawn: one lucky draw would not show that equal bounds leave
  // no other value.
  for (int i = 0; i < 20; ++i) {
    const SpinPlan plan = PlanSpin(setup, [&](int lo, int hi) { return random.Range(lo, hi); });
    EXPECT_EQ(plan.duration, 5);
  }
}

// The arrow stops at the drawn slice's angle modulo whole turns, from any start and along the shipped
// easing curve; with the needle's half-slice turn it points at the middle of that slice.
TEST(WheelRulesTest, TheEasedTurnStopsOnTheDrawnSlice) {
  const SpinWheelSetup& setup = SpinWheelSetup::Instance().value();
  // The curve runs from 0 at the start to 1 at the end. The end value matters most: with anything
  // but 1 the arrow would stop short of the target or past it.
  const AnimationCurve curve({{0, 0, 0, 2.6f}, {0.55f, 0.86f, 0.75f, 0.75f}, {1, 1, 0, 0}});
  RandomSource random(11);
  for (int spin = 0; spin < 40; ++spin) {
    const SpinPlan plan = PlanSpin(setup, [&](int lo, int hi) { return random.Range(lo, hi); });
    ASSERT_GE(plan.selected, 0);
    ASSERT_LT(plan.selected, 8);
    // The start varies from spin to spin, because the arrow sets out from wherever the last spin
    // left it.
    const float start = static_cast<float>(random.Range(0, 360));
    float angle = start;
    const float duration = static_cast<float>(plan.duration);
    for (float t = 0; t < duration; t += 1.0f / 60.0f) {
      const float next = ArrowAngle(start, static_cast<float>(plan.targetDegrees), curve, t, duration);
      // The small tolerance allows for float rounding between two nearly equal angles near the
      // end, where the curve flattens.
      EXPECT_GE(next, angle - 1e-3f) << "the arrow never turns back";
      angle = next;
    }
    // The loop ends before the full duration, so the final angle is asked for at exactly that
    // time.
    angle = ArrowAngle(start, static_cast<float>(plan.targetDegrees), curve, duration, duration);
    // The target is the final angle itself and is not added to the start; otherwise the drawn
    // slice would depend on where the arrow began.
    EXPECT_FLOAT_EQ(angle, static_cast<float>(plan.targetDegrees));
    // Eight slices are 45 degrees wide, so half a slice is 22.5. For slice 2 the arrow stops at 90
    // plus whole turns, and the needle points at 112.5, the middle between 90 and 135.
    const float pointed = std::fmod(angle + 22.5f, 360.0f);
    EXPECT_NEAR(pointed, SliceRotation(plan.selected, 8), 1e-3f);
  }
}

class LampMarqueeTest : public testing::Test {
 protected:
  // Must be declared before the marquee: members are built in order, and the marquee's draw
  // function uses this generator. The fixed seed makes each run draw the same numbers.
  RandomSource random{42};
  LampMarquee marquee{8, [this](int lo, int hi) { return random.Range(lo, hi); }};

  // Each lit lamp adds one, since a true bool counts as 1.
  int LitCount() const {
    int lit = 0;
    for (bool on : marquee.lit()) lit += on;
    return lit;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) marquee.Update(1.0f / 60.0f);
  }
};

TEST_F(LampMarqueeTest, BlinksOddAndEvenInTurnThenChasesRoundThenBlinksAgain) {
  marquee.Start();
  EXPECT_EQ(LitCount(), 0);
  // 13 frames of 1/60 s are about 0.217 s, just past one round of 0.2 s.
  Frames(13);  // past the first 0.2 s round: odd slices lit
  ASSERT_TRUE(marquee.blinking());
  EXPECT_EQ(LitCount(), 4);
  EXPECT_TRUE(marquee.lit()[1]);
  EXPECT_FALSE(marquee.lit()[0]);
  Frames(13);
  EXPECT_TRUE(marquee.lit()[0]);
  EXPECT_FALSE(marquee.lit()[1]);

  int frames = 25;
  // The number of blink rounds is drawn, so the test waits for the chase instead of counting
  // frames. The limit of about ten seconds is ample: 24 rounds of 0.2 s take 4.8 s.
  while (!marquee.chasing() && frames < 60 * 10) {
    Frames(1);
    ++frames;
  }
  ASSERT_TRUE(marquee.chasing());
  // Read while the chase runs, because the count is back at zero once it ends.
  const int rounds = marquee.blinkRounds();
  EXPECT_GE(rounds, 10);
  EXPECT_LE(rounds, 24);
  // The chase passes the lamps in order, each lit for its moment and then dark, so the last blink's
  // lamps go out one by one as it passes them.
  std::vector<int> wentDark;
  // Starts from the lamps the last blink left lit, so their going dark is recorded too.
  std::vector<bool> before = marquee.lit();
  while (marquee.chasing()) {
    Frames(1);
    for (size_t i = 0; i < 8; ++i) {
      // Only a change from lit to dark since the previous frame counts, so a lamp that stays dark
      // is not listed again.
      if (before[i] && !marquee.lit()[i]) wentDark.push_back(static_cast<int>(i));
    }
    before = marquee.lit();
  }
  // Each lamp appears once and in order: none is skipped, and none goes dark a second time.
  EXPECT_EQ(wentDark, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_TRUE(marquee.blinking());
  EXPECT_EQ(marquee.blinkRounds(), 0);
}

TEST_F(LampMarqueeTest, StopDarkensEveryLampAndAnInterruptedCountGoesOn) {
  marquee.Start();
  // One second, long enough for several rounds of 0.2 s but too short for the ten that must pass
  // before a chase.
  Frames(60);
  const int rounds = marquee.blinkRounds();
  ASSERT_GT(rounds, 0);
  marquee.Stop();
  EXPECT_EQ(LitCount(), 0);
  EXPECT_FALSE(marquee.blinking() || marquee.chasing());
  Frames(60);
  // Time that passes while stopped adds no rounds.
  EXPECT_EQ(marquee.blinkRounds(), rounds);
  marquee.Start();
  Frames(13);
  // Start keeps the count, and 13 frames complete exactly one more round, so an interrupted
  // marquee is one round nearer to its chase.
  EXPECT_EQ(marquee.blinkRounds(), rounds + 1);
}

TEST_F(LampMarqueeTest, TheWinnerBlinksEightTimesAndStaysLit) {
  marquee.StartWinner(5);
  EXPECT_TRUE(marquee.lit()[5]);
  // Counts the changes from lit to dark. The lamp begins lit, so eight blinks are eight such
  // changes, each followed by a return to light.
  int darkSpells = 0;
  bool wasLit = true;
  // Three seconds leave time after the last blink, so an extra one would be counted.
  for (int frame = 0; frame < 60 * 3; ++frame) {
    Frames(1);
    if (wasLit && !marquee.lit()[5]) ++darkSpells;
    wasLit = marquee.lit()[5];
    // Checked in every frame: the winner is the only lamp that may be lit, and between its blinks
    // all are dark.
    EXPECT_EQ(LitCount(), marquee.lit()[5] ? 1 : 0);
  }
  EXPECT_EQ(darkSpells, 8);
  EXPECT_TRUE(marquee.lit()[5]);
  EXPECT_FALSE(marquee.winnerBlinking());
}

}  // namespace
}  // namespace qx
