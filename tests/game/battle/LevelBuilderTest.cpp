/*
 * Checks how a level's JSON becomes a tree of scene objects, using small templates written to a
 * temporary folder for each test. Build parses a JSON text and hands the node straight to
 * BuildObject, which suits cases about poses, tags and components. BuildData stores the text as a
 * level file and loads it by name, which brings in the ball count of the root and the file path in
 * error messages. A failed build comes back as an error, and the parameterised cases check that it
 * leaves no objects behind.
 */
#include "game/battle/LevelBuilder.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Tags.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/LevelObject.h"
#include "game/battle/MovementScript.h"
#include "game/battle/NoOfBalls.h"
#include "tests/game/battle/BattleFixture.h"

namespace qx::test {
namespace {

// Small templates of our own, so each case shows exactly what the builder did to them.
class LevelBuilderTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    // Box carries a body of mass 1 and a child, so a test can see the mass being replaced and the
    // layer reaching the template's own children.
    assets_.Write("Obstacles/Box.json", R"({"name": "Box", "tag": "Obstacles",
      "components": [{"type": "BoxCollider"}, {"type": "Rigidbody", "mass": 1}],
      "children": [{"name": "Trim"}]})");
    // The 9 balls are there to be overwritten: a result of 9 would mean that the template's count
    // got through.
    assets_.Write("Base/Plate.json", R"({"name": "Plate",
      "components": [{"type": "BoxCollider"}, {"type": "NoOfBalls", "noOfBalls": 9}]})");
    UseAssets(assets_);
  }

  Result<Object*> Build(const std::string& json) {
    // A well-formed text with the wrong shape comes back as an error, which is passed on. Text
    // that isn't valid JSON makes the json library throw instead.
    auto node = ParseLevelObject(nlohmann::json::parse(json));
    if (!node) return MakeError(node.error());
    return BuildObject(scene(), node.value());
  }

  Result<Object*> BuildData(const std::string& name, const std::string& json) {
    assets_.Write("Datas/" + name + ".json", json);
    // Clears what was loaded earlier, so that the build reads the file just written and not a
    // cached one.
    Resources::ClearCache();
    return BuildLevelFromData(scene(), name);
  }

  TempFolder assets_;
};

// The tag and mesh choose the kind. The tag "Obstacles" loads the target from the Obstacles
// folder, a mesh under another tag loads that name from Base, and a node with neither becomes an
// empty object.
TEST_F(LevelBuilderTest, NodeKindsMakeTheirObjects) {
  auto built = Build(R"({"target": "Root", "tag": "Untagged", "scale": {"x": 1, "y": 1, "z": 1}, "children": [
      {"target": "Box", "tag": "Obstacles", "mesh": "Plate", "scale": {"x": 1, "y": 1, "z": 1}},
      {"target": "Stage", "tag": "Untagged", "mesh": "Plate", "scale": {"x": 1, "y": 1, "z": 1}}]})");
  ASSERT_TRUE(built) << built.error();
  Object& root = *built.value();
  EXPECT_EQ(root.name(), "Root");
  EXPECT_EQ(root.components().size(), 1u) << "an empty object has only its transform";
  ASSERT_EQ(root.transform().childCount(), 2);
  Object& obstacle = root.transform().GetChild(0)->object();
  EXPECT_EQ(obstacle.name(), "Box(Clone)") << "an obstacle ignores mesh and keeps its instance name";
  EXPECT_EQ(obstacle.tag(), "Obstacles");
  EXPECT_NE(obstacle.GetComponent<Rigidbody>(), nullptr);
  Object& stage = root.transform().GetChild(1)->object();
  // A base piece takes the node's target as its name, unlike the obstacle above, which keeps its
  // "(Clone)" name.
  EXPECT_EQ(stage.name(), "Stage");
  EXPECT_NE(stage.GetComponent<NoOfBalls>(), nullptr) << "a base piece comes from its template";
}

// Read as a local offset, the child's 5 along x would be doubled and turned by its parent and end
// at (2, 0, -10). It is a world position, so it stays at (5, 0, 0). Scale is still local: 1 below
// a parent of 2 gives 2 in the world.
TEST_F(LevelBuilderTest, ChildPoseIsWorldAndScaleIsRelative) {
  auto built = Build(R"({"target": "Parent", "tag": "Untagged",
      "position": {"x": 2}, "rotation": {"y": 90}, "scale": {"x": 2, "y": 2, "z": 2},
      "children": [{"target": "Child", "tag": "Untagged", "position": {"x": 5},
                    "scale": {"x": 1, "y": 1, "z": 1}}]})");
  ASSERT_TRUE(built) << built.error();
  Transform& child = *built.value()->transform().GetChild(0);
  EXPECT_NEAR(glm::distance(child.position(), glm::vec3(5.0f, 0.0f, 0.0f)), 0.0f, 1e-5f)
      << "at (5, 0, 0), not (7, 0, 0)";
  EXPECT_NEAR(glm::distance(child.localScale(), glm::vec3(1.0f)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(child.lossyScale(), glm::vec3(2.0f)), 0.0f, 1e-5f) << "drawn twice as large";
  EXPECT_NEAR(glm::length(child.forward() - glm::vec3(0.0f, 0.0f, 1.0f)), 0.0f, 1e-5f)
      << "a child without rotation keeps the world rotation it was given";
  EXPECT_EQ(gameErrors(), std::vector<std::string>{"parent scale more than one"});
}

// The message needs both a scale other than one and children. The first node has a child but scale
// one, the second has scale 3 on one axis but no child, so neither logs anything.
TEST_F(LevelBuilderTest, OnlyAParentWithScaleOneIsQuiet) {
  ASSERT_TRUE(Build(R"({"tag": "Untagged", "scale": {"x": 1, "y": 1, "z": 1},
                        "children": [{"tag": "Untagged"}]})"));
  ASSERT_TRUE(Build(R"({"tag": "Untagged", "scale": {"x": 3, "y": 1, "z": 1}})"))
      << "a leaf is never told about its scale";
  EXPECT_TRUE(gameErrors().empty());
}

// A missing scale is read as 0 on every axis, not as 1. This is why the other cases spell the
// scale out wherever a node has children.
TEST_F(LevelBuilderTest, NodeWithoutScaleIsFlat) {
  auto built = Build(R"({"target": "Flat", "tag": "Untagged"})");
  ASSERT_TRUE(built) << built.error();
  EXPECT_EQ(built.value()->transform().localScale(), glm::vec3(0.0f));
}

// Euler angles are applied Z first, then X, then Y: q = qY * qX * qZ.
TEST_F(LevelBuilderTest, RotationFollowsTheEngineEulerOrder) {
  auto built = Build(R"({"tag": "Untagged", "rotation": {"x": 90, "y": 90, "z": 0}})");
  ASSERT_TRUE(built) << built.error();
  const Transform& turned = built.value()->transform();
  // X first would tip +X nowhere and Y then turns it to -Z; Y first would end it pointing up.
  EXPECT_NEAR(glm::length(turned.right() - glm::vec3(0.0f, 0.0f, -1.0f)), 0.0f, 1e-5f);
  const glm::quat expected = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)) *
                             glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
  // A quaternion and its negative are the same rotation, so the dot product may come out as 1 or
  // -1, and its absolute value is compared.
  EXPECT_NEAR(std::abs(glm::dot(turned.rotation(), expected)), 1.0f, 1e-5f);
}

// Every value differs from the template's or is missing there: the mass goes from 1 to 3, and
// MovementScript isn't part of Box at all, so the builder has to add it.
TEST_F(LevelBuilderTest, RigidbodyLayerTagAndMovementAreApplied) {
  auto built = Build(R"({"target": "Box", "tag": "Obstacles", "layer": 8, "scale": {"x": 1, "y": 1, "z": 1},
      "rigidbody": {"gravity": false, "kinematic": true, "mass": 3},
      "movement": {"Y": true, "moveYVal": 2, "moveTime": 1, "rotateZ": true, "rotVal": {"x": 5, "y": 6}}})");
  ASSERT_TRUE(built) << built.error();
  Object& box = *built.value();
  auto* body = box.GetComponent<Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_FLOAT_EQ(body->mass(), 3.0f);
  EXPECT_FALSE(body->useGravity());
  EXPECT_TRUE(body->isKinematic());
  EXPECT_EQ(box.layer(), 8);
  EXPECT_EQ(box.transform().GetChild(0)->object().layer(), 8) << "the template's own children follow";
  auto* movement = box.GetComponent<MovementScript>();
  ASSERT_NE(movement, nullptr);
  EXPECT_TRUE(movement->Y);
  EXPECT_FLOAT_EQ(movement->moveYVal, 2.0f);
  EXPECT_EQ(movement->rotVal, glm::vec2(5.0f, 6.0f));
  // The values must be in place before the script starts, so the builder may not let a frame pass
  // between adding it and filling it in.
  EXPECT_FALSE(movement->started()) << "set before its first frame";
}

// Only the root's count matters. The child's 12 must not reach the result, and a root without
// "balls" counts as 0 even though its Plate template says 9.
TEST_F(LevelBuilderTest, RootBallsOverwriteTheTemplateAndChildBallsAreIgnored) {
  auto built = BuildData("Counted", R"({"tag": "Untagged", "mesh": "Plate", "scale": {"x": 1, "y": 1, "z": 1},
      "children": [{"tag": "Untagged", "balls": 12}]})");
  ASSERT_TRUE(built) << built.error();
  EXPECT_EQ(built.value()->GetComponent<NoOfBalls>()->noOfBalls, 0) << "no balls on the root gives 0, not 9";

  // This root has no mesh, so no template brings a NoOfBalls and the builder has to add one to
  // hold the 4.
  auto given = BuildData("Given", R"({"tag": "Untagged", "balls": 4})");
  ASSERT_TRUE(given) << given.error();
  ASSERT_NE(given.value()->GetComponent<NoOfBalls>(), nullptr) << "added when the root has none";
  EXPECT_EQ(given.value()->GetComponent<NoOfBalls>()->noOfBalls, 4);
}

// The message is only the part of the error that names the cause. The test looks for it anywhere
// in the text and separately requires the path of the level file.
struct FailedBuild {
  const char* name;
  const char* json;
  const char* message;
};

class LevelBuilderFailures : public LevelBuilderTest, public testing::WithParamInterface<FailedBuild> {};

TEST_P(LevelBuilderFailures, LeaveNothingInTheScene) {
  // Counted before the build, so the later comparison covers every object the failed build made,
  // with or without a tag.
  const size_t before = scene().objectCount();
  auto built = BuildData("Broken", GetParam().json);
  ASSERT_FALSE(built);
  EXPECT_NE(built.error().find(GetParam().message), std::string::npos) << built.error();
  EXPECT_NE(built.error().find("Datas/Broken"), std::string::npos) << built.error();
  // Removal waits for the end of the frame, but the tree is already switched off here, so a search
  // by tag in the meantime doesn't find its obstacles. The count is compared only after the step.
  EXPECT_EQ(scene().FindWithTag("Obstacles"), nullptr) << "the partial tree is off at once";
  StepFrames(1);
  EXPECT_EQ(scene().objectCount(), before) << "and gone at the end of the frame";
}

// In the first three cases a good Box comes before the failing sibling, so part of the tree exists
// when the error occurs; "children[1]" counts from 0 and means the second child. FlatParent leaves
// out the root's scale, which makes it 0, and a child's world position can't be expressed below
// that. BadShape has a number where the children belong. The names also become test names, so they
// must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelBuilderFailures,
    testing::Values(FailedBuild{"MissingObstacleTemplate",
                                R"({"tag": "Untagged", "scale": {"x": 1, "y": 1, "z": 1}, "children": [
                        {"target": "Box", "tag": "Obstacles"}, {"target": "Nope", "tag": "Obstacles"}]})",
                                "Obstacles/Nope"},
                    FailedBuild{"MissingBaseTemplate",
                                R"({"tag": "Untagged", "scale": {"x": 1, "y": 1, "z": 1}, "children": [
                        {"target": "Box", "tag": "Obstacles"}, {"tag": "Untagged", "mesh": "Nope"}]})",
                                "Base/Nope"},
                    FailedBuild{"UnknownTag",
                                R"({"tag": "Untagged", "scale": {"x": 1, "y": 1, "z": 1}, "children": [
                        {"target": "Box", "tag": "Obstacles"}, {"tag": "NoSuchTag"}]})",
                                "children[1]: unknown tag \"NoSuchTag\""},
                    FailedBuild{"FlatParent",
                                R"({"tag": "Untagged", "children": [{"target": "Box", "tag": "Obstacles"}]})",
                                "scale that is not 0"},
                    FailedBuild{"BadShape", R"({"tag": "Untagged", "children": 3})", "children"}),
    [](const testing::TestParamInfo<FailedBuild>& param) { return std::string(param.param.name); });

// Goes to the builder directly because BuildData would write the very file that has to be absent.
TEST_F(LevelBuilderTest, MissingLevelDataNamesIt) {
  auto built = BuildLevelFromData(scene(), "Level_999");
  ASSERT_FALSE(built);
  EXPECT_NE(built.error().find("Datas/Level_999"), std::string::npos) << built.error();
}

}  // namespace
}  // namespace qx::test
