// Hostile and broken level data played through the level manager: each is refused with one line that
// names the file and the field, nothing of it stays, and a refused level is never won.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/app/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "game/battle/LevelObject.h"
#include "game/core/EventMessenger.h"
#include "game/core/GameConst.h"
#include "game/core/MessageBoxData.h"
#include "tests/game/battle/BattleScene.h"
#include "tests/support/HostileTemplates.h"

namespace qx::test {
namespace {

// Fixture that keeps the text of each logged message above or below Info level, so a test can
// count what was said about a file as well as look at the game's state.
class LevelDataFaults : public BattleSceneFixture {
 protected:
  void SetUp() override {
    BattleSceneFixture::SetUp();
    // The sink is added after the base set-up, so lines_ starts with what the test itself causes.
    sink_ = Log::AddSink([this](LogLevel level, std::string_view message) {
      if (level != LogLevel::Info) lines_.emplace_back(message);
    });
  }
  void TearDown() override {
    // The sink's lambda holds `this`, so it has to be removed while the fixture is still alive; a
    // message logged later would be written into a destroyed vector.
    Log::RemoveSink(sink_);
    BattleSceneFixture::TearDown();
  }

  // Level data "L0" with one box whose node carries `boxFields` (JSON members, comma first).
  void WriteBoxLevel(const std::string& rootFields, const std::string& boxFields) {
    // Both strings are pasted in raw after existing members, so each must be empty or begin with a
    // comma. A field may then stand twice in one object: "balls": 5 followed by "balls": -3. The
    // cases rely on the JSON reader keeping the later value.
    WriteData("L0", R"({"target": "Root", "tag": "Untagged", "balls": 5, "scale": {"x": 1, "y": 1, "z": 1})" +
                        rootFields + R"(, "children": [{"target": "Box", "tag": "Obstacles",
                        "position": {"y": 0.5, "z": 14}, "scale": {"x": 1, "y": 1, "z": 1})" +
                        boxFields + "}]}");
  }

  // Plays level 1 and runs a while; true when the sub-level was refused and never won.
  void ExpectRefused(const std::string& field) {
    // Write the level data before calling this, because the scene load and the play happen here.
    LoadBattle();
    ui().Play();
    EXPECT_FALSE(RunHeadlessFrames(engine(), 120, 50)) << "a headless run ends on the error";
    EXPECT_NE(ui().state, GameState::Win);
    EXPECT_NE(ui().state, GameState::LevelUp);
    EXPECT_EQ(ui().score, 0);
    EXPECT_EQ(scene().Find("Root"), nullptr) << "nothing of the refused level stays";
    const std::string& error = engine().dataError();
    EXPECT_NE(error.find("Datas/L0"), std::string::npos) << error;
    // The file and the fault are both matched as substrings, so `field` may be a path such as
    // "position.x" or a piece of the message such as "nests deeper than".
    EXPECT_NE(error.find(field), std::string::npos) << error;
  }

  std::vector<std::string> lines_;
  int sink_ = 0;
};

// One broken value: rootFields go into the level's root node, boxFields into its single box, and
// `field` is the text the error has to contain.
struct BadNumber {
  const char* name;
  const char* rootFields;
  const char* boxFields;
  const char* field;
};

class LevelDataBadNumbers : public LevelDataFaults, public testing::WithParamInterface<BadNumber> {};

TEST_P(LevelDataBadNumbers, AreRefusedNamingTheField) {
  WriteBoxLevel(GetParam().rootFields, GetParam().boxFields);
  ExpectRefused(GetParam().field);
}

// The values fail at different stages. 1e39 fits a double but is past the float maximum of about
// 3.4e38. 1e400 is past double as well, so the JSON reader itself stops and the error quotes the
// number instead of a field path. 1e20 and 2147483647 fit float and int, so those two cases need
// limits tighter than the type's own range.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelDataBadNumbers,
    testing::Values(
        BadNumber{"PositionPastFloat", "", R"(, "position": {"x": 1e39, "y": 0.5, "z": 14})", "position.x"},
        BadNumber{"PositionInfinite", "", R"(, "position": {"y": 1e400, "z": 14})", "1e400"},
        BadNumber{"RotationPastFloat", "", R"(, "rotation": {"y": -1e39})", "rotation.y"},
        BadNumber{"ScaleHuge", "", R"(, "scale": {"x": 1e20, "y": 1, "z": 1})", "scale.x"},
        BadNumber{"MoveValuePastFloat", "", R"(, "movement": {"X": true, "moveXVal": 1e39, "moveTime": 1})",
                  "movement.moveXVal"},
        BadNumber{"MoveTimeNegative", "", R"(, "movement": {"X": true, "moveXVal": 1, "moveTime": -1})",
                  "movement.moveTime"},
        BadNumber{"SpinPastFloat", "", R"(, "movement": {"rotateY": true, "rotVal": {"x": 1, "y": 1e39}})",
                  "movement.rotVal.y"},
        BadNumber{"MassNegative", "", R"(, "rigidbody": {"mass": -1, "gravity": true})", "rigidbody.mass"},
        BadNumber{"BallsAtIntMax", R"(, "balls": 2147483647)", "", "balls"},
        BadNumber{"BallsNegative", R"(, "balls": -3)", "", "balls"}),
    [](const testing::TestParamInfo<BadNumber>& param) { return std::string(param.param.name); });

// Wraps one box in `depth` untagged nodes. NestedLevel(2) opens two nodes, writes the box and
// closes with "]}]}", which makes three nodes from top to bottom. It loops instead of recursing,
// so a depth of 10000 costs no stack here.
std::string NestedLevel(int depth) {
  std::string json;
  for (int i = 0; i < depth; ++i)
    json += R"({"tag": "Untagged", "scale": {"x": 1, "y": 1, "z": 1}, "children": [)";
  json += R"({"target": "Box", "tag": "Obstacles", "scale": {"x": 1, "y": 1, "z": 1}})";
  for (int i = 0; i < depth; ++i) json += "]}";
  return json;
}

TEST_F(LevelDataFaults, DeepNestingIsRefusedBeforeAnythingIsBuilt) {
  // Deep enough to overflow a recursive reader under the sanitizers.
  WriteData("L0", NestedLevel(10000));
  // The fault is the shape of the whole tree, not one value, so the expected text is the depth
  // message and not a field path.
  ExpectRefused("nests deeper than");
}

TEST_F(LevelDataFaults, NestingWithinTheLimitStillPlays) {
  // The root, kMaxLevelDepth - 2 wrappers and the box make a chain of exactly kMaxLevelDepth
  // nodes, so this test fails if the limit becomes one stricter.
  WriteData("L0", R"({"target": "Root", "tag": "Untagged", "balls": 5, "scale": {"x": 1, "y": 1, "z": 1},
                      "children": [)" +
                      NestedLevel(kMaxLevelDepth - 2) + "]}");
  LoadBattle();
  ui().Play();
  StepFrames(2);
  // The wrappers are tagged Untagged, so the innermost box is the one obstacle that counts.
  EXPECT_EQ(world().currentObstacles.size(), 1u);
  EXPECT_TRUE(engine().dataError().empty()) << engine().dataError();
}

TEST_F(LevelDataFaults, TooManyObstaclesAreRefused) {
  std::string children;
  // The `<=` is deliberate: it writes kMaxLevelObstacles + 1 boxes, one past the limit.
  for (int i = 0; i <= kMaxLevelObstacles; ++i) {
    children += std::string(i ? "," : "") +
                R"({"target": "Box", "tag": "Obstacles", "scale": {"x": 1, "y": 1, "z": 1}})";
  }
  WriteData("L0", R"({"target": "Root", "tag": "Untagged", "balls": 5, "scale": {"x": 1, "y": 1, "z": 1},
                      "children": [)" +
                      children + "]}");
  ExpectRefused("obstacles");
}

TEST_F(LevelDataFaults, TemplatesThatFanOutAreRefusedWithinTheObjectLimit) {
  WriteFanOutTemplates(assets_, "Obstacles");
  // Templates may already be cached from earlier loads, so the cache is emptied after the new ones
  // are written and before the level asks for them.
  Resources::ClearCache();
  // The data holds a single child, so a limit that counted only the nodes in the JSON would not
  // catch this level; the objects that the templates bring in must count too.
  WriteData("L0", R"({"target": "Root", "tag": "Untagged", "balls": 5, "scale": {"x": 1, "y": 1, "z": 1},
                      "children": [{"target": "Fan0", "tag": "Obstacles", "scale": {"x": 1, "y": 1, "z": 1}}]})");
  ExpectRefused("objects");
  // The battle scene's own objects remain, hence an upper bound and not zero.
  EXPECT_LT(scene().objectCount(), 100u) << "the half-built tree is gone";
}

TEST_F(LevelDataFaults, ZeroShellsAreLoggedOnceNamingTheFile) {
  WriteScene(3, 3, {"NoShellsLevel"});
  WriteData("NoShellsLevel",
            R"({"target": "Root", "tag": "Untagged", "balls": 0, "scale": {"x": 1, "y": 1, "z": 1},
    "children": [{"target": "Box", "tag": "Obstacles", "position": {"y": 0.5, "z": 14}, "scale": {"x": 1, "y": 1, "z": 1}}]})");
  LoadBattle();
  // The same level is played twice so that a message repeated on each play would show up as a
  // second line.
  world().Play(1, 0, 0);
  world().Play(1, 0, 0);
  std::vector<std::string> about;
  for (const std::string& line : lines_) {
    if (line.find("Datas/NoShellsLevel") != std::string::npos) about.push_back(line);
  }
  // This is an ASSERT because about[0] is read next and must exist.
  ASSERT_EQ(about.size(), 1u) << "one line however often the level is played";
  EXPECT_NE(about[0].find("balls"), std::string::npos) << about[0];
}

TEST_F(LevelDataFaults, ExtraShellsSaturate) {
  LoadBattle();
  world().Play(1, 0, 0);
  // The second call would take a plain int sum past INT_MAX, which is undefined behaviour for
  // signed integers; the count has to stop at INT_MAX instead.
  cannon().AddExtraBalls(INT_MAX);
  cannon().AddExtraBalls(INT_MAX);
  EXPECT_EQ(cannon().noOfExtraballs, INT_MAX);
  cannon().AddBalls(INT_MAX);
  EXPECT_EQ(cannon().noOfBalls, INT_MAX);
}

}  // namespace
}  // namespace qx::test
