/*
 * Checks whether an item can be bought, and holds a purchase back until the interstitial's
 * callback arrives.
 */
#include "game/shop/ShopPurchase.h"

#include "game/core/PlayerData.h"
#include "game/shop/ShopHost.h"

namespace qx {

bool InReach(const PlayerData& player, int unlockLevel, int price) {
  return player.currentLevel >= unlockLevel && player.Diamond >= price;
}

bool PendingPurchase::Start(ShopHost& host, std::string_view tag, std::function<void()> then) {
  if (pending_) return false;
  // Set before the request, so a callback run at once would still leave the flag cleared.
  pending_ = true;
  host.ShowInterstitial(
      [this, alive = std::weak_ptr<int>(lifetime_), then = std::move(then)] {
        // The callback may outlive this object; lifetime_ dies with it, and no member is touched
        // afterwards.
        if (alive.expired()) return;
        pending_ = false;
        if (then) then();
      },
      tag);
  return true;
}

}  // namespace qx
