/*
 * Drives the static advert relay with callback names and payload texts, then checks which handlers
 * ran, what was logged and what state is left. A typical test subscribes a Subscriber, calls
 * Receive and compares the texts the subscriber wrote down. The central rule is the rendezvous: a
 * reward and a close may come in either order, and the reward is handed on once both are in, after
 * the closed handler. Handlers, waiting flags and the pending placement belong to the relay, not
 * to the fixture, so it is reset on both sides of each test.
 */
#include "game/core/AdEventRelay.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace qx {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The two placements differ in name and amount, so a text such as rewarded:B:2 tells which of two
// rewards got through.
const std::string kPlacementA =
    R"({"placement_name":"A","placement_reward_name":"Coins","placement_reward_amount":1})";
const std::string kPlacementB =
    R"({"placement_name":"B","placement_reward_name":"Coins","placement_reward_amount":2})";

// Leaves the reward name out: kPlacementA becomes rewarded:A:1, and a reward whose placement could
// not be read becomes rewarded:none.
std::string Describe(const std::optional<AdPlacement>& placement) {
  return placement ? "rewarded:" + placement->placementName + ":" + std::to_string(placement->rewardAmount)
                   : "rewarded:none";
}

// Writes down what reaches its handlers.
struct Subscriber {
  void OnRewarded(std::optional<AdPlacement> placement) { events.push_back(Describe(placement)); }
  void OnClosed() { events.push_back("closed"); }
  void OnFailed(AdError error) {
    events.push_back("failed:" + std::to_string(error.code) + ":" + error.description);
  }

  std::vector<std::string> events;
};

class AdEventRelayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AdEventRelay::ResetForTests();
    // The sink captures this fixture, so TearDown has to remove it before the fixture is
    // destroyed. The view is copied into a string because it need not outlive the call.
    sink_ = Log::AddSink([this](LogLevel, std::string_view line) { logLines.emplace_back(line); });
    Log::SetStderrLevel(LogLevel::Error);
  }
  void TearDown() override {
    Log::SetStderrLevel(LogLevel::Info);
    Log::RemoveSink(sink_);
    // The static events may still hold pointers to request or to a test's local subscribers, so
    // they are cleared before another test raises anything.
    AdEventRelay::ResetForTests();
  }

  // As a rewarded-video request does.
  void SubscribeAsARequest() {
    // Started and Ended get no handler here, which is why their log lines read False in the log
    // test below.
    AdEventRelay::onRewardedVideoAdRewardedEvent.Subscribe({&request, &Subscriber::OnRewarded});
    AdEventRelay::onRewardedVideoAdClosedEvent.Subscribe({&request, &Subscriber::OnClosed});
    AdEventRelay::onRewardedVideoAdShowFailedEvent.Subscribe({&request, &Subscriber::OnFailed});
  }

  Subscriber request;
  // Must stay declared after request, since members are initialised in declaration order and this
  // reference binds into it.
  std::vector<std::string>& events = request.events;
  std::vector<std::string> logLines;

 private:
  int sink_ = 0;
};

struct Arrival {
  const char* callback;
  std::string payload;
};

// One sequence of callbacks with the events it should raise. The label also becomes the test name,
// so it has to be unique and made of characters GoogleTest accepts in names.
struct RendezvousCase {
  const char* label;
  std::vector<Arrival> arrivals;
  std::vector<std::string> events;
  // Both flags describe the state after the last arrival. They are false again once a reward and a
  // close have met; after a lone close only this one is true, after a lone reward only the other.
  bool closedBeforeReward;
  bool rewardBeforeClose;
  friend void PrintTo(const RendezvousCase& c, std::ostream* out) { *out << c.label; }
};

// The parameter interface is mixed in separately because the base fixture is a plain Test and
// serves the TEST_F cases too.
class RendezvousTest : public AdEventRelayTest, public ::testing::WithParamInterface<RendezvousCase> {};

TEST_P(RendezvousTest, HandsTheRewardOnOnceBothHaveArrived) {
  SubscribeAsARequest();
  for (const Arrival& arrival : GetParam().arrivals)
    EXPECT_TRUE(AdEventRelay::Receive(arrival.callback, arrival.payload));
  EXPECT_EQ(events, GetParam().events);
  EXPECT_EQ(AdEventRelay::closedBeforeReward(), GetParam().closedBeforeReward);
  EXPECT_EQ(AdEventRelay::rewardBeforeClose(), GetParam().rewardBeforeClose);
}

// With A (1) and then B (2) rewarded before the close, only rewarded:B:2 comes out: one placement
// waits at a time. A payload that is not JSON still counts as a reward and completes the pair,
// with no placement. A failed show passes straight through and sets neither flag.
INSTANTIATE_TEST_SUITE_P(
    Sequences, RendezvousTest,
    ::testing::Values(
        RendezvousCase{"RewardThenClose",
                       {{"onRewardedVideoAdRewarded", kPlacementA}, {"onRewardedVideoAdClosed", ""}},
                       {"closed", "rewarded:A:1"},
                       false,
                       false},
        RendezvousCase{"CloseThenReward",
                       {{"onRewardedVideoAdClosed", ""}, {"onRewardedVideoAdRewarded", kPlacementA}},
                       {"closed", "rewarded:A:1"},
                       false,
                       false},
        RendezvousCase{"CloseOnly", {{"onRewardedVideoAdClosed", ""}}, {"closed"}, true, false},
        RendezvousCase{"RewardOnly", {{"onRewardedVideoAdRewarded", kPlacementA}}, {}, false, true},
        RendezvousCase{"SecondRewardReplacesTheFirst",
                       {{"onRewardedVideoAdRewarded", kPlacementA},
                        {"onRewardedVideoAdRewarded", kPlacementB},
                        {"onRewardedVideoAdClosed", ""}},
                       {"closed", "rewarded:B:2"},
                       false,
                       false},
        RendezvousCase{"RewardWithoutPlacement",
                       {{"onRewardedVideoAdClosed", ""}, {"onRewardedVideoAdRewarded", "not json"}},
                       {"closed", "rewarded:none"},
                       false,
                       false},
        RendezvousCase{"ShowFailed",
                       {{"onRewardedVideoAdShowFailed", R"({"error_code":520,"error_description":"x"})"}},
                       {"failed:520:x"},
                       false,
                       false}),
    [](const auto& testInfo) { return std::string(testInfo.param.label); });

// The first value on a line says whether the event has a subscriber. The closed and reward values
// show the state before the callback takes effect: the reward's own line still says reward:False,
// and the close that follows says reward:True.
TEST_F(AdEventRelayTest, RewardAndCloseWriteTheirLogLines) {
  SubscribeAsARequest();
  AdEventRelay::Receive("onRewardedVideoAdStarted", "");
  AdEventRelay::Receive("onRewardedVideoAdEnded", "");
  AdEventRelay::Receive("onRewardedVideoAdRewarded", kPlacementA);
  AdEventRelay::Receive("onRewardedVideoAdClosed", "");
  EXPECT_THAT(logLines, ElementsAre("onRewardedVideoAdStarted:False", "onRewardedVideoAdEnded:False",
                                    "onRewardedVideoAdRewarded:True closed:False reward:False",
                                    "onRewardedVideoAdClosed:True closed:False reward:True"));
}

// With nobody to hand the reward to, it must not wait, or a later subscriber could be given a
// reward it never asked for. The line is logged all the same.
TEST_F(AdEventRelayTest, ARewardWithoutSubscriberIsDroppedAndTheStateStays) {
  AdEventRelay::Receive("onRewardedVideoAdRewarded", kPlacementA);
  EXPECT_THAT(logLines, ElementsAre("onRewardedVideoAdRewarded:False closed:False reward:False"));
  EXPECT_FALSE(AdEventRelay::rewardBeforeClose());
}

// Subscribing another handler marks a new request, so the reward kept for the old one is
// forgotten. The close that follows therefore raises only the closed event, and neither subscriber
// sees a reward.
TEST_F(AdEventRelayTest, ANewSubscriberClearsTheWaitingState) {
  SubscribeAsARequest();
  AdEventRelay::Receive("onRewardedVideoAdRewarded", kPlacementA);
  ASSERT_TRUE(AdEventRelay::rewardBeforeClose());
  Subscriber other;
  AdEventRelay::onRewardedVideoAdRewardedEvent.Subscribe({&other, &Subscriber::OnRewarded});
  EXPECT_FALSE(AdEventRelay::rewardBeforeClose());
  EXPECT_FALSE(AdEventRelay::pendingPlacement().has_value());
  AdEventRelay::Receive("onRewardedVideoAdClosed", "");
  EXPECT_THAT(events, ElementsAre("closed"));
  EXPECT_THAT(other.events, IsEmpty());
}

// The first close sets the flag. Subscribing a different handler both replaces the old one and
// clears the flag, so the second close reaches request alone and each list ends with one entry.
TEST_F(AdEventRelayTest, RewardedEventsKeepOnlyTheLatestSubscriber) {
  Subscriber first;
  AdEventRelay::onRewardedVideoAdClosedEvent.Subscribe({&first, &Subscriber::OnClosed});
  AdEventRelay::Receive("onRewardedVideoAdClosed", "");
  ASSERT_TRUE(AdEventRelay::closedBeforeReward());
  // The same handler again changes nothing, the rendezvous included.
  AdEventRelay::onRewardedVideoAdClosedEvent.Subscribe({&first, &Subscriber::OnClosed});
  EXPECT_TRUE(AdEventRelay::closedBeforeReward());
  AdEventRelay::onRewardedVideoAdClosedEvent.Subscribe({&request, &Subscriber::OnClosed});
  EXPECT_FALSE(AdEventRelay::closedBeforeReward());
  AdEventRelay::Receive("onRewardedVideoAdClosed", "");
  EXPECT_THAT(first.events, ElementsAre("closed"));
  EXPECT_THAT(events, ElementsAre("closed"));
}

// A handler is identified by object and method together: the same method on other is a different
// handler and leaves request's in place. One entry at the end proves both halves, as none would
// mean the wrong handler was removed and two that the last removal failed. Unsubscribing before
// anything is subscribed has no effect.
TEST_F(AdEventRelayTest, UnsubscribingRemovesOnlyTheSubscribedHandler) {
  AdEventRelay::onRewardedVideoAdEndedEvent.Unsubscribe({&request, &Subscriber::OnClosed});
  AdEventRelay::onRewardedVideoAdEndedEvent.Subscribe({&request, &Subscriber::OnClosed});
  Subscriber other;
  AdEventRelay::onRewardedVideoAdEndedEvent.Unsubscribe({&other, &Subscriber::OnClosed});
  AdEventRelay::Receive("onRewardedVideoAdEnded", "");
  AdEventRelay::onRewardedVideoAdEndedEvent.Unsubscribe({&request, &Subscriber::OnClosed});
  AdEventRelay::Receive("onRewardedVideoAdEnded", "");
  EXPECT_THAT(events, ElementsAre("closed"));
}

// Unlike the rewarded events, these keep several subscribers side by side. Subscribing first again
// adds no second delivery, so its list holds one entry and not two.
TEST_F(AdEventRelayTest, InterstitialEventsCallEverySubscriberInOrder) {
  Subscriber first;
  AdEventRelay::onInterstitialAdLoadFailedEvent.Subscribe({&first, &Subscriber::OnFailed});
  AdEventRelay::onInterstitialAdLoadFailedEvent.Subscribe({&request, &Subscriber::OnFailed});
  AdEventRelay::onInterstitialAdLoadFailedEvent.Subscribe({&first, &Subscriber::OnFailed});
  AdEventRelay::Receive("onInterstitialAdLoadFailed", R"({"error_code":510,"error_description":"d"})");
  EXPECT_THAT(first.events, ElementsAre("failed:510:d"));
  EXPECT_THAT(events, ElementsAre("failed:510:d"));
}

// Names must match exactly: a trailing space or other letter case is refused, and so is the name
// of a relay method. A refused name returns false and leaves no log line, even with a valid
// payload.
TEST_F(AdEventRelayTest, UnknownCallbackNamesAreIgnored) {
  SubscribeAsARequest();
  for (const char* name :
       {"onOfferwallClosed", "", "ResetForTests", "onRewardedVideoAdRewarded ", "ONREWARDEDVIDEOADCLOSED"}) {
    EXPECT_FALSE(AdEventRelay::Receive(name, kPlacementA)) << name;
  }
  EXPECT_THAT(events, IsEmpty());
  EXPECT_THAT(logLines, IsEmpty());
}

// The close comes first, so the reward is raised as soon as it arrives. Its null amount turns into
// 0, and the unreadable error code into -1 with an empty description.
TEST_F(AdEventRelayTest, OddPayloadsStillRaiseTheirEventWithDefaultsAndAreLogged) {
  SubscribeAsARequest();
  AdEventRelay::Receive("onRewardedVideoAdClosed", "");
  AdEventRelay::Receive("onRewardedVideoAdRewarded",
                        R"({"placement_name":"A","placement_reward_amount":null})");
  AdEventRelay::Receive("onRewardedVideoAdShowFailed", R"({"error_code":"x","error_description":null})");
  EXPECT_THAT(events, ElementsAre("closed", "rewarded:A:0", "failed:-1:"));
  // Counts log lines holding the text instead of comparing whole lines, so the wording around each
  // complaint may change but each must appear in exactly one line.
  const auto mentions = [this](const std::string& text) {
    return std::count_if(logLines.begin(), logLines.end(),
                         [&](const std::string& line) { return line.find(text) != std::string::npos; });
  };
  EXPECT_EQ(mentions("\"placement_reward_amount\" is null"), 1);
  EXPECT_EQ(mentions("\"placement_reward_name\" is missing"), 1);
  EXPECT_EQ(mentions("\"error_code\" is not an integer"), 1);
  EXPECT_EQ(mentions("\"error_description\" is null"), 1);
}

// The exception stays inside Receive, which still returns true because the callback name was
// known. Its message is the only thing logged.
TEST_F(AdEventRelayTest, AHandlerThatThrowsIsLoggedAndGoesNoFurther) {
  AdEventRelay::onInterstitialAdClosedEvent.Subscribe(
      Delegate<void()>([] { throw std::runtime_error("boom"); }));
  EXPECT_TRUE(AdEventRelay::Receive("onInterstitialAdClosed", ""));
  EXPECT_THAT(logLines, ElementsAre(::testing::HasSubstr("boom")));
}

// The reward is already waiting when the close arrives. The closed handler runs first and its
// Subscribe clears the waiting state, so the relay has nothing left to hand on afterwards. If it
// used state taken before calling the handler, request or next would get a reward from the
// finished video.
TEST_F(AdEventRelayTest, AHandlerMayStartTheNextRequestWhileItRuns) {
  // The closed handler replaces the rewarded subscriber, as a caller starting a new video does.
  Subscriber next;
  AdEventRelay::onRewardedVideoAdRewardedEvent.Subscribe({&request, &Subscriber::OnRewarded});
  AdEventRelay::onRewardedVideoAdClosedEvent.Subscribe(Delegate<void()>([&next] {
    AdEventRelay::onRewardedVideoAdRewardedEvent.Subscribe({&next, &Subscriber::OnRewarded});
  }));
  AdEventRelay::Receive("onRewardedVideoAdRewarded", kPlacementA);
  AdEventRelay::Receive("onRewardedVideoAdClosed", "");
  EXPECT_THAT(events, IsEmpty());
  EXPECT_THAT(next.events, IsEmpty());
  EXPECT_FALSE(AdEventRelay::rewardBeforeClose());
}

}  // namespace
}  // namespace qx
