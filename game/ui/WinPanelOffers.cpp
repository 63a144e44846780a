/*
 * Decides the win panel's extras from the player's data and GameConfig. The rating check only
 * reads, whereas the other two change state when called: one records a grant in the data, the
 * other moves the global trial counter. Call those once per win.
 */
#include "game/ui/WinPanelOffers.h"

#include <algorithm>

#include "game/core/GameConfig.h"
#include "game/ui/UnlockRules.h"

namespace qx {
namespace {

template <class List, class Item>
bool Contains(const List& list, const Item& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

bool ShouldAskForRating(const PlayerData& data) {
  // At currentLevel 6 the level just completed is 5, and 5 is looked up.
  const int completed = data.currentLevel - 1;
  return Contains(GameConfig::RateCheckLevels, completed) && GameConfig::RatePanelEnabled &&
         !data.IsNewRateShown;
}

std::optional<RewardData> TakeCollectionReward(PlayerData& data, const std::vector<CollectionData>& collections) {
  for (const CollectionData& collection : collections) {
    const auto collected = std::count_if(collection.ItemIds.begin(), collection.ItemIds.end(),
                                         [&](const std::string& item) { return IsCollected(data, item); });
    // Creates an empty list for a collection without grants; the reference lets the push_back
    // below reach the player's data.
    std::vector<int>& granted = data.CollectionRewardedIndexsDic[collection.Id];
    for (size_t j = 0; j < collection.Rewards.size(); ++j) {
      const int row = static_cast<int>(j);
      const RewardData& reward = collection.Rewards[j];
      // Index is the number of collected items the reward needs: with Index 3, two collected items
      // are not enough.
      if (Contains(granted, row) || collected < reward.Index) continue;
      if (reward.Type == RewardType::Cannon && !Contains(data.UnlockedAvatarIds, reward.Id)) {
        data.UnlockedAvatarIds.push_back(reward.Id);
      }
      granted.push_back(row);
      return reward;
    }
  }
  return std::nullopt;
}

bool TakeSuperTrialOffer(const PlayerData& data, int trialCannonSubLevel, const std::function<float()>& draw) {
  ++GameConfig::TrialOfferCounter;
  // The counter has already moved, so with TrialOfferMinWins 3 the fourth call is the first that
  // can draw.
  if (GameConfig::TrialOfferCounter <= GameConfig::TrialOfferMinWins || trialCannonSubLevel > 0) return false;
  const bool drawn = draw() <= GameConfig::TrialOfferChance;
  const bool ownsAll = std::all_of(GameConfig::SuperTrialCannonIds.begin(), GameConfig::SuperTrialCannonIds.end(),
                                   [&](const std::string& id) { return Contains(data.UnlockedAvatarIds, id); });
  if (!drawn || ownsAll) return false;
  GameConfig::TrialOfferCounter = 0;
  return true;
}

}  // namespace qx
