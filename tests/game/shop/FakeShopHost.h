/*
 * Implements ShopHost over public fields that a test sets before a call and reads after it. Shops
 * change data through the reference from player(), other calls add to a counter or a list, and
 * advert callbacks are run at once or kept for the test to fire.
 */
#pragma once
// A shop host that records what the shops ask of the game. Interstitials end at once unless
// holdInterstitials is set; then they wait in pendingInterstitials until the test ends them.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/PlayerData.h"
#include "game/core/SuperFireData.h"
#include "game/shop/ShopHost.h"

namespace qx::test {

struct LoggedEvent {
  std::string name;
  // A flat list in which keys and values alternate.
  std::vector<std::string> keyValues;
};

class FakeShopHost final : public ShopHost {
 public:
  PlayerData data;
  bool trialRunning = false;
  bool holdInterstitials = false;

  int saves = 0;
  int unlockInfoUpdates = 0;
  int sceneLoads = 0;
  int superFireIconLoads = 0;
  int mainMenuShown = 0;
  std::vector<std::string> avatarChanges;
  std::vector<std::string> superFireInfos;
  std::vector<std::string> interstitialTags;
  std::vector<std::function<void()>> pendingInterstitials;
  std::vector<std::string> videoTags;
  std::function<void()> videoRewarded;
  std::function<void()> videoEnded;
  std::vector<LoggedEvent> events;

  PlayerData& player() override { return data; }
  // Adds the amount as given, so a negative one takes diamonds away with no floor at zero.
  void AddDiamond(int amount) override { data.Diamond += amount; }
  void SetPlayerData() override { ++saves; }
  void UpdateUnlockInfo() override { ++unlockInfoUpdates; }
  bool CannonTrialRunning() const override { return trialRunning; }
  void ChangeAvatar(const std::string& cannonId) override { avatarChanges.push_back(cannonId); }
  void LoadSceneBG() override { ++sceneLoads; }
  void SetCurrentSuperFireInfo(const SuperFireData& info) override { superFireInfos.push_back(info.Id); }
  void LoadSuperFireIcon() override { ++superFireIconLoads; }
  void ShowMainMenu() override { ++mainMenuShown; }
  void ShowInterstitial(std::function<void()> onDone, std::string_view tag) override {
    // The tag is copied into a string, so the record does not depend on the caller's buffer.
    interstitialTags.emplace_back(tag);
    if (holdInterstitials) {
      // An empty callback is queued as well, so the queue's length is the number of interstitials
      // waiting.
      pendingInterstitials.push_back(std::move(onDone));
    } else if (onDone) {
      onDone();
    }
  }
  void ShowRewardedVideo(std::string_view tag, std::function<void()> onRewarded,
                         std::function<void()> onEnded) override {
    // Neither callback runs here; the test picks the outcome by calling videoRewarded, videoEnded
    // or both. A second request replaces the stored pair.
    videoTags.emplace_back(tag);
    videoRewarded = std::move(onRewarded);
    videoEnded = std::move(onEnded);
  }
  void LogEvent(std::string_view eventName, const std::vector<std::string>& keyValues) override {
    events.push_back({std::string(eventName), keyValues});
  }
  std::string CurrentPrefabName() const override { return "Level_007"; }

  // Ends the oldest waiting interstitial.
  void EndInterstitial() {
    // Something must be waiting, since front() on an empty vector is undefined. The callback
    // leaves the queue before it runs, so it can ask for another interstitial without disturbing
    // the erase.
    auto done = std::move(pendingInterstitials.front());
    pendingInterstitials.erase(pendingInterstitials.begin());
    if (done) done();
  }
  int EventCount(std::string_view name) const {
    int count = 0;
    for (const LoggedEvent& event : events) count += event.name == name ? 1 : 0;
    return count;
  }
};

}  // namespace qx::test
