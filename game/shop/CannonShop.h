#pragma once
// The rules of the cannon shop, without widgets: which catalogue cannons the carousel lists (item i
// shows the catalogue row ItemRows()[i], so the carousel never relies on the catalogue's order), what
// the shop shows for the centred cannon, and buying, equipping and trying it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/shop/ShopPurchase.h"

namespace qx {

class ShopHost;
struct CannonData;
struct PlayerData;

// What the shop shows for the centred cannon.
struct CannonShopView {
  bool owned = false;
  bool showUse = false;
  bool showVideo = false;
  bool showPrice = false;       // the price button with its diamond and price text
  bool showClearLevel = false;  // the unlock-level progress text
  std::string clearLevelText;   // "LEVEL 3/5"
  std::string priceText;
  bool priceLocked = false;  // grey look: the level is too low or the diamonds too few
  bool redDot = false;
  std::string features;
  std::string description;
};

enum class CannonBuyOutcome {
  Bought,      // paid and owned; the interstitial's completion equips it
  Shake,       // out of reach now: level too low or too few diamonds
  NotForSale,  // not a level-and-diamond cannon
  Ignored,     // already owned, or a purchase is still completing
};

class CannonShop {
 public:
  explicit CannonShop(ShopHost& host) : host_(host) {}

  // Catalogue rows the carousel lists, in catalogue order: every cannon not won by the spin wheel.
  static const std::vector<size_t>& ItemRows();
  // The carousel item of a cannon; the first item for a cannon the carousel does not list.
  static int ItemIndexOf(std::string_view cannonId);
  // The catalogue row of an item; null for an index outside the carousel.
  static const CannonData* CannonOf(int item);
  static CannonShopView ViewOf(const PlayerData& player, int item);

  // Marks the item's red dot as seen (saved with the next save); true when it was shown until now.
  bool AcknowledgeRedDot(int item);
  // The price button: acknowledges the red dot, then buys when the cannon is in reach. A bought cannon
  // is paid and owned at once; onDone (equip and close) runs when the interstitial ends.
  CannonBuyOutcome Buy(int item, std::function<void()> onDone);
  // Makes the item's cannon the player's cannon and puts it on the battle's cannon, unless a lent cannon
  // is on it (the trial's end brings the equipped cannon back); then Close().
  void Use(int item);
  // What closing the panel does to the data: the menu's red dots are recomputed and everything saved.
  void Close();
  // The trial button: a rewarded video, then the cannon is lent for the trial's sub-levels; onRewarded
  // runs after the lending (it closes the panel).
  void RequestTrial(int item, std::function<void()> onRewarded);

  bool purchasePending() const { return purchase_.pending(); }
  // A fresh opening of the panel.
  void ClearPending() { purchase_.Clear(); }

 private:
  ShopHost& host_;
  PendingPurchase purchase_;
  // The trial's callbacks may come after the shop is gone (a reload of the scene); they hold this weakly.
  std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace qx
