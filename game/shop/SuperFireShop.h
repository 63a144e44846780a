#pragma once
// The rules of the super-fire shop, without widgets: the chosen skill, choosing an owned one, and
// buying one with diamonds once the level is reached (after an interstitial, paid when it ends).
// Indexes are those of GameConfig::SuperFireIds and GameConfig::SuperFires.

#include <functional>
#include <string>

#include "game/shop/ShopPurchase.h"

namespace qx {

class ShopHost;
struct PlayerData;
struct SuperFireData;

enum class ShopTapOutcome {
  PurchaseStarted,  // the interstitial runs; the purchase completes when it ends
  Selected,         // an owned item is chosen now
  Shake,            // not owned and out of reach
  Ignored,          // a purchase still waits
};

class SuperFireShop {
 public:
  explicit SuperFireShop(ShopHost& host);

  int selectedIndex() const { return selectedIndex_; }
  static const SuperFireData* SkillOf(int index);
  static bool Owns(const PlayerData& player, int index);

  // "2/<color=#FFDF49>5</color>" when first built, "2/5" after any tap.
  std::string ProgressText(bool tagged) const;

  // An item's tap: acknowledges its red dot; starts the purchase of a skill in reach, else chooses it.
  // onBought runs once the purchase has been paid.
  ShopTapOutcome Tap(int index, std::function<void()> onBought);
  // Chooses an owned skill; false (the screen shakes) for one not owned.
  bool Select(int index);
  // Pays for the skill and chooses it, unless it is owned already or no longer affordable.
  bool CompletePurchase(int index);
  // What closing the screen does to the data: HUD icon, menu red dots, save, main menu.
  void Close();
  void ClearPending() { purchase_.Clear(); }

 private:
  ShopHost& host_;
  int selectedIndex_ = 0;
  PendingPurchase purchase_;
};

}  // namespace qx
