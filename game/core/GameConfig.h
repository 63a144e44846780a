#pragma once
// Run-wide configuration of the game: switches fixed at start, tuning numbers, catalogues, and counters
// and level-library pools that outlive a scene reload. Nothing here is read from a file or saved.
// Tests snapshot the members that can change through tests/support/ScopedGameConfig.h; keep it in step.

#include <array>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "game/core/CannonData.h"
#include "game/core/CollectionData.h"
#include "game/core/GuideStaticData.h"
#include "game/core/Language.h"
#include "game/core/LevelLibraryPool.h"
#include "game/core/LibraryWeights.h"
#include "game/core/SceneData.h"
#include "game/core/SuperFireData.h"

namespace qx {

struct GameConfig {
  // Build switches: set once at start, then only read.
  // Rewards and interstitials without adverts; loading treats every catalogue item as owned.
  static inline bool TestMode = false;
  // No ad-mediation calls; analytics dropped; a rewarded video is paid with diamonds instead.
  static inline bool NoAdsMode = false;
  static inline bool InterstitialEnabled = true;
  // The language of every bilingual text and catalogue text getter.
  static inline qx::Language Language = qx::Language::EN;

  // Tuning numbers and default ids.
  static constexpr int LevelRewardBase = 100;
  static constexpr int LevelRewardScoreDivisor = 5;
  static constexpr int SuperFireChargeMax = 4;  // sub-level wins that fill the super-fire control
  static constexpr int ContinueBallCount = 3;   // shells given back when a lost level is continued
  static constexpr std::array<int, 2> InterstitialLevelIntervals{2, 2};  // completed levels, used in turn
  static constexpr int BackToMainInterstitialInterval = 3;               // returns to the main menu
  static constexpr int InterstitialMinLevel = 5;  // pacing counts only from this current level on
  static inline const std::string DefaultCannonId = "Cannon_01";
  static inline const std::string DefaultSceneId = "Scenes_20";
  static inline const std::string DefaultSuperFireId = "SF_01";
  static constexpr int MaxContinueCount = -1;  // continues offered per sub-level; negative: unlimited
  // Indexed by ShotGrade: Strike, Spare, Good, Safe, Lucky.
  static constexpr std::array<int, 5> GradeScores{100, 50, 0, 10, 50};
  static inline const std::string TrialCannonId = "Cannon_22";
  static constexpr int TrialCannonSubLevels = 5;  // how long a lent cannon lasts
  static constexpr bool RatePanelEnabled = true;
  static constexpr int RateRewardDiamonds = 200;
  static constexpr std::array<int, 2> RateCheckLevels{2, 4};  // current level - 1 after a completed level
  static constexpr int TrialOfferMinWins = 3;                 // TrialOfferCounter must exceed this
  static constexpr float TrialOfferChance = 0.5f;             // offer when a draw in [0, 1] is at most this
  static inline const std::array<std::string, 5> SuperTrialCannonIds{"Cannon_16", "Cannon_17", "Cannon_18",
                                                                     "Cannon_20", "Cannon_21"};

  // Run counters and flags: start values at every program start, never stored here.
  static inline int InterstitialIntervalIndex = 0;  // cursor into InterstitialLevelIntervals
  static inline int LevelsSinceInterstitial = 0;
  static inline int BackToMainCount = 0;
  static inline int TrialOfferCounter = 0;  // completed levels since the last super-cannon trial offer
  static inline bool TrialEndTipShown = false;
  static inline bool RetryRequested = false;
  // Set and stored by the player-data loader.
  static inline bool IsNewUser = false;
  // Local date and time of the first start; year 1, January 1, midnight until the loader sets it.
  static constexpr std::chrono::local_seconds kZeroDateTime{
      std::chrono::local_days{std::chrono::year{1} / std::chrono::January / 1}};
  static inline std::chrono::local_seconds RegisterTime = kZeroDateTime;

  // Level libraries: the level manager picks from them, the player-data loader and saver move the used
  // lists in and out.
  static constexpr std::array<LevelLibraryRange, 2> SubLevelLibraryRanges{{{0, 160, 120}, {161, 233, 50}}};
  static inline const LibraryWeightTable LibraryWeightsByLevel{{40, {{0, 1.0f}}},
                                                               {41, {{0, 1.0f}, {1, 1.0f}}}};
  static constexpr LevelLibraryRange BossLevelRange{0, 41, 30};
  // One pool per SubLevelLibraryRanges entry.
  static inline std::vector<LevelLibraryPool> SubLevelLibraries =
      MakeLevelLibraryPools(SubLevelLibraryRanges);
  static inline LevelLibraryPool BossLevelLibrary{BossLevelRange};
  static inline std::map<int, int> BossLevelOverrides;  // level → fixed boss template index

  // Catalogues; row i of a list belongs to id i of its id list.
  static const std::vector<std::string> CannonIds;  // shop order
  static const std::vector<CannonData> Cannons;
  static const std::vector<std::string> SceneIds;  // scene-shop order; the last row of Scenes has no id here
  static const std::vector<SceneData> Scenes;
  static const std::vector<std::string> SuperFireIds;  // shop order
  static const std::vector<SuperFireData> SuperFires;
  static const std::vector<CollectionData> Collections;
  static const std::vector<GuideStaticData> GuideSteps;

  // Diamonds for a completed level, from the score the level has gathered.
  static int GetLevelReward(int bigLevelScore);
  static int GetInterstitialInterval();
  static void NextInterstitialInterval();

  // Rebuilds the sub-level pools from stored used lists, one per range; a missing list means none used.
  static void LoadSubLevelUsedLibrary(const std::vector<std::vector<int>>& stored);
  // The sub-level used lists to store, one per range.
  static std::vector<std::vector<int>> SubLevelUsedLibrary();
};

}  // namespace qx
