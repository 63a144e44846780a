/*
 * Tests world and local poses through a parent, reparenting, the counter that tells of moves, and
 * the Euler angle convention. Objects come from the fixture's scene and start as roots or under a
 * given parent. Poses are set through one space and read back through the other, so an error in
 * either direction of the conversion shows up. Vectors are compared by distance, since rotations
 * leave small rounding errors.
 */
#include <gtest/gtest.h>

#include <glm/gtx/string_cast.hpp>

#include "tests/support/EngineFixture.h"

namespace qx::test {
namespace {

using TransformTest = EngineFixture;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
  EXPECT_LT(glm::length(actual - expected), 1e-4f)
      << glm::to_string(actual) << " vs " << glm::to_string(expected);
}

TEST_F(TransformTest, WorldPoseComposesParentRotationAndScale) {
  Object& parent = scene().CreateObject("Parent");
  parent.transform().SetLocalPosition({1, 0, 0});
  parent.transform().SetLocalEulerAngles({0, 90, 0});
  parent.transform().SetLocalScale({2, 2, 2});
  Object& child = scene().CreateObject("Child", &parent.transform());
  // Scale comes first, then rotation, then translation: (0, 0, 1) becomes (0, 0, 2), turns to (2,
  // 0, 0) and, moved by the parent's (1, 0, 0), ends at (3, 0, 0).
  child.transform().SetLocalPosition({0, 0, 1});
  // +90 about Y turns +Z toward +X.
  ExpectNear(child.transform().position(), {3, 0, 0});
  ExpectNear(child.transform().forward(), {1, 0, 0});
  ExpectNear(child.transform().lossyScale(), {2, 2, 2});
  // This is the parent's own world position, so the local position must come back as zero.
  child.transform().SetPosition({1, 0, 0});
  ExpectNear(child.transform().localPosition(), {0, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalValues) {
  Object& parent = scene().CreateObject("Parent");
  parent.transform().SetPosition({5, 0, 0});
  parent.transform().SetEulerAngles({0, 180, 0});
  Object& kept = scene().CreateObject("Kept");
  kept.transform().SetPosition({1, 2, 3});
  // By default the world pose is kept, so the local values must change to cancel the parent's
  // offset and half turn.
  kept.transform().SetParent(&parent.transform());
  ExpectNear(kept.transform().position(), {1, 2, 3});
  ExpectNear(kept.transform().forward(), {0, 0, 1});
  Object& local = scene().CreateObject("Local");
  local.transform().SetPosition({1, 0, 0});
  // With false, the local values stay and the world pose moves: the half turn about Y makes (1, 0,
  // 0) into (-1, 0, 0), and adding 5 gives 4.
  local.transform().SetParent(&parent.transform(), false);
  ExpectNear(local.transform().position(), {4, 0, 0});
  EXPECT_EQ(parent.transform().childCount(), 2);
  EXPECT_EQ(parent.transform().GetChild(0), &kept.transform()) << "children stay in insertion order";
  // Three objects were created as roots; the two that gained a parent must have left the root
  // list.
  EXPECT_TRUE(scene().rootObjects().size() == 1u);
}

TEST_F(TransformTest, MovingAParentCountsAsAMoveOfItsChildren) {
  Object& parent = scene().CreateObject("Parent");
  Object& child = scene().CreateObject("Child", &parent.transform());
  // Only the direction of change is checked, because one move may raise the counter by more than
  // one.
  const auto before = child.transform().poseVersion();
  parent.transform().SetPosition({0, 1, 0});
  EXPECT_GT(child.transform().poseVersion(), before);
  const auto afterMove = child.transform().poseVersion();
  // Moves the child without raising the counter, yet the new position must be readable at once.
  // The quaternion is the identity, as glm takes w first.
  child.transform().SetWorldPoseSilently({0, 2, 0}, glm::quat(1, 0, 0, 0));
  EXPECT_EQ(child.transform().poseVersion(), afterMove);
  ExpectNear(child.transform().position(), {0, 2, 0});
}

TEST(EulerTest, RoundTripsInTheLevelDataConvention) {
  const glm::vec3 cases[] = {{0, 0, 0},    {30, 0, 0},     {0, 45, 0}, {0, 0, 60},
                             {10, 20, 30}, {80, 200, 300}, {270, 0, 0}};
  for (const glm::vec3& degrees : cases) {
    // Rotations are compared instead of angles, because different angles can describe the same
    // one: 270 about X equals -90.
    const glm::quat q = QuatFromEuler(degrees);
    const glm::quat back = QuatFromEuler(EulerFromQuat(q));
    // The absolute value is needed since q and -q are the same rotation. Equal unit quaternions
    // give a dot product of 1 or -1.
    EXPECT_GT(std::abs(glm::dot(q, back)), 0.9999f) << glm::to_string(degrees);
  }
  // Z first, then X, then Y: the roll turns up to -X, the yaw then turns -X to +Z.
  ExpectNear(QuatFromEuler({0, 90, 90}) * glm::vec3(0, 1, 0), {0, 0, 1});
}

}  // namespace
}  // namespace qx::test
