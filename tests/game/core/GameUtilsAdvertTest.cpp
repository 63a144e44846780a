// ShowRewardedVideo, ShowInterstitial and LogEvent against the stand-in advert network.
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/core/AdvertFixture.h"
#include "game/core/GameConfig.h"
#include "game/core/GameUtils.h"

namespace qx {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A caller's three callbacks, writing down what runs.
struct Caller {
  // An absent placement is written as "none", which tells a reward granted without a video from
  // one that came through the network.
  void OnRewarded(std::optional<AdPlacement> placement) {
    calls.push_back(placement ? "rewarded:" + placement->placementName : "rewarded:none");
  }
  void OnClosed() { calls.push_back("closed"); }
  void OnFailed(std::optional<AdError> error) {
    calls.push_back(error ? "failed:" + std::to_string(error->code) : "failed:none");
  }
  // The callbacks hold a pointer to this Caller, so it has to outlive the frames in which they can
  // run.
  void Ask(std::string_view tag = "VideoContinueGame") {
    GameUtils::ShowRewardedVideo({this, &Caller::OnRewarded}, {this, &Caller::OnClosed},
                                 {this, &Caller::OnFailed}, tag, "7", "Level_7");
  }

  std::vector<std::string> calls;
};

class GameUtilsAdvertTest : public test::AdvertFixture {
 protected:
  void SetUp() override {
    AdvertFixture::SetUp();
    // The account is a getter and an adder on the test's own counter. A charge arrives as a
    // negative amount: 100 diamonds plus -100 leaves 0.
    GameUtils::SetDiamondAccount({[this] { return diamonds; }, [this](int amount) { diamonds += amount; }});
  }
  void TearDown() override {
    // The account's lambdas capture this fixture, so they are dropped before it goes away.
    GameUtils::SetDiamondAccount({});
    AdvertFixture::TearDown();
  }

  int diamonds = 0;
};

struct RewardedModeCase {
  const char* label;
  // Sets the mode up: the switches, the services, the player's diamonds.
  std::function<void(PlatformServices&, int& diamonds)> arrange;
  std::vector<std::string> calls;
  // The loading overlay's switches in order: true raises it, false lowers it. An empty list means
  // the request never touched it.
  std::vector<bool> loading;
  std::vector<std::string> messages;
  friend void PrintTo(const RewardedModeCase& c, std::ostream* out) { *out << c.label; }
};

class RewardedModeTest : public GameUtilsAdvertTest,
                         public ::testing::WithParamInterface<RewardedModeCase> {};

// The SDKs start before the case is arranged, so the start runs under the default switches and
// only the request sees the changed mode. Callbacks, overlay switches and messages are compared as
// whole lists, so an extra or repeated entry fails too.
TEST_P(RewardedModeTest, RoutesTheOutcomeToTheCallbacks) {
  StartSdks();
  GetParam().arrange(services(), diamonds);
  Caller caller;
  caller.Ask();
  PumpFrames(5);
  EXPECT_EQ(caller.calls, GetParam().calls);
  EXPECT_EQ(loading, GetParam().loading);
  EXPECT_EQ(messages, GetParam().messages);
}

const char* const kNetworkText =
    "Video failed to play, the reward has not been issued, please check the network connection";

void NoAdsWith(int& diamonds, int count) {
  GameConfig::NoAdsMode = true;
  diamonds = count;
}

void Script(PlatformServices& services, RewardedOutcome outcome) {
  services.adverts().ScriptRewardedVideo(outcome);
}

// One played video runs the closed callback twice and the rewarded callback last. The same list
// serves for both network orders, reward first and close first, so callers can rely on the reward
// coming after the closes.
const std::vector<std::string> kRewardedAndClosedTwice{"closed", "closed", "rewarded:DefaultRewardedVideo"};

// The price is exactly 100 diamonds: a balance of 100 is rewarded, 99 fails with a message.
// Offline and Unavailable run no callback at all; the player gets a message and the overlay is
// raised and lowered again. ShowFailed does reach the failed callback, with the network's code.
// CloseOnly gives two closes and no reward.
INSTANTIATE_TEST_SUITE_P(
    Modes, RewardedModeTest,
    ::testing::Values(
        RewardedModeCase{
            "TestMode", [](auto&, int&) { GameConfig::TestMode = true; }, {"rewarded:none"}, {}, {}},
        RewardedModeCase{"NoAdsWithEnoughDiamonds",
                         [](auto&, int& diamonds) { NoAdsWith(diamonds, 100); },
                         {"rewarded:none"},
                         {},
                         {}},
        RewardedModeCase{"NoAdsWithTooFewDiamonds",
                         [](auto&, int& diamonds) { NoAdsWith(diamonds, 99); },
                         {"failed:none"},
                         {},
                         {"Diamond is insufficient"}},
        RewardedModeCase{"Offline",
                         [](auto& services, int&) { services.reachability().SetReachable(false); },
                         {},
                         {true, false},
                         {kNetworkText}},
        RewardedModeCase{"Unavailable",
                         [](auto& services, int&) { services.adverts().SetRewardedVideoAvailable(false); },
                         {},
                         {true, false},
                         {"Sorry, no video can be played"}},
        RewardedModeCase{"RewardThenClose", [](auto&, int&) {}, kRewardedAndClosedTwice, {true}, {}},
        RewardedModeCase{"CloseThenReward",
                         [](auto& services, int&) { Script(services, RewardedOutcome::CloseThenReward); },
                         kRewardedAndClosedTwice,
                         {true},
                         {}},
        RewardedModeCase{"CloseOnly",
                         [](auto& services, int&) { Script(services, RewardedOutcome::CloseOnly); },
                         {"closed", "closed"},
                         {true},
                         {}},
        RewardedModeCase{"ShowFailed",
                         [](auto& services, int&) { Script(services, RewardedOutcome::ShowFailed); },
                         {"failed:520"},
                         {true},
                         {"Video failed to play, the reward has not been issued"}}),
    [](const auto& testInfo) { return std::string(testInfo.param.label); });

// Neither the SDKs nor the frame loop run here, so this mode has to answer inside the call. The
// first request takes the balance from 100 to 0; the second finds 0, fails and must not push it
// below zero.
TEST_F(GameUtilsAdvertTest, NoAdsModeChargesOneHundredDiamonds) {
  GameConfig::NoAdsMode = true;
  diamonds = 100;
  Caller caller;
  caller.Ask();
  EXPECT_EQ(diamonds, 0);
  caller.Ask();
  EXPECT_EQ(diamonds, 0);
  EXPECT_THAT(caller.calls, ElementsAre("rewarded:none", "failed:none"));
}

TEST_F(GameUtilsAdvertTest, AVideoRequestIsLoggedWithTagLevelAndLevelObject) {
  StartSdks();
  Caller caller;
  // No frame is pumped before the log is read, so the line has to be written at the request,
  // whatever the video's outcome.
  caller.Ask("VideoDoubleDiamond");
  const auto lines = AnalyticsLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["name"], "RewardedVideo");
  EXPECT_EQ(lines[0]["params"],
            (nlohmann::json{{"tag", "VideoDoubleDiamond"}, {"level", "7"}, {"prefabName", "Level_7"}}));
}

// A failed show never runs the closed callback, so the first caller's handler is still waiting
// when the second request arrives. Passing nullptr has to remove it; otherwise the second video's
// close would reach the first caller.
TEST_F(GameUtilsAdvertTest, ARequestWithoutClosedCallbackClearsTheEarlierCloseHandlers) {
  StartSdks();
  Caller first;
  // The scripted failure applies to one show only: the second request below plays through to its
  // reward without a new script.
  adverts().ScriptRewardedVideo(RewardedOutcome::ShowFailed);
  first.Ask();
  PumpFrames(5);
  ASSERT_THAT(first.calls, ElementsAre("failed:520"));

  Caller second;
  GameUtils::ShowRewardedVideo({&second, &Caller::OnRewarded}, nullptr, {&second, &Caller::OnFailed}, "Tag",
                               "1", "L");
  PumpFrames(5);
  EXPECT_THAT(first.calls, ElementsAre("failed:520"));
  EXPECT_THAT(second.calls, ElementsAre("rewarded:DefaultRewardedVideo"));
}

TEST_F(GameUtilsAdvertTest, OnlyTheLatestRequestReceivesCallbacks) {
  StartSdks();
  Caller first;
  Caller second;
  first.Ask();
  second.Ask();
  PumpFrames(5);
  // Both videos play; the second request took the relay's events over, so it hears both.
  EXPECT_THAT(first.calls, IsEmpty());
  // Only the rewards are counted; how the closes of the two videos fall among them is left open.
  EXPECT_EQ(std::count(second.calls.begin(), second.calls.end(), "rewarded:DefaultRewardedVideo"), 2);
}

// The continuation count is read twice, straight after the request and again five frames later.
// The pair 1, 1 means it ran inside the call and did not run again; 0, 1 means it waited for the
// advert to end.
struct InterstitialModeCase {
  const char* label;
  std::function<void(AdvertService&)> arrange;
  int doneAtOnce;
  int doneAfterFrames;
  std::vector<bool> loading;
  friend void PrintTo(const InterstitialModeCase& c, std::ostream* out) { *out << c.label; }
};

class InterstitialModeTest : public GameUtilsAdvertTest,
                             public ::testing::WithParamInterface<InterstitialModeCase> {};

TEST_P(InterstitialModeTest, RunsItsContinuationOnce) {
  // Arranged before the SDKs start, unlike in the rewarded test, because the start already loads
  // the first interstitial and a scripted load failure must be in place by then.
  GetParam().arrange(adverts());
  StartSdks();
  int done = 0;
  GameUtils::ShowInterstitial([&] { ++done; }, "VideoBuyAvatar", "3");
  EXPECT_EQ(done, GetParam().doneAtOnce);
  PumpFrames(5);
  EXPECT_EQ(done, GetParam().doneAfterFrames);
  EXPECT_EQ(loading, GetParam().loading);
}

// The three switched-off modes continue at once and leave the overlay alone. With none ready the
// overlay goes up and down within the request, after the false from the failed load. A show that
// fails still runs the continuation, so the game is not left waiting on an advert.
INSTANTIATE_TEST_SUITE_P(
    Modes, InterstitialModeTest,
    ::testing::Values(
        InterstitialModeCase{"TestMode", [](auto&) { GameConfig::TestMode = true; }, 1, 1, {}},
        InterstitialModeCase{"NoAdsMode", [](auto&) { GameConfig::NoAdsMode = true; }, 1, 1, {}},
        InterstitialModeCase{
            "InterstitialsOff", [](auto&) { GameConfig::InterstitialEnabled = false; }, 1, 1, {}},
        // The failed first load lowers the overlay too.
        InterstitialModeCase{
            "NoneReady",
            [](auto& adverts) { adverts.ScriptInterstitialLoad(InterstitialLoadOutcome::LoadFailed); },
            1,
            1,
            {false, true, false}},
        InterstitialModeCase{"ShownAndClosed", [](auto&) {}, 0, 1, {true, false}},
        InterstitialModeCase{
            "ShownButFailed",
            [](auto& adverts) { adverts.ScriptInterstitialShow(InterstitialShowOutcome::ShowFailed); },
            0,
            1,
            {true, false}}),
    [](const auto& testInfo) { return std::string(testInfo.param.label); });

TEST_F(GameUtilsAdvertTest, AShownInterstitialIsLoggedAndTheNextOneLoaded) {
  StartSdks();
  GameUtils::ShowInterstitial(nullptr, "VideoBuyScene", "4");
  PumpFrames(5);
  // One load comes from the SDK start and one follows the closed advert, which makes 2. The
  // request passes no continuation, so closing has to cope with an empty one.
  EXPECT_EQ(adverts().calls().interstitialLoads, 2);
  EXPECT_TRUE(adverts().IsInterstitialReady());
  const auto lines = AnalyticsLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["name"], "Interstitial");
  EXPECT_EQ(lines[0]["params"], (nlohmann::json{{"tag", "VideoBuyScene"}, {"level", "4"}}));
}

// The show fails but still uses up the loaded advert: the count goes from 1 to 2 and a fresh one
// is ready afterwards.
TEST_F(GameUtilsAdvertTest, AFailedShowLoadsTheNextInterstitial) {
  StartSdks();
  adverts().ScriptInterstitialShow(InterstitialShowOutcome::ShowFailed);
  GameUtils::ShowInterstitial(nullptr, "VideoBuyScene", "4");
  PumpFrames(5);
  EXPECT_EQ(adverts().calls().interstitialLoads, 2);
  EXPECT_TRUE(adverts().IsInterstitialReady());
}

// There is one waiting continuation, not a queue: the second request replaces the first, whose
// continuation is then never run, even after both have had their frames.
TEST_F(GameUtilsAdvertTest, ANewInterstitialRequestDropsTheWaitingContinuation) {
  StartSdks();
  int first = 0;
  int second = 0;
  GameUtils::ShowInterstitial([&] { ++first; }, "A", "1");
  GameUtils::ShowInterstitial([&] { ++second; }, "B", "1");
  PumpFrames(5);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

// Arguments are taken two at a time as key and value. In the second call "tag" comes twice and the
// later "b" wins over "a". In the third the odd "orphan" has no partner and gets an empty text. An
// event without pairs still carries an empty object, not null.
TEST_F(GameUtilsAdvertTest, LogEventFillsOneParameterMapPairByPair) {
  GameUtils::LogEvent("Plain");
  GameUtils::LogEvent("Pairs", {"tag", "a", "level", "2", "tag", "b"});
  GameUtils::LogEvent("Trailing", {"tag", "a", "orphan"});
  const auto lines = AnalyticsLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["params"], nlohmann::json::object());
  EXPECT_EQ(lines[1]["params"], (nlohmann::json{{"tag", "b"}, {"level", "2"}}));
  EXPECT_EQ(lines[2]["params"], (nlohmann::json{{"tag", "a"}, {"orphan", ""}}));
}

TEST_F(GameUtilsAdvertTest, NoAdsModeSendsNoAnalytics) {
  GameConfig::NoAdsMode = true;
  GameUtils::LogEvent("Plain");
  GameUtils::LogEvent("Pairs", {"tag", "a"});
  EXPECT_THAT(AnalyticsLines(), IsEmpty());
}

TEST(GameUtilsConstantsTest, TagsAndLayers) {
  EXPECT_EQ(GameUtils::ObstaclesTag, "Obstacles");
  EXPECT_EQ(GameUtils::BallTag, "Ball");
  const int layer = GameUtils::ObjectsLayer();
  // A layer missing from the table is negative, and shifting by a negative count is undefined, so
  // the mask must be 0 in that case.
  EXPECT_EQ(GameUtils::ObjectsMask(), layer < 0 ? 0u : 1u << layer);
}

}  // namespace
}  // namespace qx
