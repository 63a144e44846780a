/*
 * Turns the player's data into what the collection cards show and records what a claim grants.
 * BuildCard counts collected items and pairs each reward with its granted flag, StateOf turns that
 * flag and the count into a state, and ClaimReward records the position that the next BuildCard
 * finds through Granted. The record holds positions within a collection's Rewards, not reward ids,
 * so reordering those rewards changes which ones count as granted.
 */
#include "game/ui/rewards/CollectionRules.h"

#include <algorithm>

#include "game/ui/UnlockRules.h"
#include "game/ui/rewards/CannonOffer.h"
#include "game/ui/rewards/PanelParts.h"

namespace qx {
namespace {

bool Granted(const PlayerData& data, const std::string& collectionId, int position) {
  const auto found = data.CollectionRewardedIndexsDic.find(collectionId);
  if (found == data.CollectionRewardedIndexsDic.end()) return false;
  return std::find(found->second.begin(), found->second.end(), position) != found->second.end();
}

}  // namespace

// A grant wins over the count. With reward.Index 6, five collected items give Locked and six give
// CanGet.
RewardState StateOf(bool granted, int collectedCount, const RewardData& reward) {
  if (granted) return RewardState::Rewarded;
  return collectedCount >= reward.Index ? RewardState::CanGet : RewardState::Locked;
}

CollectionCardView BuildCard(PlayerData& data, const CollectionData& collection) {
  CollectionCardView card;
  for (const std::string& id : collection.ItemIds) {
    CollectionItemView item{id, IsCollected(data, id), false};
    if (item.collected) {
      ++card.collectedCount;
      // The id joins the seen list as soon as it is found new, so the next build shows no badge
      // for it.
      item.isNew = !Contains(data.RedDotCollectionIds, id);
      if (item.isNew) data.RedDotCollectionIds.push_back(id);
    }
    card.items.push_back(std::move(item));
  }
  // try_emplace leaves an existing list as it is, so earlier grants survive a rebuild.
  data.CollectionRewardedIndexsDic.try_emplace(collection.Id);
  for (size_t b = 0; b < collection.Rewards.size(); ++b) {
    card.rewards.push_back({collection.Rewards[b], Granted(data, collection.Id, static_cast<int>(b))});
  }
  return card;
}

bool IsShopCannon(const std::string& cannonId) { return rewards::FindCannon(cannonId) != nullptr; }

RewardGrant ClaimReward(PlayerData& data, const std::string& collectionId, int position,
                        const RewardData& reward) {
  RewardGrant grant;
  if (Granted(data, collectionId, position)) return grant;
  grant.granted = true;
  if (reward.Type == RewardType::Cannon && IsShopCannon(reward.Id))
    AddOnce(data.UnlockedAvatarIds, reward.Id);
  if (reward.Type == RewardType::Diamond) grant.diamonds = reward.Quantity;
  data.CollectionRewardedIndexsDic[collectionId].push_back(position);
  return grant;
}

CellBackground CellBackgroundAt(int position) {
  switch (position) {
    case 0:
      return CellBackground::LeftTop;
    case 2:
      return CellBackground::RightTop;
    case 6:
      return CellBackground::LeftBottom;
    case 8:
      return CellBackground::RightBottom;
    default:
      return CellBackground::Normal;
  }
}

}  // namespace qx
