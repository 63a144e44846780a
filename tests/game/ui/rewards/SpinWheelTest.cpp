// The reward wheel as a component: its opening, its paid spin onto the drawn slice and its payout.

#include "game/ui/rewards/SpinWheel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "game/core/GameConfig.h"
#include "game/ui/rewards/ChunkSlice.h"
#include "tests/game/ui/rewards/RewardSceneFixture.h"

namespace qx::test {
namespace {

using ::testing::Contains;
using ::testing::Not;

// Builds a wheel of eight slices with texts, lamps and an arrow. Tests open it themselves, since
// the mode, the amount and the callback differ from one to the next.
class SpinWheelTest : public RewardSceneFixture {
 protected:
  void SetUp() override {
    RewardSceneFixture::SetUp();
    Object& panel = Make("SpinWheelPanel");
    // Inactive while the parts are made and assigned, so the wheel is not shown half wired.
    panel.SetActive(false);
    Object& chunks = Make("Chunks", &panel);
    // Eight slices to match the eight rows of the table; the order they are made in is the order
    // of the rows they show.
    for (int i = 0; i < 8; ++i) {
      Object& slice = Make("Slice" + std::to_string(i), &chunks);
      auto* view = slice.AddComponent<ChunkSlice>();
      view->valueText = MakeText("Value", slice);
      view->diamondRatioText = MakeText("Ratio", slice);
      view->spRend = MakeImage("Lamp", slice);
      values.push_back(view->valueText.Get());
    }
    arrow = &Make("Arrow", &panel);
    wheel = panel.AddComponent<SpinWheel>();
    wheel->chunksParent = &chunks;
    wheel->Arrow = arrow;
  }

  // Returns copies of the strings, so the texts of one opening can be compared after the next has
  // rewritten them.
  std::vector<std::string> ValueTexts() const {
    std::vector<std::string> texts;
    for (const Text* text : values) texts.push_back(text->text);
    return texts;
  }

  // Runs frames until the spin has ended, at most ten seconds.
  void FinishSpin() {
    for (int frame = 0; frame < 500 && wheel->isSpinning(); ++frame) StepFrames(1);
    // A fatal failure here leaves only this helper; the calling test goes on to its own checks.
    ASSERT_FALSE(wheel->isSpinning());
  }

  SpinWheel* wheel = nullptr;
  Object* arrow = nullptr;
  std::vector<Text*> values;
};

TEST_F(SpinWheelTest, TheFirstRequestCarriesTheModeOfItsOpening) {
  StartSdks();
  // Shown first, then told its mode, as the win panel and the reward popup do.
  wheel->object().SetActive(true);
  // Init comes after activation, so the request may not go out on activation itself: it would then
  // carry the mode from before this call.
  wheel->Init(40, nullptr, SpinWheelMode::CollectionDiamond);
  StepFrames(1);
  const auto lines = AnalyticsLines();
  // Guards the two indexed reads below.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0]["name"], "CollectionDiamondStartSpinVideo");
  EXPECT_EQ(lines[1]["params"]["tag"], "VideoCollectionDiamondStartSpin");
  StepFrames(4);  // the video pays: the spin starts, logged under the same mode
  EXPECT_THAT(LoggedNames(), Contains("CollectionDiamondStartSpinVideoSucceed"));
  EXPECT_TRUE(wheel->isSpinning());
}

TEST_F(SpinWheelTest, EveryOpeningShowsWhatEachSlicePays) {
  const SpinWheelSetup& setup = SpinWheelSetup::Instance().value();
  wheel->Open(40, nullptr, SpinWheelMode::LevelWin);
  const auto first = ValueTexts();
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(first[i], DisplayFor(setup.rewarItem[i], 40).value) << "slice " << i;
  }
  wheel->OnClickBack();
  // The second opening must give the same texts; a slice that built on its earlier text or amount
  // would differ here.
  wheel->Open(40, nullptr, SpinWheelMode::LevelWin);
  EXPECT_EQ(ValueTexts(), first);
}

TEST_F(SpinWheelTest, APaidSpinStopsOnTheDrawnSliceAndPaysIt) {
  GameConfig::TestMode = true;  // every video pays at once
  const SpinWheelSetup& setup = SpinWheelSetup::Instance().value();
  RewardEventLog log;
  wheel->Open(40, nullptr, SpinWheelMode::LevelWin);
  StepFrames(1);
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    // Seeding the shared generator in each round makes the draws repeatable, and the seed is
    // printed when a round fails.
    Random::InitState(seed);
    log.events.clear();
    // In the first round the spin begun by the opening is still running, so only later rounds need
    // the click.
    if (!wheel->isSpinning()) wheel->OnClickStartSpin();
    ASSERT_TRUE(wheel->isSpinning());
    FinishSpin();
    const int drawn = wheel->SelectedReward();
    // Brings a negative angle into range: -45 becomes 315, which is slice 7.
    const float angle = std::fmod(arrow->transform().eulerAngles().z + 360.0f, 360.0f);
    EXPECT_NEAR(std::remainder(angle, 45.0f), 0.0f, 0.05f);
    // Rounding can reach 8 just below a full turn: 359.98 / 45 rounds to 8, and the modulo turns
    // it into slice 0.
    EXPECT_EQ(static_cast<int>(std::lround(angle / 45.0f)) % 8, drawn);
    const WheelPayout payout = PayoutFor(setup.rewarItem[static_cast<size_t>(drawn)], 40);
    // Stays empty for a payout of kind None, so such a slice must raise no event at all.
    std::vector<std::string> expected;
    if (payout.kind == WheelPayout::Kind::Diamonds)
      expected = {"spawn", "diamonds:" + std::to_string(payout.diamonds)};
    if (payout.kind == WheelPayout::Kind::SuperFire) expected = {"superfire:" + payout.id};
    if (payout.kind == WheelPayout::Kind::CannonTrial) {
      expected = {"cannon:" + payout.id + ":" + std::to_string(payout.subLevels)};
    }
    EXPECT_EQ(log.events, expected) << "seed " << seed << ", slice " << drawn;
    EXPECT_TRUE(wheel->face().marquee().lit()[static_cast<size_t>(drawn)]);
  }
}

TEST_F(SpinWheelTest, TheSpinControlDuringASpinAsksForNoVideo) {
  GameConfig::TestMode = true;
  wheel->Open(40, nullptr, SpinWheelMode::LevelWin);
  StepFrames(1);
  ASSERT_TRUE(wheel->isSpinning());
  // A request would add an analytics line, so an unchanged count shows that the click during the
  // spin was ignored.
  const size_t logged = AnalyticsLines().size();
  wheel->OnClickStartSpin();
  EXPECT_EQ(AnalyticsLines().size(), logged);
}

TEST_F(SpinWheelTest, CloseRunsTheLastCallbackGiven) {
  int closed = 0;
  wheel->Open(
      40, [&] { ++closed; }, SpinWheelMode::LevelWin);
  wheel->OnClickBack();
  // The first close made the count 1. This Init passes null, so the second close runs the callback
  // from Open again and makes it 2.
  wheel->Init(40, nullptr, SpinWheelMode::LevelWin);  // a null callback keeps the previous one
  wheel->object().SetActive(true);
  wheel->OnClickBack();
  EXPECT_EQ(closed, 2);
  EXPECT_FALSE(wheel->object().activeSelf());
}

TEST_F(SpinWheelTest, NothingReachesAWheelDestroyedWhileItsVideoPlays) {
  StartSdks();
  wheel->Open(40, nullptr, SpinWheelMode::LevelWin);
  StepFrames(1);
  ASSERT_EQ(SpinWheel::Instance(), wheel);
  scene().Destroy(&wheel->object());
  // In the mode test above the reward arrives within four frames of the request, so five frames
  // cover the moment it would have reached the wheel.
  StepFrames(5);  // the video's reward and close arrive after the wheel is gone
  EXPECT_EQ(SpinWheel::Instance(), nullptr);
  EXPECT_THAT(LoggedNames(), Not(Contains("StartSpinVideoSucceed")));
}

}  // namespace
}  // namespace qx::test
