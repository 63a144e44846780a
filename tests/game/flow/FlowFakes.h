/*
 * Lets a test run the sub-level flow frame by frame without a scene or an advert network. The flow
 * reads its level facts from FakeLevel, which answers with whatever the test has set, and reports
 * to FakeView and FakeAdverts, which write down the calls that tests care about. The fakes do not
 * react to each other: playing a level does not add balls, and crediting diamonds does not change
 * the player. FlowHarness owns all the parts, and the flow and the view share its player and run
 * state.
 */
#pragma once
// Fakes of the fronts around the sub-level flow: a level manager whose tables the test sets, a view that
// records what was shown, and adverts whose outcome the test picks. FlowHarness wires them to a flow.

#include <optional>
#include <string>
#include <vector>

#include "game/core/PlayerData.h"
#include "game/flow/AdvertFront.h"
#include "game/flow/FlowView.h"
#include "game/flow/LevelManagerFront.h"
#include "game/flow/SubLevelFlow.h"
#include "game/flow/SubLevelFlowState.h"
#include "support/ScopedGameConfig.h"

namespace qx::test {

// One recorded request to start a sub-level, with its arguments as the flow passed them.
struct LevelCall {
  std::string kind;  // "Play" or "NextLevel"
  int level, subLevel, extraBalls;
};

class FakeLevel final : public LevelManagerFront {
 public:
  std::vector<LevelCall> calls;
  // The defaults describe a level still in play: objects left, nothing moving, no ball alive. A
  // test changes these fields between frames to bring about a win or a loss.
  bool objects = true;
  bool moving = false;
  int aliveBalls = 0;
  int subLevelCount = 4;

  void Play(int level, int subLevel, int extraBalls) override {
    calls.push_back({"Play", level, subLevel, extraBalls});
  }
  void NextLevel(int level, int subLevel, int extraBalls) override {
    calls.push_back({"NextLevel", level, subLevel, extraBalls});
  }
  void BGColorChange() override {}
  bool HaveObjects() const override { return objects; }
  bool HaveMoveingObjects() const override { return moving; }
  int AliveBallCount() const override { return aliveBalls; }
  int SubLevelCount() const override { return subLevelCount; }
  std::string CurrentPrefabName() const override { return "Level_000(Clone)"; }
};

class FakeView final : public FlowView {
 public:
  // Keeps references, so the player and the run state must outlive the view.
  explicit FakeView(const PlayerData& player, const SubLevelFlowState& run) : player_(player), run_(run) {}

  std::vector<std::string> shown;  // one line per call that changes the screen
  bool timerShown = false;
  std::optional<int> timerSeconds;  // the seconds on the countdown while it is shown
  std::optional<bool> continueOffered;
  // Read from the player at the moment of saving, so a flow that saves before it updates the level
  // or the diamonds shows the old number here.
  std::vector<int> savedLevels;  // currentLevel at each save
  std::vector<int> savedDiamonds;
  std::vector<int> credited;
  std::vector<int> levelScoreAtSubLevelStart;
  int continues = 0;

  // Copies the score as it stands at this call; later changes to the run do not alter the entry.
  void RefreshHudForSubLevel() override { levelScoreAtSubLevelStart.push_back(run_.BigLevelScore); }
  void ShowTrialCannonButton() override {}
  void HideTrialCannonButton() override {}
  void LoadSceneBG() override {}
  void FinishSubLevelStart() override {}
  void ShowGrade(ShotGrade grade) override {
    shown.push_back("grade " + std::to_string(static_cast<int>(grade)));
  }
  void HideGrade() override {}
  void MarkSubLevelDone(int) override {}
  void ShowScore(int, int) override {}
  void AdvanceTrial() override {}
  void ChargeSuperFire() override {}
  void FillSuperFire() override { shown.push_back("super fire filled"); }
  void ShowTimer(bool on) override { timerShown = on; }
  void ShowLoseTimerText(bool on, int seconds) override {
    // Switching the text off drops the seconds, so a test cannot mistake an old countdown for a
    // running one.
    timerSeconds = on ? std::optional<int>(seconds) : std::nullopt;
  }
  void ShowLostPanel(bool offered) override {
    continueOffered = offered;
    shown.push_back("lost panel");
  }
  void ContinueBattle() override { ++continues; }
  void UpdateUnlockInfo() override {}
  void ShowNewUnlockTip() override {}
  void StartWinSequence() override { shown.push_back("win sequence"); }
  void ClearLevelUp() override { shown.push_back("level up cleared"); }
  void ShowLoading(bool on) override { shown.push_back(on ? "loading" : "loaded"); }
  // Only notes the amount; the player's Diamond is left for the flow or the test to change.
  void CreditDiamonds(int amount) override { credited.push_back(amount); }
  void Save() override {
    savedLevels.push_back(player_.currentLevel);
    savedDiamonds.push_back(player_.Diamond);
  }

 private:
  const PlayerData& player_;
  const SubLevelFlowState& run_;
};

enum class VideoOutcome { RewardThenClose, CloseOnly, ShowFailed, Pending };

class FakeAdverts final : public AdvertFront {
 public:
  VideoOutcome outcome = VideoOutcome::RewardThenClose;
  std::vector<std::string> videoTags;
  std::vector<std::string> interstitialTags;
  std::vector<std::string> events;
  // The callbacks of the last request, for a test that delivers them itself.
  RewardedCallback rewarded;
  ClosedCallback closed;
  FailedCallback failed;
  // One count for all three kinds, so detaching the full set adds 3.
  int detached = 0;

  void ShowRewardedVideo(RewardedCallback onRewarded, ClosedCallback onClosed, FailedCallback onFailed,
                         std::string_view tag, std::string_view, std::string_view) override {
    videoTags.emplace_back(tag);
    // Kept before the outcome is played, since the callbacks below run inside this call. They are
    // called through the parameters, so a new request made from within one may replace these
    // members without disturbing the rest of the sequence.
    rewarded = onRewarded;
    closed = onClosed;
    failed = onFailed;
    switch (outcome) {
      // The reward comes first and the close second, both before the call returns.
      case VideoOutcome::RewardThenClose:
        onRewarded(std::nullopt);
        onClosed();
        break;
      case VideoOutcome::CloseOnly:
        onClosed();
        break;
      case VideoOutcome::ShowFailed:
        onFailed(AdError{});
        break;
      // Nothing is called; the test later uses the kept callbacks to deliver the outcome itself.
      case VideoOutcome::Pending:
        break;
    }
  }
  void ShowInterstitial(std::function<void()> onDone, std::string_view tag, std::string_view) override {
    interstitialTags.emplace_back(tag);
    // The advert counts as finished at once, so the flow continues inside its own call; onDone
    // must hold a function.
    onDone();
  }
  void LogEvent(std::string_view name, const std::vector<std::string>&) override {
    events.emplace_back(name);
  }
  // The kept callbacks are not cleared, so a test can still deliver one after the flow has
  // detached.
  void DetachRewarded() override { ++detached; }
  void DetachClosed() override { ++detached; }
  void DetachFailed() override { ++detached; }
};

// A flow over fakes; frames of 0.02 s.
struct FlowHarness {
  // The order matters: the view and the flow take references to members declared above them, and
  // the flow, declared last, is destroyed first.
  ScopedGameConfig config;
  PlayerData player;
  SubLevelFlowState run;
  FakeLevel level;
  FakeView view{player, run};
  FakeAdverts adverts;
  SubLevelFlow flow{run, player, level, view, adverts};

  void Frames(int n, float seconds = 0.02f) {
    for (int i = 0; i < n; ++i) flow.Update(seconds);
  }
  // Runs frames until the state changes or `seconds` have passed; returns the seconds it took.
  float UntilStateChanges(float seconds) {
    const GameState from = run.state;
    float passed = 0.0f;
    // Checked between frames, so a change made in the first frame returns 0.02, and a state that
    // leaves and comes back within one frame goes unseen. Without a change the result is at least
    // `seconds`, so a test can tell a timeout from a change.
    while (run.state == from && passed < seconds) {
      flow.Update(0.02f);
      passed += 0.02f;
    }
    return passed;
  }
};

}  // namespace qx::test
