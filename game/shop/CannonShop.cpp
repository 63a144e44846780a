/*
 * Applies the shop's rules to the catalogue and the player's data, and reaches the rest of the
 * game through the host and broadcast events. Callers pass carousel item indices, which CannonOf
 * turns into catalogue rows, so an index outside the carousel changes nothing in the shop's data.
 * Buy takes the diamonds and records ownership at once, then leaves the equipping to the callback
 * it hands to the pending purchase. Use equips and ends in Close, which saves.
 */
#include "game/shop/CannonShop.h"

#include <algorithm>

#include "game/core/CannonData.h"
#include "game/core/EventMessenger.h"
#include "game/core/GameConfig.h"
#include "game/core/GameConst.h"
#include "game/core/PlayerData.h"
#include "game/core/RedDot.h"
#include "game/core/SecondaryAnalytics.h"
#include "game/shop/ShopHost.h"

namespace qx {
namespace {

// Both the grey price in ViewOf and the refusal in Buy go through this test, so the price looks
// locked exactly when a tap on it would shake.
bool InReach(const PlayerData& player, const CannonData& cannon) {
  return InReach(player, cannon.UnlockLevel, cannon.Price);
}

}  // namespace

const std::vector<size_t>& CannonShop::ItemRows() {
  // Built on the first call and kept, so the catalogue must be complete by then and keep its order
  // afterwards. With four cannons of which row 1 is a spin wheel one, the list is 0, 2, 3 and item
  // 1 shows row 2.
  static const std::vector<size_t> rows = [] {
    std::vector<size_t> listed;
    for (size_t row = 0; row < GameConfig::Cannons.size(); ++row) {
      if (GameConfig::Cannons[row].UnlockType != UnlockType::SpinWheel) listed.push_back(row);
    }
    return listed;
  }();
  return rows;
}

int CannonShop::ItemIndexOf(std::string_view cannonId) {
  const auto& rows = ItemRows();
  for (size_t item = 0; item < rows.size(); ++item) {
    if (GameConfig::Cannons[rows[item]].Id == cannonId) return static_cast<int>(item);
  }
  return 0;
}

const CannonData* CannonShop::CannonOf(int item) {
  const auto& rows = ItemRows();
  if (item < 0 || static_cast<size_t>(item) >= rows.size()) return nullptr;
  return &GameConfig::Cannons[rows[static_cast<size_t>(item)]];
}

CannonShopView CannonShop::ViewOf(const PlayerData& player, int item) {
  CannonShopView view;
  const CannonData* cannon = CannonOf(item);
  // The default view hides every button and text, so an index without a cannon shows an empty
  // panel.
  if (!cannon) return view;
  view.owned = Contains(player.UnlockedAvatarIds, cannon->Id);
  view.showUse = view.owned;
  view.showVideo = !view.owned;
  // Anything else not owned is neither priced nor levelled here: its texts are hidden, not left over
  // from the cannon shown before.
  if (!view.owned && cannon->UnlockType == UnlockType::LevelAndDiamond) {
    view.showClearLevel = true;
    view.clearLevelText = GameConst::TextLevelPrefix() + std::to_string(player.currentLevel) + "/" +
                          std::to_string(cannon->UnlockLevel);
    view.showPrice = true;
    view.priceText = std::to_string(cannon->Price);
    view.priceLocked = !InReach(player, *cannon);
  }
  view.redDot = ShowsRedDot(player.RedDotAvatarIds, cannon->Id, player.currentLevel, cannon->UnlockLevel);
  view.features = cannon->GetFeatures();
  view.description = cannon->GetDescription();
  return view;
}

bool CannonShop::AcknowledgeRedDot(int item) {
  const CannonData* cannon = CannonOf(item);
  if (!cannon) return false;
  PlayerData& player = host_.player();
  if (!ShowsRedDot(player.RedDotAvatarIds, cannon->Id, player.currentLevel, cannon->UnlockLevel)) return false;
  // The qx:: is needed: inside the class the plain name finds this member, not the free function.
  return qx::AcknowledgeRedDot(player.RedDotAvatarIds, cannon->Id);
}

CannonBuyOutcome CannonShop::Buy(int item, std::function<void()> onDone) {
  // Comes before every check, so a tap on the price counts as having looked at the cannon even
  // when the purchase is refused.
  AcknowledgeRedDot(item);
  const CannonData* cannon = CannonOf(item);
  if (!cannon || cannon->UnlockType != UnlockType::LevelAndDiamond) return CannonBuyOutcome::NotForSale;
  PlayerData& player = host_.player();
  // Tested before the reach, because a purchase lowers the diamonds: with 350 diamonds and a price
  // of 300, a second tap finds 50 left and must be ignored, not answered with a shake.
  if (purchase_.pending() || Contains(player.UnlockedAvatarIds, cannon->Id)) return CannonBuyOutcome::Ignored;
  if (!InReach(player, *cannon)) return CannonBuyOutcome::Shake;

  // A cannon is paid before its interstitial; the interstitial's end equips it.
  host_.LogEvent(GameConst::StatBuyAvatar, {"cannon", cannon->Id});
  SecondaryAnalytics::LogPurchase(cannon->Id);
  host_.AddDiamond(-cannon->Price);
  // Payment and ownership must both be in place before Start, since the callback may run inside it
  // when there is no interstitial, and that callback equips the cannon and saves the data.
  AddOnce(player.UnlockedAvatarIds, cannon->Id);
  purchase_.Start(host_, GameConst::AdVideoBuyAvatar, std::move(onDone));
  return CannonBuyOutcome::Bought;
}

void CannonShop::Use(int item) {
  if (const CannonData* cannon = CannonOf(item)) {
    // Set even during a trial, so the choice is saved although the battle's cannon stays as it is.
    // Ownership is not tested here: the view offers the use button for owned cannons, and Buy adds
    // the id before its callback can run.
    host_.player().CurrentAvatarId = cannon->Id;
    if (!host_.CannonTrialRunning()) host_.ChangeAvatar(cannon->Id);
  }
  Close();
}

void CannonShop::Close() {
  host_.UpdateUnlockInfo();
  host_.SetPlayerData();
}

void CannonShop::RequestTrial(int item, std::function<void()> onRewarded) {
  const CannonData* cannon = CannonOf(item);
  if (!cannon) return;
  // Copied so that the callbacks carry the id themselves. The pairs are built anew for each event,
  // so the success event reports the level and prefab of the moment the video is rewarded.
  const std::string id = cannon->Id;
  auto pairs = [this, id] {  // called only while the shop lives
    return std::vector<std::string>{"cannon", id, "level", std::to_string(host_.player().currentLevel),
                                    "prefabName", host_.CurrentPrefabName()};
  };
  EventMessenger::Broadcast<bool>(GameConst::EventShowLoading, true);
  host_.LogEvent(GameConst::StatTrialOnShopVideo, pairs());
  host_.ShowRewardedVideo(
      GameConst::AdVideoTrialCannonOnShop,
      [this, alive = std::weak_ptr<int>(lifetime_), id, pairs, done = std::move(onRewarded)] {
        // Must stay ahead of pairs() and host_, which both go through this.
        if (alive.expired()) return;
        EventMessenger::Broadcast<bool>(GameConst::EventShowLoading, false);
        host_.LogEvent(GameConst::StatTrialOnShopVideoSucceed, pairs());
        EventMessenger::Broadcast<std::string, int>(GameConst::EventSpinRewardCannon, id,
                                                    GameConfig::TrialCannonSubLevels);
        if (done) done();
      },
      [] { EventMessenger::Broadcast<bool>(GameConst::EventShowLoading, false); });
}

}  // namespace qx
