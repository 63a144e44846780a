/*
 * Answers advert requests with named callbacks held in a queue that counts frames. A request logs
 * its outcome and queues its callbacks; Pump advances the frame, takes out what is due and hands
 * it to the receiver. An advert accepted by a presenter has its ending queued when the presenter
 * reports the close, while one without a presenter has it queued at once, completionFrames_ ahead.
 * No unit is served until Init has listed it.
 */
#include "engine/platform/AdvertService.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Log.h"

namespace qx {
namespace {

constexpr std::string_view kRewardedUnit = "rewardedvideo";
constexpr std::string_view kInterstitialUnit = "interstitial";

// Checks form only: "0a1b2c3d" passes, while "0A1B2C3D" fails on its capitals and "0a1b2c3" on its
// length.
bool IsWellFormedAppKey(std::string_view key) {
  return key.size() == 8 && std::all_of(key.begin(), key.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

std::string PlacementPayload() {
  return nlohmann::json{{"placement_name", "DefaultRewardedVideo"},
                        {"placement_reward_name", "Virtual Item"},
                        {"placement_reward_amount", 1}}
      .dump();
}

std::string ErrorPayload(int code, std::string_view description) {
  return nlohmann::json{{"error_code", code}, {"error_description", description}}.dump();
}

// Removes what it returns, so one scripted outcome serves one request; an empty script gives the
// fallback and stays empty.
template <class Outcome>
Outcome TakeNext(std::deque<Outcome>& script, Outcome fallback) {
  if (script.empty()) return fallback;
  Outcome next = script.front();
  script.pop_front();
  return next;
}

}  // namespace

AdvertService::AdvertService(const std::filesystem::path& logDirectory, JsonLinesLog::Clock clock)
    : log_(logDirectory, "adverts.jsonl", std::move(clock)) {}

void AdvertService::Init(const SecretKey& appKey, std::vector<std::string> adUnits) {
  const bool wellFormed = IsWellFormedAppKey(appKey.Reveal());
  // A malformed key is only warned about and logged; the service still becomes initialised and
  // serves its units.
  if (!wellFormed) Log::Warning("advert service: the application key is not 8 lower-case hexadecimal digits");
  adUnits_ = std::move(adUnits);
  initialised_ = true;
  std::string units;
  // The comma goes in only once something has been written, so two units give
  // "rewardedvideo,interstitial" and an empty list gives an empty string.
  for (const auto& unit : adUnits_) units += (units.empty() ? "" : ",") + unit;
  log_.Append("init", {{"adUnits", units}, {"keyWellFormed", wellFormed ? "true" : "false"}});
}

void AdvertService::ShouldTrackNetworkState(bool track) {
  log_.Append("shouldTrackNetworkState", {{"track", track ? "true" : "false"}});
}

bool AdvertService::HasUnit(std::string_view unit) const {
  return initialised_ && std::find(adUnits_.begin(), adUnits_.end(), unit) != adUnits_.end();
}

bool AdvertService::IsRewardedVideoAvailable() const { return rewardedAvailable_ && HasUnit(kRewardedUnit); }

void AdvertService::ShowRewardedVideo() {
  ++calls_.rewardedShows;
  // Returns before TakeNext, so a request refused here uses up no scripted outcome.
  if (!IsRewardedVideoAvailable()) {
    log_.Append("showRewardedVideo", {{"outcome", "none available"}});
    Queue(1, "onRewardedVideoAdShowFailed", ErrorPayload(509, "No ads to show"));
    return;
  }
  const RewardedOutcome outcome = TakeNext(rewardedScript_, defaultRewarded_);
  if (outcome == RewardedOutcome::ShowFailed) {
    log_.Append("showRewardedVideo", {{"outcome", "show failed"}});
    Queue(1, "onRewardedVideoAdShowFailed", ErrorPayload(520, "Rewarded video failed to show"));
    return;
  }
  log_.Append("showRewardedVideo",
              {{"outcome", outcome == RewardedOutcome::RewardThenClose   ? "reward then close"
                           : outcome == RewardedOutcome::CloseThenReward ? "close then reward"
                                                                         : "close only"}});
  // Both fall due on the same frame; the order number given by Queue keeps opened ahead of
  // started.
  Queue(1, "onRewardedVideoAdOpened");
  Queue(1, "onRewardedVideoAdStarted");
  const bool presented =
      Present({AdvertFormat::RewardedVideo, kPresentedSeconds, false},
              [outcome](AdvertService& service, AdvertViewEnd end) {
                const bool watched = end == AdvertViewEnd::WatchedToEnd;
                service.log_.Append("rewardedVideoClosed", {{"watchedToEnd", watched ? "true" : "false"}});
                // Closing early replaces the scripted outcome with CloseOnly, which loses any
                // reward, and leaves out the ended callback.
                service.QueueRewardedEnd(watched ? outcome : RewardedOutcome::CloseOnly, 1, watched);
              });
  // Nobody will report a close, so the scripted ending is queued now and plays as if watched to
  // its end.
  if (!presented) QueueRewardedEnd(outcome, completionFrames_, true);
}

// All callbacks share one due frame, so the sequence of the Queue calls is the sequence the
// receiver sees. A watched RewardThenClose gives ended, rewarded, closed; CloseThenReward gives
// ended, closed, rewarded.
void AdvertService::QueueRewardedEnd(RewardedOutcome outcome, int framesFromNow, bool ended) {
  if (ended) Queue(framesFromNow, "onRewardedVideoAdEnded");
  if (outcome == RewardedOutcome::RewardThenClose)
    Queue(framesFromNow, "onRewardedVideoAdRewarded", PlacementPayload());
  Queue(framesFromNow, "onRewardedVideoAdClosed");
  if (outcome == RewardedOutcome::CloseThenReward)
    Queue(framesFromNow, "onRewardedVideoAdRewarded", PlacementPayload());
}

bool AdvertService::Present(const AdvertPresentation& presentation,
                            std::function<void(AdvertService&, AdvertViewEnd)> finish) {
  // The locked pointer keeps the presenter alive for the whole call.
  const std::shared_ptr<AdvertPresenter> presenter = presenter_.lock();
  if (!presenter) return false;
  // The callback holds a weak pointer to lifeline_ instead of a bare this: once the service is
  // destroyed the lock fails and a late close does nothing.
  return presenter->Present(presentation, [service = std::weak_ptr<AdvertService*>(lifeline_),
                                           finish = std::move(finish)](AdvertViewEnd end) {
    // Queued like every callback, so the receiver hears of the close on a later frame.
    if (const auto alive = service.lock()) finish(**alive, end);
  });
}

void AdvertService::LoadInterstitial() {
  ++calls_.interstitialLoads;
  if (!HasUnit(kInterstitialUnit)) {
    log_.Append("loadInterstitial", {{"outcome", "no interstitial unit"}});
    Queue(1, "onInterstitialAdLoadFailed", ErrorPayload(508, "Interstitial unit not initialised"));
    return;
  }
  if (TakeNext(loadScript_, InterstitialLoadOutcome::Ready) == InterstitialLoadOutcome::LoadFailed) {
    log_.Append("loadInterstitial", {{"outcome", "load failed"}});
    Queue(1, "onInterstitialAdLoadFailed", ErrorPayload(510, "Interstitial failed to load"));
    return;
  }
  log_.Append("loadInterstitial", {{"outcome", "ready"}});
  // The ready flag travels with the callback and is set on delivery, so showing an interstitial in
  // the same frame as its load still fails unless an earlier one was ready.
  Queue(1, "onInterstitialAdReady", {}, true);
}

void AdvertService::ShowInterstitial() {
  ++calls_.interstitialShows;
  const bool wasReady = interstitialReady_;
  // Any show uses up the loaded interstitial, even one that fails, so another load must come
  // before the next show.
  interstitialReady_ = false;
  // The script is read only if an interstitial was ready; a show without one leaves it untouched.
  // The payload tells the cases apart: 509 when nothing was ready, 520 when the script made it
  // fail.
  if (!wasReady ||
      TakeNext(showScript_, InterstitialShowOutcome::Close) == InterstitialShowOutcome::ShowFailed) {
    log_.Append("showInterstitial", {{"outcome", "show failed"}});
    Queue(1, "onInterstitialAdShowFailed",
          ErrorPayload(wasReady ? 520 : 509, wasReady ? "Interstitial failed to show" : "No ads to show"));
    return;
  }
  log_.Append("showInterstitial", {{"outcome", "close"}});
  Queue(1, "onInterstitialAdOpened");
  const bool presented =
      Present({AdvertFormat::Interstitial, kPresentedSeconds, true},
              [](AdvertService& service, AdvertViewEnd) { service.Queue(1, "onInterstitialAdClosed"); });
  if (!presented) Queue(completionFrames_, "onInterstitialAdClosed");
}

void AdvertService::ValidateIntegration() {
  ++calls_.validations;
  log_.Append("validateIntegration");
}

void AdvertService::NotifyPause(bool paused) {
  calls_.pauses.push_back(paused);
  log_.Append("notifyPause", {{"paused", paused ? "true" : "false"}});
}

void AdvertService::ClearReceiver(const AdvertReceiver* receiver) {
  if (receiver_ == receiver) receiver_ = nullptr;
}

void AdvertService::Queue(int framesFromNow, std::string name, std::string payload,
                          bool makesInterstitialReady) {
  // At frame 10 an offset of 0 or 1 falls due at 11 and an offset of 90 at 100. The minimum of 1
  // keeps a callback out of the pass that is already running.
  queue_.push_back(Pending{frame_ + std::max(1, framesFromNow), nextOrder_++, std::move(name),
                           std::move(payload), makesInterstitialReady});
}

void AdvertService::Pump() {
  ++frame_;
  // Taken out before delivery: a receiver that asks for another advert queues it for a later frame, and
  // must not see it in this pass.
  std::vector<Pending> due;
  for (auto it = queue_.begin(); it != queue_.end();) {
    if (it->dueFrame <= frame_) {
      due.push_back(std::move(*it));
      it = queue_.erase(it);
    } else {
      ++it;
    }
  }
  // The order number breaks ties because std::sort does not keep equal elements in place.
  std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
    return a.dueFrame != b.dueFrame ? a.dueFrame < b.dueFrame : a.order < b.order;
  });
  for (const Pending& callback : due) Deliver(callback);
}

void AdvertService::Deliver(const Pending& callback) {
  // Set before the receiver is looked at: the interstitial becomes ready even if nobody listens,
  // and a receiver may show it from inside the ready callback.
  if (callback.makesInterstitialReady) interstitialReady_ = true;
  if (!receiver_) {
    Log::Warning("advert service: " + callback.name + " has no receiver and is dropped");
    return;
  }
  receiver_->OnAdvertCallback(callback.name, callback.payload);
}

}  // namespace qx
