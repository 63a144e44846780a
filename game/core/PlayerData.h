#pragma once
// The player's progress as the game keeps it between runs: the values a new player starts with are the
// defaults below. GameUI holds one (it derives from this record, so callers read GameUI::Instance->Diamond);
// the rules of the screens and shops take it by reference. Loading and saving live elsewhere; nothing here
// touches storage.

#include <map>
#include <string>
#include <vector>

#include "game/core/GameConfig.h"
#include "game/core/GuideInfo.h"

namespace qx {

struct PlayerData {
  int currentLevel = 1;  // from 1; +1 at each level up
  int Diamond = 0;       // may only be spent after comparing with the price; no lower bound is enforced
  int BestScore = 0;
  std::string CurrentAvatarId = GameConfig::DefaultCannonId;
  bool IsRandomScene = true;
  std::string CurrentSceneName = GameConfig::DefaultSceneId;
  std::string CurrentSuperFireId = GameConfig::DefaultSuperFireId;
  bool EnableVoice = true;
  bool EnableShake = true;
  bool TrialCannonShown = false;                   // the free first cannon trial was taken
  std::map<std::string, int> PrefabBreakTimesDic;  // level object name -> clears
  std::map<std::string, std::vector<int>>
      CollectionRewardedIndexsDic;  // collection id -> granted reward rows
  std::vector<std::string> RedDotCollectionIds;
  bool IsNewRateShown = false;
  int NewRatePanelShowTimes = 0;
  bool IsGDPRAgreed = false;

  // Owned items; never empty after a load.
  std::vector<std::string> UnlockedAvatarIds{GameConfig::DefaultCannonId};
  std::vector<std::string> UnlockedSceneIds{GameConfig::DefaultSceneId};
  std::vector<std::string> UnlockedSuperFireIds{GameConfig::DefaultSuperFireId};
  // Items whose red dot the player has seen; never empty after a load.
  std::vector<std::string> RedDotAvatarIds{GameConfig::DefaultCannonId};
  std::vector<std::string> RedDotSceneIds{GameConfig::DefaultSceneId};
  std::vector<std::string> RedDotSuperFireIds{GameConfig::DefaultSuperFireId};
  // Items already announced by the new-unlock tip, and cannons already offered by the new-cannon offer.
  std::vector<std::string> NewUnlockIds{GameConfig::DefaultCannonId, GameConfig::DefaultSceneId,
                                        GameConfig::DefaultSuperFireId};
  std::vector<std::string> NewUnlockAvatarIds{GameConfig::DefaultCannonId};

  GuideInfoMap GuideInfoDic;  // tutorial state per guide id

  bool operator==(const PlayerData&) const = default;
};

}  // namespace qx
