#pragma once
// The purchase steps every shop shares: an item is in reach when the current level has reached its
// unlock level and the diamonds cover its price; a purchase waits for an interstitial, and while it
// waits no second purchase starts, so nothing is paid twice.

#include <functional>
#include <memory>
#include <string_view>

namespace qx {

class ShopHost;
struct PlayerData;

bool InReach(const PlayerData& player, int unlockLevel, int price);

class PendingPurchase {
 public:
  // Requests the interstitial under tag and runs then when it ends; false, and nothing requested, while
  // an earlier purchase still waits. then never runs once this is destroyed.
  bool Start(ShopHost& host, std::string_view tag, std::function<void()> then);
  bool pending() const { return pending_; }
  // A fresh opening of a shop: a completion that never came no longer blocks buying. The payment
  // checks again when it runs, so a late completion still pays at most once.
  void Clear() { pending_ = false; }

 private:
  bool pending_ = false;
  std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace qx
