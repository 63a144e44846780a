/*
 * Compares the catalogues with the id lists in the player's data to find what is reached but not
 * yet seen, announced or offered. ComputeRedDots only reads, while TakeNewUnlocks and
 * TakeNewAvatarOffers also record what they find, so a second call on otherwise unchanged data
 * returns nothing. Each question has its own lists: the RedDot lists for the dots, NewUnlockIds
 * for the tip and NewUnlockAvatarIds for the offers, so answering one leaves the others open.
 */
#include "game/ui/UnlockRules.h"

#include <algorithm>

#include "game/core/GameConfig.h"

namespace qx {
namespace {

bool Contains(const std::vector<std::string>& list, std::string_view id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// Rows that take part in dots, tips and offers once the player's level reaches them.
template <class Row>
bool ReachedForSale(const Row& row, int currentLevel) {
  // The level bound is inclusive: a row with UnlockLevel 5 counts from currentLevel 5 on.
  return row.UnlockType == UnlockType::LevelAndDiamond && currentLevel >= row.UnlockLevel;
}

template <class Row>
bool AnyUnseen(const std::vector<Row>& rows, const std::vector<std::string>& seen, int currentLevel) {
  return std::any_of(rows.begin(), rows.end(), [&](const Row& row) {
    return ReachedForSale(row, currentLevel) && !Contains(seen, row.Id);
  });
}

// The scene rows the scene shop shows, in catalogue order.
std::vector<SceneData> ShopScenes(const UnlockCatalogue& catalogue) {
  std::vector<SceneData> shown;
  for (const SceneData& row : *catalogue.scenes) {
    if (Contains(*catalogue.shopSceneIds, row.Id)) shown.push_back(row);
  }
  return shown;
}

}  // namespace

UnlockCatalogue UnlockCatalogue::Game() {
  return {&GameConfig::Cannons, &GameConfig::Scenes, &GameConfig::SceneIds, &GameConfig::SuperFires,
          &GameConfig::Collections};
}

// "Vase" becomes "Vase(Clone)". PrefabBreakTimesDic is keyed by this form, so a lookup with the
// bare item id would miss.
std::string LevelObjectName(std::string_view itemId) { return std::string(itemId) + "(Clone)"; }

bool IsCollected(const PlayerData& data, std::string_view itemId) {
  const auto found = data.PrefabBreakTimesDic.find(LevelObjectName(itemId));
  return found != data.PrefabBreakTimesDic.end() && found->second > 0;
}

RedDots ComputeRedDots(const PlayerData& data, const UnlockCatalogue& catalogue) {
  RedDots dots;
  dots.shop = AnyUnseen(*catalogue.cannons, data.RedDotAvatarIds, data.currentLevel);
  dots.scene = AnyUnseen(ShopScenes(catalogue), data.RedDotSceneIds, data.currentLevel);
  dots.superFire = AnyUnseen(*catalogue.superFires, data.RedDotSuperFireIds, data.currentLevel);
  for (const CollectionData& collection : *catalogue.collections) {
    for (const std::string& item : collection.ItemIds) {
      // Collection items have no level condition here; having been cleared once is what makes them
      // new.
      if (IsCollected(data, item) && !Contains(data.RedDotCollectionIds, item)) dots.collection = true;
    }
  }
  return dots;
}

std::optional<std::string> TakeNewUnlocks(PlayerData& data, std::string_view currentPrefabName,
                                          const UnlockCatalogue& catalogue) {
  std::optional<std::string> lastFind;
  auto find = [&](const std::string& id) {
    // Recorded at once, so an id met again later in the walk is not found twice. NewUnlockIds is
    // shared by all four kinds, which therefore need distinct ids.
    data.NewUnlockIds.push_back(id);
    // Later finds overwrite earlier ones: with a new scene and a new super fire both are recorded,
    // and the super fire's id is returned.
    lastFind = id;
  };
  for (const CollectionData& collection : *catalogue.collections) {
    for (const std::string& item : collection.ItemIds) {
      // An item is found while its level object is the current one, whatever the player's level.
      if (!Contains(data.NewUnlockIds, item) && currentPrefabName == LevelObjectName(item)) find(item);
    }
  }
  for (const SceneData& row : ShopScenes(catalogue)) {
    if (ReachedForSale(row, data.currentLevel) && !Contains(data.NewUnlockIds, row.Id)) find(row.Id);
  }
  for (const CannonData& row : *catalogue.cannons) {
    if (row.UnlockType != UnlockType::LevelAndDiamond) continue;
    if (Contains(data.UnlockedAvatarIds, row.Id)) {
      // Bought before its level came: never announced, and kept out of later walks.
      if (!Contains(data.NewUnlockIds, row.Id)) data.NewUnlockIds.push_back(row.Id);
    } else if (ReachedForSale(row, data.currentLevel) && !Contains(data.NewUnlockIds, row.Id)) {
      find(row.Id);
    }
  }
  for (const SuperFireData& row : *catalogue.superFires) {
    if (ReachedForSale(row, data.currentLevel) && !Contains(data.NewUnlockIds, row.Id)) find(row.Id);
  }
  return lastFind;
}

std::vector<std::string> TakeNewAvatarOffers(PlayerData& data, const UnlockCatalogue& catalogue) {
  std::vector<std::string> offers;
  for (const CannonData& row : *catalogue.cannons) {
    // Too few diamonds only postpones the offer: nothing is recorded, so the next call tries the
    // cannon again.
    if (!ReachedForSale(row, data.currentLevel) || data.Diamond < row.Price) continue;
    if (Contains(data.UnlockedAvatarIds, row.Id) || Contains(data.NewUnlockAvatarIds, row.Id)) continue;
    data.NewUnlockAvatarIds.push_back(row.Id);
    offers.push_back(row.Id);
  }
  return offers;
}

}  // namespace qx
