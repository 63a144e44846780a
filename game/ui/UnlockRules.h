#pragma once
// What is new for the player: the red dots of the menu buttons, the new-unlock tip after a level up and
// the cannons offered once they are affordable. Plain rules over the player's data and the catalogues;
// only LevelAndDiamond rows take part, and only scenes the scene shop lists (its id list), so a dot
// never stays lit for a row the player cannot open.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/CannonData.h"
#include "game/core/CollectionData.h"
#include "game/core/PlayerData.h"
#include "game/core/SceneData.h"
#include "game/core/SuperFireData.h"

namespace qx {

// The rows the rules walk; the game's catalogues unless a test gives its own.
struct UnlockCatalogue {
  const std::vector<CannonData>* cannons = nullptr;
  const std::vector<SceneData>* scenes = nullptr;
  const std::vector<std::string>* shopSceneIds = nullptr;  // scenes the scene shop shows
  const std::vector<SuperFireData>* superFires = nullptr;
  const std::vector<CollectionData>* collections = nullptr;

  static UnlockCatalogue Game();
};

struct RedDots {
  bool shop = false;
  bool scene = false;
  bool superFire = false;
  bool collection = false;
  // The back buttons' dots: any of the four.
  bool any() const { return shop || scene || superFire || collection; }
  bool operator==(const RedDots&) const = default;
};

// The name the level manager gives a level object built from the template `itemId`.
std::string LevelObjectName(std::string_view itemId);

// The collection items cleared at least once.
bool IsCollected(const PlayerData& data, std::string_view itemId);

RedDots ComputeRedDots(const PlayerData& data, const UnlockCatalogue& catalogue = UnlockCatalogue::Game());

// Walks collections, scenes, cannons and super fires, recording every find in NewUnlockIds (owned cannons
// are recorded without being a find). Returns the id of the last find, whose picture the tip shows;
// none when nothing is new.
std::optional<std::string> TakeNewUnlocks(PlayerData& data, std::string_view currentPrefabName,
                                          const UnlockCatalogue& catalogue = UnlockCatalogue::Game());

// The cannons newly affordable at this level, each offered once: recorded in NewUnlockAvatarIds.
std::vector<std::string> TakeNewAvatarOffers(PlayerData& data,
                                             const UnlockCatalogue& catalogue = UnlockCatalogue::Game());

}  // namespace qx
