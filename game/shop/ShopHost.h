#pragma once
// What the shops ask of the rest of the game: the player's data and its saving, diamonds, the red dots of
// the menu, the cannon's model, the battle's background, the HUD's super-fire icon, adverts and
// analytics. The shops' rules take a host, so they are tested with a fake one; GameShopHost() is the
// host of the running game, backed by GameUI::Instance (and null while there is none).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qx {

struct PlayerData;
struct SuperFireData;

class ShopHost {
 public:
  virtual ~ShopHost() = default;

  virtual PlayerData& player() = 0;
  // Adds diamonds (negative spends) and shows the new count.
  virtual void AddDiamond(int amount) = 0;
  // Saves the whole player's data.
  virtual void SetPlayerData() = 0;
  // Recomputes the red dots of the main menu.
  virtual void UpdateUnlockInfo() = 0;
  // A lent cannon is on the battle's cannon now; equipping must not swap it away.
  virtual bool CannonTrialRunning() const = 0;
  // Puts the model of that catalogue cannon on the battle's cannon.
  virtual void ChangeAvatar(const std::string& cannonId) = 0;
  // Puts the chosen background scene behind the battle (a random owned one in random mode).
  virtual void LoadSceneBG() = 0;
  // The super fire the cannon fires when its charge is full.
  virtual void SetCurrentSuperFireInfo(const SuperFireData& info) = 0;
  // The HUD shows the chosen super fire.
  virtual void LoadSuperFireIcon() = 0;
  // Shows the main menu panel again.
  virtual void ShowMainMenu() = 0;

  // An interstitial under the placement tag; onDone runs once, at once when none is shown.
  virtual void ShowInterstitial(std::function<void()> onDone, std::string_view tag) = 0;
  // A rewarded video under the placement tag. onRewarded runs once the video has earned its reward;
  // onEnded when it closes or cannot be shown (possibly besides onRewarded). Each callback has taken
  // itself off the advert relay before it runs.
  virtual void ShowRewardedVideo(std::string_view tag, std::function<void()> onRewarded,
                                 std::function<void()> onEnded) = 0;
  // keyValues: key, value, key, value...
  virtual void LogEvent(std::string_view eventName, const std::vector<std::string>& keyValues = {}) = 0;
  // The name of the level object in play, for the analytics.
  virtual std::string CurrentPrefabName() const = 0;
};

// The running game's host; null while there is no GameUI.
ShopHost* GameShopHost();

}  // namespace qx
