#pragma once
// Stand-in advert network, in process. It answers the game's requests the way a mediation SDK does: by
// named callbacks with a JSON text payload, always on a later frame (never inside the request), to the
// one receiver that registered itself. Outcomes are scripted per request for tests; a normal run plays
// every video to its end and rewards it. With a presenter installed (in a window) an advert that shows
// stays up until the user closes it: closed after its countdown it ends as scripted, closed early it
// only closes.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/AdvertPresenter.h"
#include "engine/platform/JsonLinesLog.h"
#include "engine/platform/SecretKey.h"

namespace qx {

class AdvertReceiver {
 public:
  virtual ~AdvertReceiver() = default;
  // The payload is JSON text, or empty for callbacks that carry none.
  virtual void OnAdvertCallback(std::string_view name, std::string_view payload) = 0;
};

enum class RewardedOutcome { RewardThenClose, CloseThenReward, CloseOnly, ShowFailed };
enum class InterstitialLoadOutcome { Ready, LoadFailed };
enum class InterstitialShowOutcome { Close, ShowFailed };

struct AdvertCallCounts {
  int rewardedShows = 0;
  int interstitialLoads = 0;
  int interstitialShows = 0;
  int validations = 0;
  std::vector<bool> pauses;  // each notifyPause flag, in order
};

class AdvertService {
 public:
  // 1.5 s at 60 frames a second: long enough to notice, short for a headless run.
  static constexpr int kDefaultCompletionFrames = 90;
  // How long a presented video or interstitial counts down.
  static constexpr float kPresentedSeconds = 5.0f;

  // Calls are recorded to adverts.jsonl there; an empty directory records nothing.
  explicit AdvertService(const std::filesystem::path& logDirectory = {}, JsonLinesLog::Clock clock = {});
  // Presenters hold callbacks into the service that must not follow a copy.
  AdvertService(const AdvertService&) = delete;
  AdvertService& operator=(const AdvertService&) = delete;

  // The key is checked for its form and then dropped: the stand-in needs none, and a key kept is a key
  // that can leak. Only the listed units ("rewardedvideo", "interstitial") are served.
  void Init(const SecretKey& appKey, std::vector<std::string> adUnits);
  bool initialised() const { return initialised_; }
  void ShouldTrackNetworkState(bool track);
  bool IsRewardedVideoAvailable() const;
  void ShowRewardedVideo();
  void LoadInterstitial();
  bool IsInterstitialReady() const { return interstitialReady_; }
  void ShowInterstitial();
  void ValidateIntegration();
  void NotifyPause(bool paused);

  void SetReceiver(AdvertReceiver* receiver) { receiver_ = receiver; }
  // Only when it is the registered one, so a late unregistration cannot drop its successor.
  void ClearReceiver(const AdvertReceiver* receiver);

  // Held weakly: a presenter that has gone (its window closed) leaves the automatic behaviour.
  void SetPresenter(std::weak_ptr<AdvertPresenter> presenter) { presenter_ = std::move(presenter); }
  bool hasPresenter() const { return !presenter_.expired(); }

  // Called by the engine once per frame: delivers every callback due by this frame, in request order.
  void Pump();

  // Scripting. Each request takes the next scripted outcome of its kind, or the default when none is left.
  void SetRewardedVideoAvailable(bool available) { rewardedAvailable_ = available; }
  void ScriptRewardedVideo(RewardedOutcome outcome) { rewardedScript_.push_back(outcome); }
  void SetDefaultRewardedOutcome(RewardedOutcome outcome) { defaultRewarded_ = outcome; }
  void ScriptInterstitialLoad(InterstitialLoadOutcome outcome) { loadScript_.push_back(outcome); }
  void ScriptInterstitialShow(InterstitialShowOutcome outcome) { showScript_.push_back(outcome); }
  // Frames from a show to its end (close, reward); at least 1.
  void SetCompletionFrames(int frames) { completionFrames_ = frames < 1 ? 1 : frames; }

  const AdvertCallCounts& calls() const { return calls_; }
  size_t pendingCallbacks() const { return queue_.size(); }
  int64_t frame() const { return frame_; }

 private:
  struct Pending {
    int64_t dueFrame;
    uint64_t order;
    std::string name;
    std::string payload;
    bool makesInterstitialReady = false;
  };

  void Queue(int framesFromNow, std::string name, std::string payload = {},
             bool makesInterstitialReady = false);
  bool HasUnit(std::string_view unit) const;
  void Deliver(const Pending& callback);
  // The end of a rewarded video that showed: `ended` when it ran to its end.
  void QueueRewardedEnd(RewardedOutcome outcome, int framesFromNow, bool ended);
  // Hands the advert to the presenter; false when there is none or it cannot show it now.
  bool Present(const AdvertPresentation& presentation,
               std::function<void(AdvertService&, AdvertViewEnd)> finish);

  JsonLinesLog log_;
  AdvertReceiver* receiver_ = nullptr;
  std::weak_ptr<AdvertPresenter> presenter_;
  // What a presenter's callback holds: it reaches this service only while the service lives.
  std::shared_ptr<AdvertService*> lifeline_ = std::make_shared<AdvertService*>(this);
  std::vector<std::string> adUnits_;
  std::deque<Pending> queue_;
  std::deque<RewardedOutcome> rewardedScript_;
  std::deque<InterstitialLoadOutcome> loadScript_;
  std::deque<InterstitialShowOutcome> showScript_;
  RewardedOutcome defaultRewarded_ = RewardedOutcome::RewardThenClose;
  AdvertCallCounts calls_;
  int64_t frame_ = 0;
  uint64_t nextOrder_ = 0;
  int completionFrames_ = kDefaultCompletionFrames;
  bool initialised_ = false;
  bool rewardedAvailable_ = true;
  bool interstitialReady_ = false;
};

}  // namespace qx
