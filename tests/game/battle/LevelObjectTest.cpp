/*
 * Checks how level JSON becomes a tree of LevelObject nodes, without a scene or an engine.
 * ParseLevelObject is given JSON that is already parsed and is used for the good data: defaults,
 * full nodes and children. ParseLevelData is given raw text and a file name and is used for the
 * bad data, since its errors must carry both that name and the path to the fault. Both return
 * either a value or an error, so each test checks which one it got before reading it.
 */
#include "game/battle/LevelObject.h"

#include <gtest/gtest.h>

#include <string>

namespace qx {
namespace {

using Json = nlohmann::json;

// The tag is the one key given here because it is required: the NoTag case below expects an error
// without it.
TEST(LevelObjectTest, AbsentKeysKeepTheirDefaults) {
  auto node = ParseLevelObject(Json::parse(R"({"tag": "Untagged"})"));
  ASSERT_TRUE(node) << node.error();
  EXPECT_EQ(node->target, "");
  EXPECT_EQ(node->layer, 0);
  EXPECT_EQ(node->balls, 0);
  EXPECT_EQ(node->position, glm::vec3(0.0f));
  EXPECT_EQ(node->rotation, glm::vec3(0.0f));
  EXPECT_EQ(node->scale, glm::vec3(0.0f)) << "a node without scale is flat";
  EXPECT_EQ(node->mesh, "");
  EXPECT_FALSE(node->rigidbody);
  EXPECT_FALSE(node->movement);
  EXPECT_TRUE(node->children.empty());
}

TEST(LevelObjectTest, ReadsEveryFieldAndIgnoresUnknownKeys) {
  // "extra" is a key the reader does not know and must skip without an error. The rotation gives
  // only y, so the expected (0, 90, 0) also shows that missing parts of a vector read as 0.
  auto node = ParseLevelObject(Json::parse(R"({
    "target": "Stage", "tag": "Obstacles", "layer": 8, "balls": 7, "extra": [1, 2],
    "position": {"x": 1, "y": 2.5, "z": -3}, "rotation": {"y": 90}, "scale": {"x": 2, "y": 1, "z": 1},
    "mesh": "Base-Platform",
    "rigidbody": {"gravity": true, "kinematic": true, "mass": 4.5},
    "movement": {"rotateX": true, "rotateY": true, "rotateZ": true, "X": true, "Y": true, "Z": true,
                 "rotVal": {"x": 10, "y": 20}, "moveXVal": -2.5, "moveYVal": 1, "moveZVal": 3,
                 "moveTime": 1.5, "dontDestroy": true},
    "children": [{"tag": "Untagged", "target": "A"}, {"tag": "Untagged", "target": "B", "rigidbody": null}]
  })"));
  ASSERT_TRUE(node) << node.error();
  EXPECT_EQ(node->target, "Stage");
  EXPECT_TRUE(node->IsObstacle());
  EXPECT_EQ(node->layer, 8);
  EXPECT_EQ(node->balls, 7);
  EXPECT_EQ(node->position, glm::vec3(1.0f, 2.5f, -3.0f));
  EXPECT_EQ(node->rotation, glm::vec3(0.0f, 90.0f, 0.0f));
  EXPECT_EQ(node->scale, glm::vec3(2.0f, 1.0f, 1.0f));
  EXPECT_EQ(node->mesh, "Base-Platform");
  ASSERT_TRUE(node->rigidbody);
  EXPECT_TRUE(node->rigidbody->gravity);
  EXPECT_TRUE(node->rigidbody->kinematic);
  EXPECT_FLOAT_EQ(node->rigidbody->mass, 4.5f);
  // The movement block is optional, so its presence is asserted before the reference below is
  // bound to it.
  ASSERT_TRUE(node->movement);
  const MovementInfo& movement = *node->movement;
  EXPECT_TRUE(movement.rotateX && movement.rotateY && movement.rotateZ && movement.X && movement.Y &&
              movement.Z);
  EXPECT_EQ(movement.rotVal, glm::vec2(10.0f, 20.0f));
  EXPECT_FLOAT_EQ(movement.moveXVal, -2.5f);
  EXPECT_FLOAT_EQ(movement.moveYVal, 1.0f);
  EXPECT_FLOAT_EQ(movement.moveZVal, 3.0f);
  EXPECT_FLOAT_EQ(movement.moveTime, 1.5f);
  EXPECT_TRUE(movement.dontDestroy);
  // Children keep the order of the JSON list; the size is asserted first because both entries are
  // indexed below.
  ASSERT_EQ(node->children.size(), 2u);
  EXPECT_EQ(node->children[0].target, "A");
  EXPECT_EQ(node->children[1].target, "B");
  EXPECT_FALSE(node->children[1].rigidbody) << "null is the same as absent";
}

// The json member is raw text and not a parsed value, so that a case can hold something that is
// not JSON at all.
struct BadData {
  const char* name;
  const char* json;
  const char* place;  // the error names where the fault is
};

class LevelObjectErrors : public testing::TestWithParam<BadData> {};

TEST_P(LevelObjectErrors, NameThePlaceOfTheFault) {
  auto node = ParseLevelData(GetParam().json, "Datas/Bad");
  ASSERT_FALSE(node);
  EXPECT_NE(node.error().find("Datas/Bad"), std::string::npos) << node.error();
  EXPECT_NE(node.error().find(GetParam().place), std::string::npos) << node.error();
}

// Values are not converted to fit: 2.5 is no ball count and the text "1" is no number. Layer 40 is
// out of range, while 8 is accepted above. With no key to name, a list at the top level is
// reported as "root". Paths count children from 0, so "children[1].movement.moveTime" is the
// second child; the first one is valid, which shows that the index follows the fault.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelObjectErrors,
    testing::Values(
        BadData{"NotJson", "{\"tag\": ", "not valid JSON"}, BadData{"NotAnObject", "[1, 2]", "root"},
        BadData{"NoTag", "{\"target\": \"A\"}", "tag"}, BadData{"TagNotText", "{\"tag\": 3}", "tag"},
        BadData{"BallsNotWhole", "{\"tag\": \"Untagged\", \"balls\": 2.5}", "balls"},
        BadData{"LayerOutOfRange", "{\"tag\": \"Untagged\", \"layer\": 40}", "layer"},
        BadData{"VectorNotObject", "{\"tag\": \"Untagged\", \"position\": [1, 2, 3]}", "position"},
        BadData{"VectorPartNotNumber", "{\"tag\": \"Untagged\", \"scale\": {\"x\": \"1\"}}", "scale.x"},
        BadData{"ChildrenNotList", "{\"tag\": \"Untagged\", \"children\": {}}", "children"},
        BadData{"DeepChildFault",
                "{\"tag\": \"Untagged\", \"children\": [{\"tag\": \"Untagged\"}, "
                "{\"tag\": \"Untagged\", \"movement\": {\"moveTime\": true}}]}",
                "children[1].movement.moveTime"}),
    [](const testing::TestParamInfo<BadData>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace qx
