#pragma once
// The level manager of the battle scene: chooses the level data of each sub-level, builds it, hands the
// shell count to the cannon and keeps the tables of live obstacles and live shells. Once the cannon has
// been started it tells GameUI when the obstacle table is empty (won) or the shells have run out, and
// every 15th frame wakes obstacles that report a speed but have not moved.
//
// The tables are keyed by Object::id(). Blocks leave currentObstacles through TakeOutOfPlay
// (game/battle/BlockRemoval.h); shells enter and leave cacheAliveBalls directly.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Result.h"
#include "game/battle/LevelSelection.h"

namespace qx {

class CannonController;
class Material;
class Routine;
class Texture;
struct LevelObject;

class GameWorld : public Component {
 public:
  // The live level manager; cleared when it is destroyed.
  static inline GameWorld* Instance = nullptr;

  // Scene settings.
  int startRandomLevel = 0;                   // levels up to this one play fixed level data
  int BossLevelStartRandomLevel = 0;          // boss levels up to this one play fixed boss data
  int subLevelCount = 4;                      // the sub-level with this index is the boss sub-level
  std::vector<std::string> levelPrefabNames;  // "Datas/" resources by level-data index
  std::vector<std::string> bossPrefabNames;
  std::shared_ptr<Material> obstacleMaterials;  // shared by the obstacles; recoloured by BGColorChange
  std::vector<std::shared_ptr<Texture>> ObstacleTextures;
  std::shared_ptr<Material> glassMaterial;

  int totalObstacles = 0;      // registered at the last load
  int currentObstaclesNo = 0;  // size of the obstacle table at the last check

  Ref<Object> currentLevelObject;
  std::map<int, Ref<Object>> currentObstacles;
  std::map<int, glm::vec3> currentObstaclePositions;  // world positions at the last look
  std::map<int, Ref<Object>> cacheAliveBalls;
  int frameCounter = 0;  // frames watched since the cannon was first started

  ~GameWorld() override;
  void Awake() override;
  void Start() override;
  void Update() override;

  // The cannon on the object tagged "Player"; null when there is none.
  CannonController* PlayerCtrl() const;
  // The name of the current level object; "0" when there is none or it has no name.
  std::string CurrentPrefabName() const;

  // Builds the sub-level, then starts the cannon. level counts from 1, subLevel from 0.
  void Play(int level, int subLevel, int extraBalls);
  // Starts the cannon without bonus shells, then builds the sub-level.
  void NextLevel(int level, int subLevel, int extraBalls);
  void Retry() {}
  // Gives back ContinueBallCount shells one at a time, then restarts the cannon; the caller runs it.
  Routine ContinueGame();

  static bool HaveObjects();
  // An obstacle of the table still moves or turns.
  bool HaveMoveingObjects() const;
  // A random obstacle texture and colour on the shared obstacle material.
  void BGColorChange();

  // Destroys the old sub-level and its leftover shells, builds the chosen level data and registers its
  // obstacles. A level that cannot be built leaves no tree and no sub-level to win; the error names it.
  Status LoadLevel(int level, int subLevel, int extraBalls);
  Result<Object*> BuildLevelFromData(std::string_view name);
  Result<Object*> BuildObject(const LevelObject& node);

  // True when the table is empty; then GameUI has been told of the win.
  bool CheckCleared();
  void WatchPlaying();

  // Level-data indexes of the random libraries; they move the pools of GameConfig.
  static int PickSubLevelPrefab(int library);
  static int PickBossPrefab();

 private:
  Result<Object*> BuildChosen(const LevelDataChoice& choice);
  void RegisterObstacles(Object& root);
  void DestroyLeftoverBalls();
  void DropVanishedObstacles();
  void OnLevelDataMissing(const std::string& error);
  LevelSelectionRules SelectionRules() const;

  Ref<CannonController> playerCtrl_;
  // A sub-level was built and stands; without one nothing is checked, so a failed build is never won.
  bool levelReady_ = false;
};

}  // namespace qx
