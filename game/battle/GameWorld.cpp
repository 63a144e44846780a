/*
 * Carries a sub-level from loading to win or loss. LoadLevel clears the previous tree, tables and
 * shells, has ChooseLevelData pick the data, builds it and registers the blocks that count. From
 * then on Update compares the obstacle table and the cannon's shell count with the battle state
 * and reports through BattleHost. Nothing is checked until the cannon's start flag is set and
 * levelReady_ is true, so both the load and the start have to happen first.
 */
#include "game/battle/GameWorld.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/app/Engine.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/routine/Routine.h"
#include "game/battle/CannonController.h"
#include "game/battle/LevelBuilder.h"
#include "game/battle/NoOfBalls.h"
#include "game/battle/ObstacleWake.h"
#include "game/core/AmmoView.h"
#include "game/core/BattleHost.h"
#include "game/core/GameConfig.h"
#include "game/core/GameUtils.h"

namespace qx {

QX_REGISTER_COMPONENT(GameWorld) {
  type.Field("startRandomLevel", &GameWorld::startRandomLevel)
      .Field("BossLevelStartRandomLevel", &GameWorld::BossLevelStartRandomLevel)
      .Field("subLevelCount", &GameWorld::subLevelCount)
      .Field("levelPrefabNames", &GameWorld::levelPrefabNames)
      .Field("bossPrefabNames", &GameWorld::bossPrefabNames)
      .Field("obstacleMaterials", &GameWorld::obstacleMaterials)
      .Field("ObstacleTextures", &GameWorld::ObstacleTextures)
      .Field("glassMaterial", &GameWorld::glassMaterial);
}

namespace {

constexpr const char* kLevelDataMissing = "Level data is missing";
// Random level data that fails to build is drawn again this many times before the level gives up.
constexpr int kRandomDrawsPerLoad = 8;
// Wait before each refilled shell in ContinueGame, the first one included.
constexpr float kContinueBallInterval = 0.34f;
// Shades of the obstacle colour, out of 255.
constexpr float kShadeLow = 73.0f;
constexpr float kShadeHigh = 210.0f;

// Only a block that the physics moves and touches counts for the win.
bool IsCountedObstacle(const Rigidbody& body) {
  const Object& holder = body.object();
  return holder.CompareTag(GameUtils::ObstaclesTag) && holder.GetComponent<Collider>() != nullptr;
}

// Applies the same test as RegisterObstacles, so a tree accepted here puts at least one block in
// the table.
bool HasCountedObstacle(const Object& root) {
  for (Rigidbody* body : root.GetComponentsInChildren<Rigidbody>()) {
    if (IsCountedObstacle(*body)) return true;
  }
  return false;
}

}  // namespace

GameWorld::~GameWorld() {
  // Another GameWorld may have taken Instance in its own Awake by now; only the current holder may
  // clear it.
  if (Instance == this) Instance = nullptr;
}

void GameWorld::Awake() { Instance = this; }

void GameWorld::Start() {
  // The cannon is looked up once. Without a tagged player at this moment PlayerCtrl stays null,
  // which is why its callers test it.
  if (Object* player = object().scene().FindWithTag("Player"))
    playerCtrl_ = player->GetComponent<CannonController>();
}

CannonController* GameWorld::PlayerCtrl() const { return playerCtrl_.Get(); }

std::string GameWorld::CurrentPrefabName() const {
  Object* level = currentLevelObject.Get();
  return level && !level->name().empty() ? level->name() : "0";
}

int GameWorld::PickSubLevelPrefab(int library) {
  auto& libraries = GameConfig::SubLevelLibraries;
  // A weight table naming a library that has no range falls back to the first library.
  if (library < 0 || library >= static_cast<int>(libraries.size())) library = 0;
  return libraries[static_cast<size_t>(library)].Pick(
      [](int low, int high) { return Random::Range(low, high); });
}

int GameWorld::PickBossPrefab() {
  return GameConfig::BossLevelLibrary.Pick([](int low, int high) { return Random::Range(low, high); });
}

LevelSelectionRules GameWorld::SelectionRules() const {
  return {subLevelCount, startRandomLevel, BossLevelStartRandomLevel, GameConfig::BossLevelOverrides};
}

void GameWorld::Play(int level, int subLevel, int extraBalls) {
  // Here the cannon starts only after a successful load; NextLevel sets the flag before loading.
  if (auto loaded = LoadLevel(level, subLevel, extraBalls); !loaded)
    return OnLevelDataMissing(loaded.error());
  if (CannonController* cannon = PlayerCtrl()) cannon->start = true;
}

void GameWorld::NextLevel(int level, int subLevel, int extraBalls) {
  if (CannonController* cannon = PlayerCtrl()) {
    // Both assignments come before LoadLevel, which passes this sub-level's extraBalls to the
    // cannon; zeroing the bonus count afterwards could wipe them out. If the load fails, start
    // stays true, but levelReady_ is false and Update checks nothing.
    cannon->start = true;
    cannon->noOfExtraballs = 0;
  }
  if (auto loaded = LoadLevel(level, subLevel, extraBalls); !loaded) OnLevelDataMissing(loaded.error());
}

// The detailed error goes to the log and the engine, while the battle host gets only the fixed
// kLevelDataMissing text.
void GameWorld::OnLevelDataMissing(const std::string& error) {
  Log::Error(error);
  if (Engine* engine = Engine::Current()) engine->ReportDataError(error);
  if (BattleHost* host = BattleHost::Instance) host->BackToMainWithMessage(kLevelDataMissing);
}

Result<Object*> GameWorld::BuildLevelFromData(std::string_view name) {
  return qx::BuildLevelFromData(object().scene(), name);
}

Result<Object*> GameWorld::BuildObject(const LevelObject& node) {
  return qx::BuildObject(object().scene(), node);
}

Result<Object*> GameWorld::BuildChosen(const LevelDataChoice& choice) {
  auto name = LevelDataName(choice, levelPrefabNames, bossPrefabNames);
  if (!name) return MakeError(name.error());
  auto built = BuildLevelFromData(name.value());
  if (!built) return built;
  Object& root = *built.value();
  if (!root.activeSelf()) root.SetActive(true);
  if (!HasCountedObstacle(root)) {
    // A sub-level with nothing to knock down would be won at the first look, without a shot.
    DiscardLevelTree(root);
    return MakeError("Datas/" + name.value() + ": no obstacle with a rigid body and a collider");
  }
  // NoOfBalls is used without a null test here and in LoadLevel, so the root from the level
  // builder has to carry one. A count of zero or less is only warned about; the level still loads.
  if (root.GetComponent<NoOfBalls>()->noOfBalls <= 0) {
    const std::string file = "Datas/" + name.value();
    Log::Once(LogLevel::Warning, "level-no-shells:" + file,
              file + ": balls: the level gives no shells, so its sub-level is lost at once");
  }
  return built;
}

Status GameWorld::LoadLevel(int level, int subLevel, int extraBalls) {
  // Lowered first and raised only after RegisterObstacles: the tables are emptied below, and an
  // empty table reads as a win in CheckCleared.
  levelReady_ = false;
  if (Object* old = currentLevelObject.Get()) object().scene().Destroy(old);
  currentLevelObject.Reset();
  DestroyLeftoverBalls();
  currentObstacles.clear();
  currentObstaclePositions.clear();
  totalObstacles = 0;

  const LevelSelectionRules rules = SelectionRules();
  // The picks are passed as functions because a draw moves the pools of GameConfig; no pool is
  // touched unless ChooseLevelData calls for one.
  const LevelPicks picks{[](int forLevel) {
                           return PickSubLevelPrefab(
                               PickLibrary(GameConfig::LibraryWeightsByLevel, forLevel,
                                           [](float low, float high) { return Random::Range(low, high); }));
                         },
                         [] { return PickBossPrefab(); }};
  Result<Object*> built = MakeError("no level data was chosen");
  // Fixed data gets a single try, as a repeat would choose the same data. Random data gets up to
  // eight, with each failure logged, and the error of the last one is returned.
  for (int draw = 0; draw < kRandomDrawsPerLoad; ++draw) {
    const LevelDataChoice choice = ChooseLevelData(rules, level, subLevel, picks);
    built = BuildChosen(choice);
    if (built || !choice.random) break;
    Log::Error(built.error());
  }
  if (!built) {
    return MakeError("level " + std::to_string(level) + " sub-level " + std::to_string(subLevel) + ": " +
                     built.error());
  }

  Object& root = *built.value();
  currentLevelObject = &root;
  if (const int objects = GameUtils::ObjectsLayer(); objects >= 0) GameUtils::SetLayer(root, objects, true);
  if (CannonController* cannon = PlayerCtrl()) {
    cannon->MaxNoOfBalls = root.GetComponent<NoOfBalls>()->noOfBalls;
    // The level's own count goes in first and is what the HUD is given here. AddExtraBalls comes
    // last, as these assignments could overwrite an earlier bonus.
    cannon->noOfBalls = cannon->MaxNoOfBalls;
    if (AmmoView* hud = AmmoView::Instance) hud->UpdateAmmonCount(cannon->noOfBalls);
    cannon->AddExtraBalls(extraBalls);
  }
  RegisterObstacles(root);
  levelReady_ = true;
  return Ok();
}

void GameWorld::DestroyLeftoverBalls() {
  if (cacheAliveBalls.empty()) return;
  GameUtils::Log("Destroy last balls " + std::to_string(cacheAliveBalls.size()));
  // An entry can outlast its shell; its Ref then gives null and the entry simply goes with the
  // clear below.
  for (auto& [id, ball] : cacheAliveBalls) {
    if (Object* shell = ball.Get()) object().scene().Destroy(shell);
  }
  cacheAliveBalls.clear();
}

void GameWorld::RegisterObstacles(Object& root) {
  for (Rigidbody* body : root.GetComponentsInChildren<Rigidbody>()) {
    if (!IsCountedObstacle(*body)) continue;
    Object& obstacle = body->object();
    currentObstacles[obstacle.id()] = &obstacle;
    // This position is the first reference for the stuck test in WatchPlaying. Clearing both
    // velocities lets the block begin at rest.
    currentObstaclePositions[obstacle.id()] = obstacle.transform().position();
    body->SetVelocity(glm::vec3(0.0f));
    body->SetAngularVelocity(glm::vec3(0.0f));
    ++totalObstacles;
  }
}

void GameWorld::Update() {
  CannonController* cannon = PlayerCtrl();
  if (!cannon || !cannon->start) return;
  if (levelReady_ && BattleHost::Instance) {
    const GameState state = BattleHost::Instance->CurrentState();
    // While dying, only the win is still looked for, so blocks that drop after the last shell can
    // yet clear the sub-level. While playing, the win is tested before the shells, so a last shell
    // that removes the last block wins instead of leading to ToDying.
    if (state == GameState::Dying) {
      CheckCleared();
    } else if (state == GameState::Playing && !CheckCleared()) {
      WatchPlaying();
    }
  }
  ++frameCounter;
}

void GameWorld::DropVanishedObstacles() {
  // The predicate also erases the lost block's position, so none stays behind; that is a different
  // map from the one being walked. A block already due for destruction counts as gone.
  std::erase_if(currentObstacles, [this](const auto& entry) {
    const Object* obstacle = entry.second.Get();
    const bool gone = !obstacle || obstacle->IsDestroying();
    if (gone) currentObstaclePositions.erase(entry.first);
    return gone;
  });
}

bool GameWorld::CheckCleared() {
  // Blocks destroyed by any other way than TakeOutOfPlay must not hold the sub-level open.
  DropVanishedObstacles();
  currentObstaclesNo = static_cast<int>(currentObstacles.size());
  if (currentObstaclesNo != 0) return false;
  CannonController* cannon = PlayerCtrl();
  // Without a host or a cannon nothing is reported, yet the result is still true.
  if (BattleHost::Instance && cannon) BattleHost::Instance->ToWin(cannon->noOfBalls, cannon->MaxNoOfBalls);
  return true;
}

void GameWorld::WatchPlaying() {
  CannonController* cannon = PlayerCtrl();
  if (cannon && cannon->noOfBalls <= 0 && BattleHost::Instance) BattleHost::Instance->ToDying();
  // The shell count above is looked at on each call, the blocks only when frameCounter is a
  // multiple of the interval.
  if (frameCounter % kWakeCheckInterval != 0) return;
  for (auto& [id, entry] : currentObstacles) {
    Object* obstacle = entry.Get();
    if (!obstacle) continue;
    const glm::vec3 position = obstacle->transform().position();
    auto recorded = currentObstaclePositions.find(id);
    Rigidbody* body = obstacle->GetComponent<Rigidbody>();
    if (recorded != currentObstaclePositions.end() && body &&
        IsStuck(recorded->second, position, body->velocity())) {
      // Switching to kinematic and back makes the physics take the body up afresh. The recorded
      // position is kept, so a block that still has not moved is tested against the same spot next
      // time.
      body->SetIsKinematic(true);
      body->SetIsKinematic(false);
      GameUtils::Log("fix the obstacle is sticked => " + obstacle->name());
    } else {
      currentObstaclePositions[id] = position;
    }
  }
}

// Vanished blocks are not dropped here, so this can stay true for them until the next
// CheckCleared.
bool GameWorld::HaveObjects() { return Instance && !Instance->currentObstacles.empty(); }

bool GameWorld::HaveMoveingObjects() const {
  for (const auto& [id, entry] : currentObstacles) {
    Object* obstacle = entry.Get();
    if (!obstacle || !obstacle->CompareTag(GameUtils::ObstaclesTag)) continue;
    Rigidbody* body = obstacle->GetComponent<Rigidbody>();
    if (body && IsMoving(body->velocity(), body->angularVelocity())) return true;
  }
  return false;
}

Routine GameWorld::ContinueGame() {
  // The object may be destroyed during a wait, so the coroutine holds a Ref and tests it after
  // each one before touching a member.
  Ref<GameWorld> self = this;
  if (CannonController* cannon = PlayerCtrl()) {
    if (Animation* counter = cannon->BallTextAnimation.Get()) counter->Play();
  }
  for (int shells = 1; shells <= GameConfig::ContinueBallCount; ++shells) {
    co_await Wait(kContinueBallInterval);
    if (!self) co_return;
    if (CannonController* cannon = self->PlayerCtrl()) {
      // Assigned, not added: with a ContinueBallCount of 3 the cannon holds 1, then 2, then 3
      // shells, whatever it had before. The start flag follows only after the last of them.
      cannon->noOfBalls = shells;
      // The icons follow each refilled shell, as they follow each shot.
      if (AmmoView* hud = AmmoView::Instance) hud->UpdateAmmonCount(shells);
    }
  }
  if (CannonController* cannon = self->PlayerCtrl()) cannon->start = true;
}

void GameWorld::BGColorChange() {
  if (!obstacleMaterials) return;
  if (!ObstacleTextures.empty()) {
    const int pick = Random::Range(0, static_cast<int>(ObstacleTextures.size()));
    obstacleMaterials->SetTexture("_Diffuse", ObstacleTextures[static_cast<size_t>(pick)]);
  }
  // Each channel is drawn on its own between 73/255 and 210/255, about 0.29 to 0.82, which keeps
  // the colour away from both black and white.
  const float red = Random::Range(kShadeLow, kShadeHigh) / 255.0f;
  const float green = Random::Range(kShadeLow, kShadeHigh) / 255.0f;
  const float blue = Random::Range(kShadeLow, kShadeHigh) / 255.0f;
  obstacleMaterials->SetColor("_Color", Color(red, green, blue, 1.0f));
}

}  // namespace qx
