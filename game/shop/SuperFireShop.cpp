/*
 * Applies the rules of choosing and buying a super fire to the player data reached through the
 * host. A tap either starts a purchase, which waits in PendingPurchase and is paid in
 * CompletePurchase, or goes straight to Select. Both routes end in Select, which keeps the
 * selected index, the player's current id and the host's skill info in step.
 */
#include "game/shop/SuperFireShop.h"

#include <algorithm>

#include "game/core/GameConfig.h"
#include "game/core/GameConst.h"
#include "game/core/PlayerData.h"
#include "game/core/RedDot.h"
#include "game/core/SecondaryAnalytics.h"
#include "game/shop/ShopHost.h"

namespace qx {

SuperFireShop::SuperFireShop(ShopHost& host) : host_(host) {
  const auto& ids = GameConfig::SuperFireIds;
  const auto found = std::find(ids.begin(), ids.end(), host_.player().CurrentSuperFireId);
  // An id that is not in the list falls back to index 0 for display only; the player data is left
  // as it is.
  selectedIndex_ = found == ids.end() ? 0 : static_cast<int>(found - ids.begin());
}

const SuperFireData* SuperFireShop::SkillOf(int index) {
  // Checked against both tables, so a non-null skill also proves that the index is valid in
  // SuperFireIds, which the callers then read without a check. With 5 ids and 4 skills, index 4
  // gives null.
  if (index < 0 || static_cast<size_t>(index) >= GameConfig::SuperFires.size() ||
      static_cast<size_t>(index) >= GameConfig::SuperFireIds.size()) {
    return nullptr;
  }
  return &GameConfig::SuperFires[static_cast<size_t>(index)];
}

bool SuperFireShop::Owns(const PlayerData& player, int index) {
  const SuperFireData* skill = SkillOf(index);
  return skill && Contains(player.UnlockedSuperFireIds, GameConfig::SuperFireIds[static_cast<size_t>(index)]);
}

std::string SuperFireShop::ProgressText(bool tagged) const {
  const std::string owned = std::to_string(host_.player().UnlockedSuperFireIds.size());
  const std::string total = std::to_string(GameConfig::SuperFireIds.size());
  return tagged ? owned + "/<color=#FFDF49>" + total + "</color>" : owned + "/" + total;
}

ShopTapOutcome SuperFireShop::Tap(int index, std::function<void()> onBought) {
  const SuperFireData* skill = SkillOf(index);
  if (!skill) return ShopTapOutcome::Ignored;
  PlayerData& player = host_.player();
  const std::string& id = GameConfig::SuperFireIds[static_cast<size_t>(index)];
  // Done before the outcome is known, so the dot is acknowledged even when the tap ends in Shake
  // or Ignored.
  if (ShowsRedDot(player.RedDotSuperFireIds, id, player.currentLevel, skill->UnlockLevel)) {
    AcknowledgeRedDot(player.RedDotSuperFireIds, id);
  }
  if (!Owns(player, index) && InReach(player, skill->UnlockLevel, skill->Price)) {
    // Only buying is held up by a waiting purchase; an owned skill can still be chosen meanwhile.
    // Returning before LogEvent keeps ignored taps out of the statistics.
    if (purchase_.pending()) return ShopTapOutcome::Ignored;
    host_.LogEvent(GameConst::StatBuySuperFire);
    purchase_.Start(host_, GameConst::AdVideoBuySuperFire, [this, index, done = std::move(onBought)] {
      // done runs only if the payment went through; a purchase refused at this point ends
      // silently.
      if (CompletePurchase(index) && done) done();
    });
    return ShopTapOutcome::PurchaseStarted;
  }
  // Reached with an owned skill, or with one out of reach, which Select refuses. At level 3, an
  // unowned skill with unlock level 5 gives Shake however many diamonds there are.
  return Select(index) ? ShopTapOutcome::Selected : ShopTapOutcome::Shake;
}

bool SuperFireShop::Select(int index) {
  const SuperFireData* skill = SkillOf(index);
  PlayerData& player = host_.player();
  if (!skill || !Owns(player, index)) return false;
  selectedIndex_ = index;
  player.CurrentSuperFireId = GameConfig::SuperFireIds[static_cast<size_t>(index)];
  host_.SetCurrentSuperFireInfo(*skill);
  return true;
}

bool SuperFireShop::CompletePurchase(int index) {
  const SuperFireData* skill = SkillOf(index);
  PlayerData& player = host_.player();
  // Checked again at the moment of payment: the diamonds may have gone elsewhere while the advert ran.
  if (!skill || Owns(player, index) || !InReach(player, skill->UnlockLevel, skill->Price)) return false;
  const std::string& id = GameConfig::SuperFireIds[static_cast<size_t>(index)];
  // Must come before Select, which refuses a skill that is not yet in the unlocked list.
  AddOnce(player.UnlockedSuperFireIds, id);
  SecondaryAnalytics::LogPurchase(id);
  host_.AddDiamond(-skill->Price);
  host_.SetPlayerData();
  Select(index);
  return true;
}

void SuperFireShop::Close() {
  host_.LoadSuperFireIcon();
  host_.UpdateUnlockInfo();
  host_.SetPlayerData();
  host_.ShowMainMenu();
}

}  // namespace qx
