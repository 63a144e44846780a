/*
 * Writes a complete set of battle assets into a temporary folder and loads a scene from it, so
 * tests control the level data exactly. SetUp writes the block templates, the level and boss data
 * and the scene file, then points the resources at the folder; it does not load the scene. A test
 * or derived fixture may rewrite data with WriteData, WriteLevel or WriteScene and then calls
 * LoadBattle. The accessors for the world, the UI and the cannon dereference live instances, so
 * they may be used only after that call.
 */
#pragma once
// A small battle scene of our own: the level manager, the main UI controller, a cannon and the glass
// pool, with level data "L0".."L15" and boss data "B0".."B3" that each hold one box on a plate.

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "game/battle/CannonController.h"
#include "game/battle/GameWorld.h"
#include "game/ui/GameUI.h"
#include "tests/game/battle/BattleFixture.h"

namespace qx::test {

class BattleSceneFixture : public BattleFixture {
 protected:
  static constexpr int kLevelData = 16;
  static constexpr int kBossData = 4;

  void SetUp() override {
    BattleFixture::SetUp();
    assets_.Write("Obstacles/Box.json", R"({"name": "Box", "tag": "Obstacles", "layer": "Objects",
      "components": [{"type": "BoxCollider"}, {"type": "Rigidbody", "mass": 1}]})");
    assets_.Write("Base/Plate.json",
                  R"({"name": "Plate", "layer": "Objects", "components": [{"type": "BoxCollider"}]})");
    for (int i = 0; i < kLevelData; ++i) WriteLevel("L" + std::to_string(i), 5, 1);
    for (int i = 0; i < kBossData; ++i) WriteLevel("B" + std::to_string(i), 6, 2);
    WriteScene(3, 3);
    // Comes after the base SetUp, which sets the resource root to the default assets and would
    // otherwise undo this choice.
    UseAssets(assets_);
  }

  // Level data with `boxes` boxes standing apart on a plate at z = 14.
  void WriteLevel(const std::string& name, int balls, int boxes) {
    std::string children = R"({"target": "Stage", "tag": "Untagged", "mesh": "Plate",
      "position": {"y": -0.25, "z": 14}, "scale": {"x": 12, "y": 0.5, "z": 4}})";
    for (int i = 0; i < boxes; ++i) {
      // Boxes stand two units apart starting at x = -2, so three of them are at -2, 0 and 2, with
      // a gap of one unit between neighbours.
      children += R"(, {"target": "Box", "tag": "Obstacles", "position": {"x": )" +
                  std::to_string(i * 2 - 2) + R"(, "y": 0.5, "z": 14}, "scale": {"x": 1, "y": 1, "z": 1}})";
    }
    WriteData(name, R"({"target": ")" + name + R"(", "tag": "Untagged", "balls": )" + std::to_string(balls) +
                        R"(, "scale": {"x": 1, "y": 1, "z": 1}, "children": [)" + children + "]}");
  }

  void WriteData(const std::string& name, const std::string& json) {
    assets_.Write("Datas/" + name + ".json", json);
    // A test may replace data that was already loaded under the same name; without clearing the
    // cache the earlier content could be served again.
    Resources::ClearCache();
  }

  // Names list the level data by index; an entry may name data that does not exist.
  void WriteScene(int startRandomLevel, int bossStartRandomLevel, std::vector<std::string> levelNames = {},
                  std::vector<std::string> bossNames = {}) {
    // An empty list stands for the full default set, so a scene with no level names at all cannot
    // be asked for through this method.
    if (levelNames.empty()) {
      for (int i = 0; i < kLevelData; ++i) levelNames.push_back("L" + std::to_string(i));
    }
    if (bossNames.empty()) {
      for (int i = 0; i < kBossData; ++i) bossNames.push_back("B" + std::to_string(i));
    }
    nlohmann::json battle = {
        {"objects",
         {{{"name", "GameWorld"},
           {"components",
            {{{"type", "GameWorld"},
              {"subLevelCount", 4},
              {"startRandomLevel", startRandomLevel},
              {"BossLevelStartRandomLevel", bossStartRandomLevel},
              {"levelPrefabNames", levelNames},
              {"bossPrefabNames", bossNames}}}}},
          {{"name", "GameUI"}, {"tag", "ButtonCanvas"}, {"components", {{{"type", "GameUI"}}}}},
          {{"name", "Cannon"}, {"tag", "Player"}, {"components", {{{"type", "CannonController"}}}}},
          {{"name", "GlassChunks"},
           {"components", {{{"type", "ObjectPool"}, {"poolName", "GlassChunks"}}}}}}}};
    assets_.Write("Battle.scene.json", battle.dump());
    Resources::ClearCache();
  }

  void LoadBattle() {
    ASSERT_TRUE(engine().LoadScene("Battle"));
    // The instances checked below are set up by the components themselves, so the scene must run a
    // frame before a test relies on them.
    StepFrames(1);  // everything started
    ASSERT_NE(GameWorld::Instance, nullptr);
    ASSERT_NE(GameUI::Instance, nullptr);
    ASSERT_NE(world().PlayerCtrl(), nullptr);
  }

  GameWorld& world() { return *GameWorld::Instance; }
  GameUI& ui() { return *GameUI::Instance; }
  CannonController& cannon() { return *world().PlayerCtrl(); }

  TempFolder assets_;
};

}  // namespace qx::test
