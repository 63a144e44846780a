// The shops' host in the running game: the player's data and operations of GameUI::Instance, the
// battle's cannon and level through GameWorld::Instance, adverts and analytics through GameUtils.

#include <cstdint>

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "game/battle/CannonController.h"
#include "game/battle/GameWorld.h"
#include "game/core/AdEventRelay.h"
#include "game/core/GameUtils.h"
#include "game/shop/ShopHost.h"
#include "game/ui/GameUI.h"

namespace qx {
namespace {

constexpr uintptr_t kClosedTag = 1;

class GameUIShopHost final : public ShopHost {
 public:
  PlayerData& player() override { return *GameUI::Instance; }
  void AddDiamond(int amount) override { GameUI::Instance->AddDiamond(amount); }
  void SetPlayerData() override { GameUI::Instance->SetPlayerData(); }
  void UpdateUnlockInfo() override { GameUI::Instance->UpdateUnlockInfo(); }
  bool CannonTrialRunning() const override { return GameUI::Instance->TrialCannonSubLevel > 0; }
  void ChangeAvatar(const std::string& cannonId) override {
    if (!GameWorld::Instance) return;
    if (CannonController* cannon = GameWorld::Instance->PlayerCtrl()) cannon->LoadAvatar(cannonId);
  }
  void LoadSceneBG() override { GameUI::Instance->LoadSceneBG(); }
  void SetCurrentSuperFireInfo(const SuperFireData& info) override {
    GameUI::Instance->SetCurrentSuperFireInfo(info);
  }
  void LoadSuperFireIcon() override { GameUI::Instance->LoadSuperFireIcon(); }
  void ShowMainMenu() override {
    if (Object* menu = GameUI::Instance->menuPanel.Get()) menu->SetActive(true);
  }

  void ShowInterstitial(std::function<void()> onDone, std::string_view tag) override {
    GameUtils::ShowInterstitial(std::move(onDone), tag, std::to_string(GameUI::Instance->currentLevel));
  }

  void ShowRewardedVideo(std::string_view tag, std::function<void()> onRewarded,
                         std::function<void()> onEnded) override {
    // The relay holds the closed callback itself (on its ended event), so it takes itself off by its
    // identity; the rewarded and failed ones reach the relay through the request, which the next request
    // replaces.
    auto closed = ClosedCallback::Bind(this, kClosedTag, [this, onEnded] {
      const auto self = ClosedCallback::Bind(this, kClosedTag, [] {});
      AdEventRelay::onRewardedVideoAdEndedEvent.Unsubscribe(self);
      AdEventRelay::onRewardedVideoAdClosedEvent.Unsubscribe(self);
      if (onEnded) onEnded();
    });
    RewardedCallback rewarded([onRewarded](std::optional<AdPlacement>) {
      if (onRewarded) onRewarded();
    });
    FailedCallback failed([onEnded](std::optional<AdError>) {
      if (onEnded) onEnded();
    });
    GameUtils::ShowRewardedVideo(std::move(rewarded), std::move(closed), std::move(failed), tag,
                                 std::to_string(GameUI::Instance->currentLevel), CurrentPrefabName());
  }

  void LogEvent(std::string_view eventName, const std::vector<std::string>& keyValues) override {
    GameUtils::LogEvent(eventName, keyValues);
  }

  std::string CurrentPrefabName() const override {
    return GameWorld::Instance ? GameWorld::Instance->CurrentPrefabName() : std::string("0");
  }
};

}  // namespace

ShopHost* GameShopHost() {
  static GameUIShopHost host;
  return GameUI::Instance ? &host : nullptr;
}

}  // namespace qx
