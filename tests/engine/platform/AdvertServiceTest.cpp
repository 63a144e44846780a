/*
 * Checks the advert service as a queue of callbacks driven frame by frame. Requests such as
 * ShowRewardedVideo put callbacks in the queue, and Pump advances the frame and delivers those
 * that are due to the registered receiver. Outcomes can be scripted beforehand, which makes
 * failures and unusual orders repeatable. A recording receiver notes the frame, name and payload
 * of each callback, and the tests compare that record with the expected sequence. The last test
 * looks at the log and the file the service writes instead.
 */
#include "engine/platform/AdvertService.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "support/TempFolder.h"

namespace qx {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Holds its own copies, since the receiver is handed views that need not outlive the call.
struct Delivered {
  int64_t frame;
  std::string name;
  std::string payload;
};

// Reads the frame from the service at the moment of delivery, so tests can check when a callback
// came as well as in which order.
class RecordingReceiver : public AdvertReceiver {
 public:
  explicit RecordingReceiver(const AdvertService& service) : service_(service) {}
  void OnAdvertCallback(std::string_view name, std::string_view payload) override {
    delivered.push_back({service_.frame(), std::string(name), std::string(payload)});
    // The hook runs after the callback is recorded and still inside the delivery, which lets a
    // test make a new request from there. Calling an empty std::function would throw, hence the
    // check.
    if (onDelivered) onDelivered(name);
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& callback : delivered) names.push_back(callback.name);
    return names;
  }

  std::vector<Delivered> delivered;
  std::function<void(std::string_view)> onDelivered;

 private:
  // A reference, so the service has to outlive this receiver.
  const AdvertService& service_;
};

const SecretKey kKey{"0123abcd"};

class AdvertServiceTest : public ::testing::Test {
 protected:
  // Three completion frames keep the videos short; a test that depends on the default delay must
  // build its own service.
  AdvertServiceTest() : receiver(service) {
    service.Init(kKey, {"rewardedvideo", "interstitial"});
    service.SetReceiver(&receiver);
    service.SetCompletionFrames(3);
  }
  void PumpFrames(int frames) {
    for (int i = 0; i < frames; ++i) service.Pump();
  }

  // Declared before the receiver because members are built in this order and the receiver is given
  // a reference to it.
  AdvertService service;
  RecordingReceiver receiver;
};

// A caller must be able to finish its own work before any answer arrives, so callbacks wait for
// the next Pump. That first Pump delivers them in the order of the requests; the end of the video
// is not due yet.
TEST_F(AdvertServiceTest, NothingIsDeliveredInsideARequest) {
  service.ShowRewardedVideo();
  service.LoadInterstitial();
  EXPECT_THAT(receiver.delivered, IsEmpty());
  service.Pump();
  EXPECT_THAT(receiver.Names(),
              ElementsAre("onRewardedVideoAdOpened", "onRewardedVideoAdStarted", "onInterstitialAdReady"));
}

struct RewardedCase {
  const char* label;
  RewardedOutcome outcome;
  std::vector<std::string> callbacks;
  // GoogleTest finds this through argument lookup and prints the label instead of the raw bytes of
  // the case.
  friend void PrintTo(const RewardedCase& c, std::ostream* out) { *out << c.label; }
};

class RewardedOutcomeTest : public AdvertServiceTest, public ::testing::WithParamInterface<RewardedCase> {};

// Ten frames are far more than the three the video needs, so a stray extra callback would appear
// in the list, and the queue must be empty at the end.
TEST_P(RewardedOutcomeTest, PlaysTheScriptedSequence) {
  service.ScriptRewardedVideo(GetParam().outcome);
  service.ShowRewardedVideo();
  PumpFrames(10);
  EXPECT_EQ(receiver.Names(), GetParam().callbacks);
  EXPECT_EQ(service.pendingCallbacks(), 0u);
}

// The reward may come before or after the close, or not at all, so game code cannot take the close
// as a sign that no reward will follow.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, RewardedOutcomeTest,
    ::testing::Values(
        RewardedCase{"RewardThenClose",
                     RewardedOutcome::RewardThenClose,
                     {"onRewardedVideoAdOpened", "onRewardedVideoAdStarted", "onRewardedVideoAdEnded",
                      "onRewardedVideoAdRewarded", "onRewardedVideoAdClosed"}},
        RewardedCase{"CloseThenReward",
                     RewardedOutcome::CloseThenReward,
                     {"onRewardedVideoAdOpened", "onRewardedVideoAdStarted", "onRewardedVideoAdEnded",
                      "onRewardedVideoAdClosed", "onRewardedVideoAdRewarded"}},
        RewardedCase{"CloseOnly",
                     RewardedOutcome::CloseOnly,
                     {"onRewardedVideoAdOpened", "onRewardedVideoAdStarted", "onRewardedVideoAdEnded",
                      "onRewardedVideoAdClosed"}},
        RewardedCase{"ShowFailed", RewardedOutcome::ShowFailed, {"onRewardedVideoAdShowFailed"}}),
    [](const auto& testInfo) { return std::string(testInfo.param.label); });

// One scripted outcome serves one show. The second show finds no script left and falls back to the
// default, which gives the reward.
TEST_F(AdvertServiceTest, ScriptedOutcomesAreUsedInOrderThenTheDefault) {
  service.ScriptRewardedVideo(RewardedOutcome::ShowFailed);
  service.ShowRewardedVideo();
  PumpFrames(5);
  // Drops the failed show's record so that the check below sees the second show alone.
  receiver.delivered.clear();
  service.ShowRewardedVideo();
  PumpFrames(5);
  EXPECT_THAT(receiver.Names(), ::testing::Contains("onRewardedVideoAdRewarded"));
}

// Frames are counted from the request: opened and started come on frame 1, and the last of the
// five callbacks on frame 4, not on frame 5.
TEST_F(AdvertServiceTest, TheVideoEndsAfterTheCompletionFrames) {
  service.SetCompletionFrames(4);
  service.ShowRewardedVideo();
  PumpFrames(4);
  // Stops here if there are fewer callbacks, because the lines below index into the list.
  ASSERT_EQ(receiver.delivered.size(), 5u);
  EXPECT_EQ(receiver.delivered[1].frame, 1);
  EXPECT_EQ(receiver.delivered[4].frame, 4);
}

// Builds its own service, since the fixture shortens the delay that is being tested.
TEST(AdvertServiceDefaults, ANormalRunRewardsThenClosesAfterTheDefaultDelay) {
  AdvertService service;
  RecordingReceiver receiver(service);
  service.Init(kKey, {"rewardedvideo", "interstitial"});
  service.SetReceiver(&receiver);
  service.ShowRewardedVideo();
  // Starts at 1, so this pumps one frame less than the delay. The single Pump further down is the
  // one that must bring the remaining three callbacks.
  for (int i = 1; i < AdvertService::kDefaultCompletionFrames; ++i) service.Pump();
  EXPECT_EQ(receiver.delivered.size(), 2u);  // opened and started only
  service.Pump();
  EXPECT_THAT(receiver.Names(),
              ElementsAre("onRewardedVideoAdOpened", "onRewardedVideoAdStarted", "onRewardedVideoAdEnded",
                          "onRewardedVideoAdRewarded", "onRewardedVideoAdClosed"));
}

// Parsing throws on text that is not JSON, and a key that is absent reads as null and fails the
// type check. The texts themselves are left open; just their types and the reward amount of 1 are
// fixed.
TEST_F(AdvertServiceTest, PayloadsAreJsonWithTheNetworkKeys) {
  service.ShowRewardedVideo();
  service.ScriptInterstitialLoad(InterstitialLoadOutcome::LoadFailed);
  service.LoadInterstitial();
  PumpFrames(5);
  for (const auto& callback : receiver.delivered) {
    if (callback.name == "onRewardedVideoAdRewarded") {
      auto placement = nlohmann::json::parse(callback.payload);
      EXPECT_TRUE(placement["placement_name"].is_string());
      EXPECT_TRUE(placement["placement_reward_name"].is_string());
      EXPECT_EQ(placement["placement_reward_amount"], 1);
    } else if (callback.name == "onInterstitialAdLoadFailed") {
      auto error = nlohmann::json::parse(callback.payload);
      EXPECT_TRUE(error["error_code"].is_number_integer());
      EXPECT_TRUE(error["error_description"].is_string());
    }
  }
}

// A show that cannot happen is still answered, with a failure callback, so a caller waiting for a
// result is not left hanging.
TEST_F(AdvertServiceTest, AnUnavailableVideoFailsToShow) {
  service.SetRewardedVideoAvailable(false);
  EXPECT_FALSE(service.IsRewardedVideoAvailable());
  service.ShowRewardedVideo();
  PumpFrames(2);
  EXPECT_THAT(receiver.Names(), ElementsAre("onRewardedVideoAdShowFailed"));
}

// Before Init, and after an Init that names another unit, the video is unavailable. A later Init
// can still bring it in.
TEST(AdvertServiceUnits, OnlyInitialisedUnitsAreServed) {
  AdvertService service;
  EXPECT_FALSE(service.IsRewardedVideoAvailable());
  service.Init(kKey, {"interstitial"});
  EXPECT_FALSE(service.IsRewardedVideoAvailable());
  service.Init(kKey, {"rewardedvideo"});
  EXPECT_TRUE(service.IsRewardedVideoAvailable());
}

// Readiness changes when the callback is delivered, not when the load is requested, so a poll and
// the callback agree.
TEST_F(AdvertServiceTest, AnInterstitialIsReadyOnlyOnceItsReadyCallbackArrives) {
  service.LoadInterstitial();
  EXPECT_FALSE(service.IsInterstitialReady());
  service.Pump();
  EXPECT_TRUE(service.IsInterstitialReady());
  service.ShowInterstitial();
  // Showing uses up the loaded advert at once, before the next Pump; another show needs another
  // load.
  EXPECT_FALSE(service.IsInterstitialReady());
  PumpFrames(5);
  EXPECT_THAT(receiver.Names(),
              ElementsAre("onInterstitialAdReady", "onInterstitialAdOpened", "onInterstitialAdClosed"));
}

// A scripted load and show with the callbacks they lead to. In the last case the show is scripted
// to close normally but still fails, because nothing was loaded.
struct InterstitialCase {
  const char* label;
  InterstitialLoadOutcome load;
  InterstitialShowOutcome show;
  std::vector<std::string> callbacks;
  friend void PrintTo(const InterstitialCase& c, std::ostream* out) { *out << c.label; }
};

class InterstitialOutcomeTest : public AdvertServiceTest,
                                public ::testing::WithParamInterface<InterstitialCase> {};

TEST_P(InterstitialOutcomeTest, LoadsAndShowsAsScripted) {
  service.ScriptInterstitialLoad(GetParam().load);
  service.ScriptInterstitialShow(GetParam().show);
  service.LoadInterstitial();
  // The load result must be delivered first; without this frame the show would find no advert
  // ready in any of the cases.
  service.Pump();
  service.ShowInterstitial();
  PumpFrames(5);
  EXPECT_EQ(receiver.Names(), GetParam().callbacks);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, InterstitialOutcomeTest,
    ::testing::Values(InterstitialCase{"ReadyThenClose",
                                       InterstitialLoadOutcome::Ready,
                                       InterstitialShowOutcome::Close,
                                       {"onInterstitialAdReady", "onInterstitialAdOpened",
                                        "onInterstitialAdClosed"}},
                      InterstitialCase{"ReadyThenShowFailed",
                                       InterstitialLoadOutcome::Ready,
                                       InterstitialShowOutcome::ShowFailed,
                                       {"onInterstitialAdReady", "onInterstitialAdShowFailed"}},
                      InterstitialCase{"LoadFailedThenShown",
                                       InterstitialLoadOutcome::LoadFailed,
                                       InterstitialShowOutcome::Close,
                                       {"onInterstitialAdLoadFailed", "onInterstitialAdShowFailed"}}),
    [](const auto& testInfo) { return std::string(testInfo.param.label); });

// Game code often loads the next advert as soon as one closes. If such a request were answered
// within the same Pump, a receiver that keeps asking could hold that frame for ever.
TEST_F(AdvertServiceTest, ARequestMadeDuringDeliveryArrivesOnALaterFrame) {
  receiver.onDelivered = [this](std::string_view name) {
    if (name == "onInterstitialAdClosed") service.LoadInterstitial();
  };
  service.LoadInterstitial();
  service.Pump();
  service.ShowInterstitial();
  PumpFrames(3);
  // The close must be the last entry, which shows that the new load was not answered in the same
  // frame.
  ASSERT_EQ(receiver.delivered.back().name, "onInterstitialAdClosed");
  const int64_t closedFrame = receiver.delivered.back().frame;
  service.Pump();
  EXPECT_EQ(receiver.delivered.back().name, "onInterstitialAdReady");
  EXPECT_EQ(receiver.delivered.back().frame, closedFrame + 1);
}

// The video runs to its end while nobody is registered. A receiver that arrives later must not get
// the old callbacks, which belong to a request it knows nothing about.
TEST_F(AdvertServiceTest, CallbacksWithoutAReceiverAreDropped) {
  service.ClearReceiver(&receiver);
  service.ShowRewardedVideo();
  PumpFrames(5);
  service.SetReceiver(&receiver);
  PumpFrames(5);
  EXPECT_THAT(receiver.delivered, IsEmpty());
  EXPECT_EQ(service.pendingCallbacks(), 0u);
}

// Clearing takes effect just for the receiver that is registered. An old one that signs off late
// therefore cannot silence its successor.
TEST_F(AdvertServiceTest, ClearingAnotherReceiverKeepsTheRegisteredOne) {
  RecordingReceiver other(service);
  service.ClearReceiver(&other);
  service.LoadInterstitial();
  service.Pump();
  EXPECT_THAT(receiver.Names(), ElementsAre("onInterstitialAdReady"));
}

TEST_F(AdvertServiceTest, RecordsPausesInOrder) {
  service.NotifyPause(true);
  service.NotifyPause(false);
  EXPECT_THAT(service.calls().pauses, ElementsAre(true, false));
}

// Gives the service a malformed key and then a proper one, and looks for both in the places where
// text leaves it: the log and the recorded file.
TEST(AdvertServiceKey, TheKeyIsNeverLoggedNorRecorded) {
  TempFolder folder;
  std::vector<std::string> logLines;
  const int sink = Log::AddSink([&](LogLevel, std::string_view line) { logLines.emplace_back(line); });
  // Quietens the console during the test; the sink still has to receive the lines, as the check
  // for an empty list shows.
  Log::SetStderrLevel(LogLevel::Error);
  {
    // Lives in its own scope so that it is destroyed, and its file closed, before the file is
    // read.
    AdvertService service(folder.path());
    service.Init(SecretKey{"NOT-A-KEY-5ecret"}, {"rewardedvideo"});
    service.Init(kKey, {"rewardedvideo"});
    service.ShowRewardedVideo();
  }
  // The sink and the console level are global, so they are put back before the first ASSERT, which
  // could leave the test early.
  Log::RemoveSink(sink);
  Log::SetStderrLevel(LogLevel::Info);
  ASSERT_FALSE(logLines.empty());  // the malformed key is reported, without itself
  for (const auto& line : logLines) EXPECT_EQ(line.find("5ecret"), std::string::npos) << line;
  std::ifstream file(folder / "adverts.jsonl");
  // The extra brackets round the first iterator keep this from being read as a function
  // declaration.
  const std::string recorded((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // Finding the request proves that the file was written and read; otherwise an empty string would
  // pass the two checks below.
  EXPECT_NE(recorded.find("showRewardedVideo"), std::string::npos);
  EXPECT_EQ(recorded.find("5ecret"), std::string::npos);
  EXPECT_EQ(recorded.find(kKey.Reveal()), std::string::npos);
}

}  // namespace
}  // namespace qx
