/*
 * Tests how a level block slides and spins. SlideAxis and SpinAxis are checked alone first: they
 * reduce a set of flags to at most one axis each. MovementScript then runs in a real scene, where
 * its settings are copied in and frames are stepped until its transform can be compared with the
 * expected path. A frame lasts 0.02 seconds, so 50 frames are one second.
 */
#include "game/battle/MovementScript.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.h"
#include "tests/game/battle/BattleFixture.h"

namespace qx::test {
namespace {

// The first three flags are for sliding, the next three for spinning; distances and spin speeds
// keep their defaults until a test sets them.
MovementInfo Flags(bool x, bool y, bool z, bool rx, bool ry, bool rz, float moveTime = 1.0f) {
  MovementInfo info;
  info.X = x;
  info.Y = y;
  info.Z = z;
  info.rotateX = rx;
  info.rotateY = ry;
  info.rotateZ = rz;
  info.moveTime = moveTime;
  return info;
}

// Axes are numbered 0, 1, 2 for x, y, z. The two orders differ: sliding prefers x, then y, then z,
// while spinning prefers z, then x, then y.
TEST(MovementAxesTest, OneAxisSlidesAndOneSpinsByPriority) {
  EXPECT_EQ(SlideAxis(Flags(true, true, false, false, false, false)), 0) << "x before y";
  EXPECT_EQ(SlideAxis(Flags(false, true, true, false, false, false)), 1) << "y before z";
  EXPECT_EQ(SlideAxis(Flags(false, false, true, false, false, false)), 2);
  EXPECT_EQ(SlideAxis(Flags(false, false, false, false, false, false)), std::nullopt);
  EXPECT_EQ(SpinAxis(Flags(false, false, false, true, false, true)), 2) << "z before x";
  EXPECT_EQ(SpinAxis(Flags(false, false, false, true, true, false)), 0) << "x before y";
  EXPECT_EQ(SpinAxis(Flags(false, false, false, false, true, false)), 1);
  EXPECT_EQ(SpinAxis(Flags(false, false, false, false, false, false)), std::nullopt);
}

TEST(MovementAxesTest, SlideWithoutTimeDoesNotSlide) {
  EXPECT_EQ(SlideAxis(Flags(true, false, false, false, false, false, 0.0f)), std::nullopt);
  EXPECT_EQ(SlideAxis(Flags(true, false, false, false, false, false, -1.0f)), std::nullopt);
}

class MovementScriptTest : public BattleFixture {
 protected:
  MovementScript& Mover(const MovementInfo& info) {
    Object& object = scene().CreateObject("Mover");
    auto* movement = object.AddComponent<MovementScript>();
    // The settings go in before any frame is stepped, so they are in place when the component
    // starts. The scene owns the object behind the returned reference.
    movement->CopyFrom(info);
    return *movement;
  }
};

TEST_F(MovementScriptTest, SpinsAtTheDrawnSpeedAboutItsOwnAxis) {
  MovementInfo info = Flags(false, false, false, true, false, true);
  // The speed is drawn between these two values; making them equal leaves 30 as the only result.
  info.rotVal = glm::vec2(30.0f, 30.0f);
  MovementScript& mover = Mover(info);
  StepFrames(1);  // started, and the first turn taken
  EXPECT_FLOAT_EQ(mover.rotSpeed, 30.0f);
  StepFrames(49);
  // One second at 30 degrees per second about z: +X has turned 30 degrees toward +Y.
  const glm::vec3 right = mover.transform().right();
  // After 30 degrees about z, right is (0.866, 0.5, 0) up to the sign of y. A spin about x would
  // have left it at (1, 0, 0).
  EXPECT_NEAR(right.x, std::cos(glm::radians(30.0f)), 1e-3f);
  EXPECT_NEAR(std::abs(right.y), std::sin(glm::radians(30.0f)), 1e-3f);
  EXPECT_NEAR(right.z, 0.0f, 1e-5f) << "z spins, x does not";
}

TEST_F(MovementScriptTest, SlidesBackAndForthAlongOneAxis) {
  // Both X and Y are set, and Y has a distance too, so any movement in y would show that the
  // priority was ignored.
  MovementInfo info = Flags(true, true, false, false, false, false, 1.0f);
  info.moveXVal = 2.0f;
  info.moveYVal = 5.0f;
  MovementScript& mover = Mover(info);
  // One frame to start and 50 for the one-second slide. At an even pace a frame covers 2 / 50 =
  // 0.04, so the 0.05 tolerance forgives being about one frame off.
  StepFrames(51);  // one slide
  EXPECT_NEAR(mover.transform().localPosition().x, 2.0f, 0.05f);
  EXPECT_NEAR(mover.transform().localPosition().y, 0.0f, 1e-5f) << "x only";
  StepFrames(50);  // and back
  EXPECT_NEAR(mover.transform().localPosition().x, 0.0f, 0.05f);
}

TEST_F(MovementScriptTest, SlideOfNoTimeStaysPut) {
  MovementInfo info = Flags(true, false, false, false, false, false, 0.0f);
  info.moveXVal = 2.0f;
  MovementScript& mover = Mover(info);
  StepFrames(20);
  const glm::vec3 at = mover.transform().localPosition();
  EXPECT_EQ(at, glm::vec3(0.0f));
}

}  // namespace
}  // namespace qx::test
