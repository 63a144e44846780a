/*
 * Drives the SdkManager singleton through its start-up, its interstitial retries and its advert
 * callbacks, with the advert network and the other services replaced by recording ones from the
 * fixture. Load results are scripted in advance, network callbacks are delivered by name through
 * AdEventRelay, and time moves in two ways: Update sets the manager's clock, and PumpFrames lets
 * pending advert work finish. A load scripted to fail therefore shows up in retryDueAt only after
 * a frame has been pumped.
 */
#include "game/core/SdkManager.h"

#include <fstream>
#include <iterator>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/AppConfig.h"
#include "game/core/AdvertFixture.h"
#include "game/core/GameConfig.h"
#include "game/core/GameUtils.h"

namespace qx {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SdkManagerTest : public test::AdvertFixture {
 protected:
  SdkManager& sdk() { return SdkManager::Instance(); }
};

TEST_F(SdkManagerTest, StartsTheServicesOncePerRun) {
  int created = 0;
  sdk().InitSdks([&] { ++created; });
  // The second call must neither run its callback nor start another load; both counts below stay
  // at one.
  sdk().InitSdks([&] { ++created; });
  PumpFrames(1);
  EXPECT_EQ(created, 1);
  EXPECT_TRUE(adverts().initialised());
  EXPECT_EQ(adverts().calls().interstitialLoads, 1);
  EXPECT_TRUE(services().keepScreenAwake());
  EXPECT_TRUE(services().social().IsInitialized());
  EXPECT_EQ(services().social().activations(), 1);
}

// With adverts off, the start callback, the loads, the validation and the pause notices are all
// skipped, while the social and attribution services start as usual.
TEST_F(SdkManagerTest, NoAdsModeLeavesTheAdvertNetworkAlone) {
  GameConfig::NoAdsMode = true;
  int created = 0;
  sdk().InitSdks([&] { ++created; });
  sdk().InitAttribution();
  sdk().OnPauseChanged(true);
  PumpFrames(1);
  EXPECT_EQ(created, 0);
  EXPECT_FALSE(adverts().initialised());
  EXPECT_EQ(adverts().calls().interstitialLoads, 0);
  EXPECT_EQ(adverts().calls().validations, 0);
  EXPECT_THAT(adverts().calls().pauses, IsEmpty());
  EXPECT_TRUE(services().social().IsInitialized());
  EXPECT_TRUE(services().attribution().started());
}

TEST_F(SdkManagerTest, AttributionStartsOnceWithTheShippedIdentifier) {
  sdk().InitAttribution();
  sdk().InitAttribution();
  EXPECT_TRUE(services().attribution().started());
  EXPECT_EQ(services().attribution().appId(), "com.melvar.qx");
  // The started flag looks the same after one start or two; the line count would give away a
  // second one.
  EXPECT_EQ(services().attribution().log().linesAppended(), 3);
  EXPECT_EQ(adverts().calls().validations, 1);
}

TEST_F(SdkManagerTest, AFailedLoadIsRetriedAfterAGrowingDelay) {
  // Nine of these are used: the load at start-up and the eight retries in the loop. The tenth is
  // spare.
  for (int i = 0; i < 10; ++i) adverts().ScriptInterstitialLoad(InterstitialLoadOutcome::LoadFailed);
  // Sets the clock before the first load, so the first failure is due at 101 and not at 1.
  sdk().Update(100.0);
  StartSdks();
  std::vector<double> delays;
  double now = 100.0;
  while (delays.size() < 8) {
    ASSERT_TRUE(sdk().retryDueAt().has_value());
    const double due = *sdk().retryDueAt();
    delays.push_back(due - now);
    sdk().Update(due - 0.01);  // not yet
    // One load at start plus one for each earlier retry equals the delays noted so far, so a load
    // fired 0.01 s early would break this count.
    ASSERT_EQ(adverts().calls().interstitialLoads, static_cast<int>(delays.size()));
    now = due;
    sdk().Update(now);
    PumpFrames(1);
  }
  // The delay doubles from one second and stops at 60, where the next doubling would give 64.
  EXPECT_THAT(delays, ElementsAre(1, 2, 4, 8, 16, 32, 60, 60));
}

TEST_F(SdkManagerTest, ALoadThatWorksStartsTheDelaysAgain) {
  adverts().ScriptInterstitialLoad(InterstitialLoadOutcome::LoadFailed);
  adverts().ScriptInterstitialLoad(InterstitialLoadOutcome::LoadFailed);
  StartSdks();
  sdk().Update(1.0);
  PumpFrames(1);
  // The first failure, at time 0, was due at 1; the second, at time 1, waits two seconds and is
  // due at 3.
  ASSERT_EQ(*sdk().retryDueAt(), 3.0);
  sdk().Update(3.0);
  PumpFrames(1);  // ready
  EXPECT_FALSE(sdk().retryDueAt().has_value());
  // Scripted only now, so that it hits the load that follows the closed advert and not the one
  // that just worked.
  adverts().ScriptInterstitialLoad(InterstitialLoadOutcome::LoadFailed);
  GameUtils::ShowInterstitial(nullptr, "T", "1");
  PumpFrames(3);  // closed, then the next load fails
  // One second after time 3. Had the count of failures carried on, the wait would be four seconds
  // and this would be 7.
  EXPECT_EQ(*sdk().retryDueAt(), 4.0);
}

TEST_F(SdkManagerTest, WithInterstitialsOffNothingIsLoadedButAWaitStillEnds) {
  GameConfig::InterstitialEnabled = false;
  StartSdks();
  int done = 0;
  sdk().OnInterstitialClosedAction = [&] { ++done; };
  AdEventRelay::Receive("onInterstitialAdClosed", "");
  AdEventRelay::Receive("onInterstitialAdLoadFailed", "");
  EXPECT_EQ(adverts().calls().interstitialLoads, 0);
  EXPECT_FALSE(sdk().retryDueAt().has_value());
  // The closed callback runs the action and the failure that follows finds none left. Each of the
  // two still turns the loading display off.
  EXPECT_EQ(done, 1);
  EXPECT_THAT(loading, ElementsAre(false, false));
}

struct WaitEndCase {
  const char* label;
  const char* callback;
  const char* payload;
  // GoogleTest finds this by name lookup and prints the label where it would otherwise dump the
  // raw bytes of the struct.
  friend void PrintTo(const WaitEndCase& c, std::ostream* out) { *out << c.label; }
};

class WaitEndTest : public SdkManagerTest, public ::testing::WithParamInterface<WaitEndCase> {};

// Whichever callback ends the wait, repeating it or following it with a close must not run the
// continuation again, because the action is emptied when it is used.
TEST_P(WaitEndTest, TheWaitingContinuationRunsExactlyOnce) {
  StartSdks();
  int done = 0;
  sdk().OnInterstitialClosedAction = [&] { ++done; };
  AdEventRelay::Receive(GetParam().callback, GetParam().payload);
  AdEventRelay::Receive(GetParam().callback, GetParam().payload);
  AdEventRelay::Receive("onInterstitialAdClosed", "");
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(sdk().OnInterstitialClosedAction);
  EXPECT_EQ(loading.front(), false);
}

// The label becomes part of the test name, so it must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Ends, WaitEndTest,
                         ::testing::Values(WaitEndCase{"Closed", "onInterstitialAdClosed", ""},
                                           WaitEndCase{"LoadFailed", "onInterstitialAdLoadFailed",
                                                       "{\"error_code\":1}"},
                                           WaitEndCase{"ShowFailed", "onInterstitialAdShowFailed", ""}),
                         [](const auto& testInfo) { return std::string(testInfo.param.label); });

TEST_F(SdkManagerTest, AContinuationMayLeaveTheNextOneWaiting) {
  StartSdks();
  int second = 0;
  // The action replaces itself while it runs. The manager has to take it out of the slot before
  // calling it; clearing the slot afterwards would lose the new one.
  sdk().OnInterstitialClosedAction = [&] { sdk().OnInterstitialClosedAction = [&] { ++second; }; };
  AdEventRelay::Receive("onInterstitialAdClosed", "");
  EXPECT_EQ(second, 0);
  AdEventRelay::Receive("onInterstitialAdClosed", "");
  EXPECT_EQ(second, 1);
}

TEST_F(SdkManagerTest, OpenedAndClickedActionsRunOnceAndBannersAreNoted) {
  StartSdks();
  int opened = 0;
  int clicked = 0;
  sdk().OnInterstitialOpenedAction = [&] { ++opened; };
  sdk().OnInterstitialClickedAction = [&] { ++clicked; };
  for (int i = 0; i < 2; ++i) {
    AdEventRelay::Receive("onInterstitialAdOpened", "");
    AdEventRelay::Receive("onInterstitialAdClicked", "");
  }
  AdEventRelay::Receive("onBannerAdLoaded", "");
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(clicked, 1);
  EXPECT_TRUE(sdk().bannerLoaded);
}

TEST_F(SdkManagerTest, NoKeyReachesAnyRecordOrTheLog) {
  StartSdks();
  sdk().InitAttribution();
  PumpFrames(3);
  const AppConfig shipped;
  for (const char* file : {"adverts.jsonl", "attribution.jsonl", "social.jsonl", "analytics.jsonl"}) {
    std::ifstream in(folder() / file);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An empty text would pass the key search without proving anything, so the three files that
    // these calls surely write to must have content; analytics may be empty.
    if (std::string_view(file) != "analytics.jsonl") {
      EXPECT_FALSE(text.empty()) << file;
    }
    EXPECT_EQ(text.find(shipped.advertAppKey.Reveal()), std::string::npos) << file;
    EXPECT_EQ(text.find(shipped.attributionDevKey.Reveal()), std::string::npos) << file;
  }
  for (const auto& line : logLines) {
    EXPECT_EQ(line.find(shipped.advertAppKey.Reveal()), std::string::npos) << line;
    EXPECT_EQ(line.find(shipped.attributionDevKey.Reveal()), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace qx
