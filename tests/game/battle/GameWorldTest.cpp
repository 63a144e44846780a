/*
 * Drives the battle world through scenes built from test data: choosing level data, registering
 * obstacles, judging win or loss, handing shells back and coping with data that cannot be built. A
 * test writes its data and pools first, then calls LoadBattle, then starts a level through the
 * world or the UI and steps frames so the world can watch it. World, cannon and UI share the state
 * of a round, so tests set shell counts or the live shell cache directly to reach a situation.
 */
#include "game/battle/GameWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/Tags.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routine/Routine.h"
#include "game/battle/BlockRemoval.h"
#include "game/core/EventMessenger.h"
#include "game/core/GameConst.h"
#include "game/core/MessageBoxData.h"
#include "tests/game/battle/BattleScene.h"

namespace qx::test {
namespace {

class GameWorldTest : public BattleSceneFixture {
 protected:
  // Copies the obstacles out before anything is done to them, because taking one out of play may
  // change the map being walked. References to destroyed obstacles are skipped.
  std::vector<Object*> Obstacles() {
    std::vector<Object*> found;
    for (auto& [id, obstacle] : world().currentObstacles) {
      if (obstacle) found.push_back(obstacle.Get());
    }
    return found;
  }

  void TakeAllOutOfPlay() {
    for (Object* obstacle : Obstacles()) TakeOutOfPlay(*obstacle);
  }
};

TEST_F(GameWorldTest, NothingIsWatchedBeforeTheFirstLoad) {
  LoadBattle();
  EXPECT_EQ(world().CurrentPrefabName(), "0");
  StepFrames(20);
  EXPECT_EQ(world().frameCounter, 0) << "the cannon has not been started";
  EXPECT_EQ(ui().state, GameState::Ready);
}

struct FixedPick {
  const char* name;
  int level;
  int subLevel;
  const char* data;
};

class GameWorldSelection : public GameWorldTest, public testing::WithParamInterface<FixedPick> {};

TEST_P(GameWorldSelection, PlaysTheChosenLevelData) {
  // Both limits at 3 keep levels 1 to 3 on fixed data. The expected names follow four sub-levels
  // to a level and then its boss: level 3, sub-level 2 is (3 - 1) * 4 + 2 = 10, and the boss of
  // level 2, at sub-level 4, is B1.
  WriteScene(/*startRandomLevel=*/3, /*bossStartRandomLevel=*/3);
  LoadBattle();
  world().Play(GetParam().level, GetParam().subLevel, 0);
  EXPECT_EQ(world().CurrentPrefabName(), GetParam().data);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameWorldSelection,
    testing::Values(FixedPick{"FirstSubLevel", 1, 0, "L0"}, FixedPick{"Level3SubLevel2", 3, 2, "L10"},
                    FixedPick{"BossOfLevel2", 2, 4, "B1"}, FixedPick{"LastFixedBoss", 3, 4, "B2"}),
    [](const testing::TestParamInfo<FixedPick>& param) { return std::string(param.param.name); });

TEST_F(GameWorldTest, RandomLevelsDrawFromTheLibrariesWithoutRecentRepeats) {
  // Indices 0 to 15 with a window of 10, so ten draws in a row must differ.
  GameConfig::SubLevelLibraries = {LevelLibraryPool({0, 15, 10})};
  GameConfig::BossLevelOverrides = {{7, 3}};
  LoadBattle();
  std::vector<std::string> played;
  for (int i = 0; i < 10; ++i) {
    world().Play(10, 1, 0);
    played.push_back(world().CurrentPrefabName());
  }
  EXPECT_EQ(std::set<std::string>(played.begin(), played.end()).size(), 10u)
      << "a window of 10 never repeats";
  world().Play(7, 4, 0);
  EXPECT_EQ(world().CurrentPrefabName(), "B3") << "an override beats the random boss";
}

TEST_F(GameWorldTest, PickWindowReturnsTheOldestPickAfterTheWindow) {
  // The pools are shared static state, so they are rebuilt to make the first pick here the oldest
  // one.
  GameConfig::SubLevelLibraries = MakeLevelLibraryPools(GameConfig::SubLevelLibraryRanges);
  std::vector<int> picks;
  for (int i = 0; i < 120; ++i) picks.push_back(GameWorld::PickSubLevelPrefab(0));
  EXPECT_EQ(std::set<int>(picks.begin(), picks.end()).size(), 120u);
  const auto& free = GameConfig::SubLevelLibraries[0].Free();
  EXPECT_NE(std::find(free.begin(), free.end(), picks[0]), free.end()) << "the 120th pick frees the first";
  EXPECT_EQ(std::find(free.begin(), free.end(), picks[1]), free.end());
  EXPECT_EQ(GameWorld::PickSubLevelPrefab(99), GameConfig::SubLevelLibraries[0].Used().back())
      << "a library without a range falls back to library 0";
}

// Of five children two count: the stage and the loose plate lack the tag, and the ghost has a body
// but no collider.
TEST_F(GameWorldTest, LoadRegistersOnlyObstaclesWithABodyAndACollider) {
  assets_.Write("Obstacles/Ghost.json",
                R"({"name": "Ghost", "tag": "Obstacles", "components": [{"type": "Rigidbody"}]})");
  WriteData(
      "L0",
      R"({"target": "Mixed", "tag": "Untagged", "balls": 3, "layer": 2, "scale": {"x": 1, "y": 1, "z": 1},
    "children": [
      {"target": "Stage", "tag": "Untagged", "mesh": "Plate", "position": {"y": -0.25, "z": 14},
       "scale": {"x": 12, "y": 0.5, "z": 4}},
      {"target": "Box", "tag": "Obstacles", "layer": 3, "position": {"x": -2, "y": 0.5, "z": 14}, "scale": {"x": 1, "y": 1, "z": 1}},
      {"target": "Box", "tag": "Obstacles", "position": {"x": 2, "y": 0.5, "z": 14}, "scale": {"x": 1, "y": 1, "z": 1}},
      {"target": "Ghost", "tag": "Obstacles", "position": {"y": 3, "z": 14}, "scale": {"x": 1, "y": 1, "z": 1}},
      {"target": "Loose", "tag": "Untagged", "mesh": "Plate", "position": {"y": 3, "z": 10}, "scale": {"x": 1, "y": 1, "z": 1},
       "rigidbody": {"gravity": true, "mass": 1}}]})");
  LoadBattle();
  cannon().noOfExtraballs = 0;
  world().Play(1, 0, 2);
  EXPECT_EQ(world().totalObstacles, 2);
  EXPECT_EQ(world().currentObstacles.size(), 2u);
  EXPECT_EQ(world().currentObstaclePositions.size(), 2u);
  EXPECT_EQ(cannon().MaxNoOfBalls, 3);
  EXPECT_EQ(cannon().noOfBalls, 3);
  EXPECT_EQ(cannon().noOfExtraballs, 2);
  EXPECT_TRUE(cannon().start);
  const int objects = LayerMask::NameToLayer("Objects");
  for (Object* obstacle : Obstacles())
    EXPECT_EQ(obstacle->layer(), objects) << "the level data's layers give way";
  EXPECT_EQ(world().currentLevelObject->layer(), objects);
}

// The shell is a bare object entered by hand as a leftover. The cache empties during the call,
// whereas the objects go when the scene steps, so the references are checked one frame later.
TEST_F(GameWorldTest, NextLoadDestroysTheOldLevelAndLeftoverShells) {
  LoadBattle();
  world().Play(1, 0, 0);
  Ref<Object> oldLevel = world().currentLevelObject;
  Object& shell = scene().CreateObject("Shell");
  world().cacheAliveBalls[shell.id()] = &shell;
  Ref<Object> shellRef = &shell;

  world().NextLevel(1, 1, 0);
  EXPECT_TRUE(world().cacheAliveBalls.empty());
  EXPECT_EQ(cannon().noOfExtraballs, 0);
  StepFrames(1);
  EXPECT_FALSE(oldLevel);
  EXPECT_FALSE(shellRef);
  EXPECT_EQ(world().CurrentPrefabName(), "L1");
  EXPECT_NE(std::find(gameLogs().begin(), gameLogs().end(), "Destroy last balls 1"), gameLogs().end());
}

TEST_F(GameWorldTest, EmptyTableWinsTheSubLevelOnce) {
  LoadBattle();
  ui().Play();
  ASSERT_EQ(ui().state, GameState::Playing);
  cannon().noOfBalls = 4;  // one shell spent of 5
  TakeAllOutOfPlay();
  StepFrames(1);
  EXPECT_EQ(ui().state, GameState::Win);
  EXPECT_EQ(ui().grade, ShotGrade::Strike);
  EXPECT_EQ(ui().score, 1 + 100) << "the block's point and the grade";
  EXPECT_EQ(ui().PrefabBreakTimesDic["L0"], 1);
  StepFrames(5);
  EXPECT_EQ(ui().PrefabBreakTimesDic["L0"], 1) << "graded once";
}

TEST_F(GameWorldTest, ObstaclesDestroyedWithoutTakeOutStillClearTheSubLevel) {
  LoadBattle();
  ui().Play();
  // Goes round TakeOutOfPlay, so the win has to come from references that went empty once the
  // destruction was carried out.
  for (Object* obstacle : Obstacles()) scene().Destroy(obstacle);
  StepFrames(2);
  EXPECT_EQ(ui().state, GameState::Win);
  EXPECT_TRUE(world().currentObstacles.empty());
}

TEST_F(GameWorldTest, LastObstacleFallingWhileDyingWins) {
  LoadBattle();
  ui().Play();
  // No shells left but one still in the air means dying, not lost; clearing the table from there
  // still wins, with the lucky grade.
  cannon().noOfBalls = 0;
  Object& shell = scene().CreateObject("Shell");  // still flying: no immediate loss
  world().cacheAliveBalls[shell.id()] = &shell;
  StepFrames(1);
  ASSERT_EQ(ui().state, GameState::Dying);
  TakeAllOutOfPlay();
  StepFrames(1);
  EXPECT_EQ(ui().state, GameState::Win);
  EXPECT_EQ(ui().grade, ShotGrade::Lucky);
}

TEST_F(GameWorldTest, NoShellsAtAllLosesAtTheFirstWatchedFrame) {
  WriteLevel("L0", 0, 1);
  LoadBattle();
  ui().Play();
  StepFrames(1);
  EXPECT_TRUE(ui().state == GameState::Dying || ui().state == GameState::Lost) << ToString(ui().state);
}

TEST_F(GameWorldTest, StuckObstacleIsWokenAtTheNextLook) {
  LoadBattle();
  world().Play(1, 0, 0);
  StepFrames(3);
  Object* box = Obstacles().front();
  auto* body = box->GetComponent<Rigidbody>();
  // A recorded position equal to the present one, together with a speed of about 0.447, is the
  // picture of a stuck block: it reports motion but has not moved since the last look.
  world().currentObstaclePositions[box->id()] = box->transform().position();
  body->SetVelocity(glm::vec3(0.0f, 0.0f, std::sqrt(0.2f)));
  world().frameCounter = 15;
  // Called directly with a chosen counter, so no physics step alters the velocity between setting
  // and checking it. Frame 15 looks, frame 16 does not.
  world().WatchPlaying();
  EXPECT_EQ(body->velocity(), glm::vec3(0.0f)) << "kinematic and back drops the reported speed";
  EXPECT_FALSE(body->isKinematic());
  ASSERT_FALSE(gameLogs().empty());
  EXPECT_EQ(gameLogs().back(), "fix the obstacle is sticked => Box(Clone)");

  body->SetVelocity(glm::vec3(0.0f, 0.0f, 1.0f));
  world().frameCounter = 16;
  world().WatchPlaying();
  EXPECT_NE(body->velocity(), glm::vec3(0.0f)) << "only every 15th frame looks";
}

TEST_F(GameWorldTest, HaveMoveingObjectsSeesAnyMotion) {
  LoadBattle();
  world().Play(1, 0, 0);
  StepFrames(150);
  EXPECT_FALSE(world().HaveMoveingObjects()) << "a box at rest sleeps with zero velocity";
  // Spin alone, with no linear speed, must count as motion.
  Obstacles().front()->GetComponent<Rigidbody>()->SetAngularVelocity(glm::vec3(0.0f, 0.5f, 0.0f));
  EXPECT_TRUE(world().HaveMoveingObjects());
  EXPECT_TRUE(GameWorld::HaveObjects());
}

// The shells come about a third of a second apart: none after 16 frames of 0.02 s, one after 18
// (0.36 s), three after 52 (1.04 s). The cannon starts again, and its maximum stays 5 although 3
// are given back.
TEST_F(GameWorldTest, ContinueGivesShellsBackOneAtATime) {
  LoadBattle();
  world().Play(1, 0, 0);
  cannon().noOfBalls = 0;
  cannon().start = false;
  ui().StartRoutine(world().ContinueGame());
  StepFrames(16);  // 0.32 s
  EXPECT_EQ(cannon().noOfBalls, 0);
  StepFrames(2);
  EXPECT_EQ(cannon().noOfBalls, 1);
  StepFrames(34);
  EXPECT_EQ(cannon().noOfBalls, 3);
  EXPECT_TRUE(cannon().start);
  EXPECT_EQ(cannon().MaxNoOfBalls, 5);
}

// A level that cannot be built is never played, never won and never graded.
class GameWorldMissingData : public GameWorldTest {
 protected:
  void SetUp() override {
    GameWorldTest::SetUp();
    // The delegate holds a pointer to this fixture, so TearDown must remove an equal one before
    // the fixture is gone, or the messenger would keep a dangling listener.
    EventMessenger::AddListener(GameConst::EventShowMessageBox,
                                Delegate<void(bool, MessageBoxData)>(this, &GameWorldMissingData::OnMessage));
  }
  void TearDown() override {
    EventMessenger::RemoveListener(
        GameConst::EventShowMessageBox,
        Delegate<void(bool, MessageBoxData)>(this, &GameWorldMissingData::OnMessage));
    GameWorldTest::TearDown();
  }
  void OnMessage(bool shown, MessageBoxData data) {
    if (shown) messages_.push_back(data.Message);
  }
  std::vector<std::string> messages_;
};

TEST_F(GameWorldMissingData, FixedLevelReturnsToTheMenuWithAMessage) {
  WriteScene(3, 3, {"Nowhere"});
  LoadBattle();
  // Goes empty when its scene is replaced, which is how the reload is noticed; ui() afterwards
  // gives the new scene's object.
  Ref<GameUI> first = &ui();
  ui().Play();
  EXPECT_EQ(world().currentLevelObject.Get(), nullptr);
  StepFrames(3);
  ASSERT_FALSE(first) << "the scene was loaded again";
  EXPECT_EQ(ui().state, GameState::Ready);
  EXPECT_EQ(ui().score, 0);
  EXPECT_TRUE(ui().PrefabBreakTimesDic.empty());
  EXPECT_EQ(messages_, std::vector<std::string>{"Level data is missing"});
}

// The first child can be built and the second cannot, so a failure halfway must remove the box and
// the root already made. No frame is stepped before the search, so they must leave at once.
TEST_F(GameWorldMissingData, BrokenPartOfALevelLeavesNothingToWin) {
  WriteData("L0", R"({"target": "Half", "tag": "Untagged", "scale": {"x": 1, "y": 1, "z": 1}, "children": [
    {"target": "Box", "tag": "Obstacles", "scale": {"x": 1, "y": 1, "z": 1}},
    {"target": "Missing", "tag": "Obstacles"}]})");
  LoadBattle();
  world().Play(1, 0, 0);
  EXPECT_EQ(scene().Find("Half"), nullptr) << "the part built is gone at once";
  EXPECT_TRUE(world().currentObstacles.empty());
  EXPECT_FALSE(cannon().start);
  StepFrames(3);
  EXPECT_EQ(messages_, std::vector<std::string>{"Level data is missing"});
}

// The data itself can be built, but a table with no obstacles would look like one already cleared,
// so such a level is treated as missing.
TEST_F(GameWorldMissingData, LevelWithoutObstaclesCountsAsMissing) {
  WriteData("L0", R"({"target": "Bare", "tag": "Untagged", "balls": 3, "scale": {"x": 1, "y": 1, "z": 1}})");
  LoadBattle();
  ui().Play();
  StepFrames(3);
  EXPECT_EQ(ui().state, GameState::Ready);
  EXPECT_EQ(messages_, std::vector<std::string>{"Level data is missing"});
}

TEST_F(GameWorldMissingData, RandomLevelDrawsAgain) {
  // Limits of 0 make level 1 random. The pool holds indices 0 and 1: a draw of 0 finds no data and
  // is held back by the window of 2, leaving 1. A first draw of 1 gives L1 directly, and L2 is
  // outside the range.
  WriteScene(0, 0, {"Nowhere", "L1", "L2"});
  GameConfig::SubLevelLibraries = {LevelLibraryPool({0, 1, 2})};
  LoadBattle();
  ui().Play();
  EXPECT_EQ(world().CurrentPrefabName(), "L1") << "after a miss the window leaves only the good index";
  StepFrames(2);
  EXPECT_EQ(ui().state, GameState::Playing);
  EXPECT_TRUE(messages_.empty());
}

}  // namespace
}  // namespace qx::test
