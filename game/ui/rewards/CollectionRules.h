#pragma once
// The rules of the collection cards: a reward can be claimed once enough items are collected, and is
// granted once. Whether an item is collected (IsCollected) and the one reward a won level grants by
// itself (TakeCollectionReward) are the main UI controller's rules, in UnlockRules.h and WinPanelOffers.h.

#include <optional>
#include <string>
#include <vector>

#include "game/core/CollectionData.h"
#include "game/core/PlayerData.h"

namespace qx {

enum class RewardState : int { Locked = 0, CanGet = 1, Rewarded = 2 };

RewardState StateOf(bool granted, int collectedCount, const RewardData& reward);

struct CollectionItemView {
  std::string id;
  bool collected = false;
  bool isNew = false;  // collected and shown for the first time
};
struct CollectionRewardView {
  RewardData reward;
  bool granted = false;
};
struct CollectionCardView {
  int collectedCount = 0;
  std::vector<CollectionItemView> items;
  std::vector<CollectionRewardView> rewards;
};
// One card as it is built: every item counted before any reward is judged. Collected items become seen
// (RedDotCollectionIds) and a collection without a granted list gets an empty one.
CollectionCardView BuildCard(PlayerData& data, const CollectionData& collection);

// What a claim grants, for the caller to raise.
struct RewardGrant {
  bool granted = false;
  int diamonds = 0;  // a Diamond reward's quantity
};
// Grants a claimable reward once: a cannon joins the owned list once, and only a cannon the shop sells;
// the position is recorded as granted. A reward already granted grants nothing; the caller claims only
// what StateOf calls CanGet.
RewardGrant ClaimReward(PlayerData& data, const std::string& collectionId, int position,
                        const RewardData& reward);

// Whether a collection cannon can be equipped: the shop holds it.
bool IsShopCannon(const std::string& cannonId);

// Which background a grid cell (3 x 3, positions 0..8) or a reward (0 left, 1 middle, 2 right) takes.
enum class CellBackground { LeftTop, RightTop, LeftBottom, RightBottom, Normal };
CellBackground CellBackgroundAt(int position);

}  // namespace qx
