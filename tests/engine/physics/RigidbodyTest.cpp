/*
 * Checks that rigid bodies react to forces, blasts, sleep, drag, bad numbers and fast impacts as
 * the engine promises. Tests build objects through the physics fixture, write to a body, advance
 * the world with StepFrames and then read velocity, position or sleep state back. The expected
 * numbers rest on a fixed step of 0.02 seconds per frame. Forces are gathered by the body and take
 * effect in the following step, so a result read before stepping shows the old motion. The
 * parameterised suites share one test body each and differ just in their case tables.
 */
#include <cmath>
#include <functional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SafeNormalize.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace qx::test {
namespace {

class RigidbodyTest : public PhysicsFixture {
 protected:
  // A ball on its own, far from everything, with gravity off.
  Rigidbody& LoneBall(float mass) { return AddBody(MakeSphere("Ball", {0, 10, 0}), mass); }
};

// One launch along z. The expected speed depends on the mode: Force gives push x 0.02 / mass,
// Impulse push / mass, VelocityChange push itself, and Acceleration push x 0.02 whatever the mass.
// For example, Impulse 10 on 2 kg gives 5, and Acceleration 100 gives 2 even on 7 kg.
struct LaunchCase {
  const char* name;
  ForceMode mode;
  float push;
  float mass;
  float speed;  // after one fixed step
};

class LaunchTest : public RigidbodyTest, public ::testing::WithParamInterface<LaunchCase> {};

// Runs each launch twice, because a push may come before the world has seen the body or after.
// Both paths must end at the same speed, so a push made early may not be lost.
TEST_P(LaunchTest, SpeedAfterOneFixedStep) {
  const LaunchCase& launch = GetParam();
  for (bool bodyBuilt : {false, true}) {
    Rigidbody& body = LoneBall(launch.mass);
    // This step brings the body into the world before the push; without it the push lands on a
    // body that has not been stepped yet.
    if (bodyBuilt) StepFrames(1);
    body.AddForce({0, 0, launch.push}, launch.mode);
    // Gathered, not applied: the push acts in the next step.
    EXPECT_EQ(body.velocity(), glm::vec3(0.0f));
    StepFrames(1);
    // The tolerance scales with the speed: 120 allows an error of 0.0012. A case with an expected
    // speed of zero would therefore demand an exact match.
    EXPECT_NEAR(body.velocity().z, launch.speed, launch.speed * 1e-5f) << (bodyBuilt ? "built" : "new");
    // The second round puts its ball at the same point, so the first one is destroyed and a step
    // run before the loop goes on. The reference to the body must not be used after this.
    Destroy(&body.object());
    StepFrames(1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, LaunchTest,
    ::testing::Values(
        // The cannon's shell: ShootSpeed 15 x 1000 in force mode on 2.5 kg, 15000 x 0.02 / 2.5.
        LaunchCase{"ForceOfANormalShell", ForceMode::Force, 15000.0f, 2.5f, 120.0f},
        LaunchCase{"ForceOfAFastShell", ForceMode::Force, 30000.0f, 5.0f, 120.0f},
        LaunchCase{"Impulse", ForceMode::Impulse, 10.0f, 2.0f, 5.0f},
        LaunchCase{"VelocityChange", ForceMode::VelocityChange, 3.0f, 7.0f, 3.0f},
        LaunchCase{"Acceleration", ForceMode::Acceleration, 100.0f, 7.0f, 2.0f}),
    [](const ::testing::TestParamInfo<LaunchCase>& param) { return std::string(param.param.name); });

// The mass is read when the step applies the force, not when AddForce is called. 1000 x 0.02 / 4
// gives 5; the mass held at the time of the call would have given 20.
TEST_F(RigidbodyTest, ForceUsesTheMassSetAfterIt) {
  Rigidbody& body = LoneBall(1.0f);
  body.AddForce({0, 0, 1000}, ForceMode::Force);
  body.SetMass(4.0f);
  StepFrames(1);
  EXPECT_NEAR(body.velocity().z, 5.0f, 1e-4f);
}

// A blast at the origin and the velocity it should leave. Speed is 100 x 0.02 / 2 = 1 at full
// strength, times 1 - distance / radius. At distance 2 of 4 that is 0.5, at 1 of 4 it is 0.75, and
// at the radius or beyond it is zero.
struct BlastCase {
  const char* name;
  glm::vec3 bodyAt;
  float radius;
  float upwards;
  glm::vec3 velocity;  // after one step: force 100 on 2 kg gives at most 1 m/s
};

class ExplosionTest : public RigidbodyTest, public ::testing::WithParamInterface<BlastCase> {};

// Distance is measured to the body's centre: the ball has radius 0.1, yet the halfway case expects
// exactly half strength. A radius of zero switches the falloff off, so a ball 30 away still gets
// the full 1 m/s.
TEST_P(ExplosionTest, PushFallsLinearlyToTheRadius) {
  Rigidbody& body = AddBody(MakeSphere("Ball", GetParam().bodyAt, 0.1f), 2.0f);
  body.AddExplosionForce(100.0f, {0, 0, 0}, GetParam().radius, GetParam().upwards);
  StepFrames(1);
  const glm::vec3 velocity = body.velocity();
  // At the blast point the push has no direction, and dividing by its zero length would give
  // values that are not numbers. With lift the push there goes straight up at 1 rather than 0.75,
  // so lift turns the push without counting as distance.
  ASSERT_TRUE(IsFinite(velocity));
  EXPECT_NEAR(velocity.x, GetParam().velocity.x, 1e-4f);
  EXPECT_NEAR(velocity.y, GetParam().velocity.y, 1e-4f);
  EXPECT_NEAR(velocity.z, GetParam().velocity.z, 1e-4f);
  EXPECT_TRUE(IsFinite(body.transform().position()));
}

INSTANTIATE_TEST_SUITE_P(
    Distances, ExplosionTest,
    ::testing::Values(BlastCase{"AtTheBlastPoint", {0, 0, 0}, 4.0f, 0.0f, {0, 0, 0}},
                      BlastCase{"AtTheBlastPointWithLift", {0, 0, 0}, 4.0f, 1.0f, {0, 1, 0}},
                      BlastCase{"Halfway", {2, 0, 0}, 4.0f, 0.0f, {0.5f, 0, 0}},
                      BlastCase{"QuarterWay", {0, 0, -1}, 4.0f, 0.0f, {0, 0, -0.75f}},
                      BlastCase{"AtTheRadius", {4, 0, 0}, 4.0f, 0.0f, {0, 0, 0}},
                      BlastCase{"Beyond", {6, 0, 0}, 4.0f, 0.0f, {0, 0, 0}},
                      BlastCase{"NoRadiusPushesFully", {30, 0, 0}, 0.0f, 0.0f, {1, 0, 0}}),
    [](const ::testing::TestParamInfo<BlastCase>& param) { return std::string(param.param.name); });

// A named write to a sleeping body. A new way of disturbing a body can be covered by adding a case
// with its own lambda.
struct WakeCase {
  const char* name;
  std::function<void(Rigidbody&)> write;
};

class WakeTest : public RigidbodyTest, public ::testing::WithParamInterface<WakeCase> {};

// The crate starts 0.1 above its resting height, so it has to land and settle before it can sleep.
TEST_P(WakeTest, SleepingBodyIsStillUntilAWriteWakesIt) {
  MakeBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
  Rigidbody& body = AddBody(MakeBox("Crate", {0, 0.6f, 0}), 1.0f, true);
  // If the crate never slept, the check at the end would pass without proving that the write woke
  // it, so the test stops here.
  ASSERT_TRUE(StepUntil([&] { return body.IsSleeping(); }));
  EXPECT_EQ(body.velocity(), glm::vec3(0.0f));
  EXPECT_EQ(body.angularVelocity(), glm::vec3(0.0f));
  GetParam().write(body);
  // No step runs between the write and this check: waking has to happen inside the call itself.
  EXPECT_FALSE(body.IsSleeping());
}

INSTANTIATE_TEST_SUITE_P(Writes, WakeTest,
                         ::testing::Values(WakeCase{"ZeroVelocity",
                                                    [](Rigidbody& body) {
                                                      // A sleeping body already has zero velocity, so the
                                                      // value does not change; the write alone must wake
                                                      // it.
                                                      body.SetVelocity({0, 0, 0});
                                                    }},
                                           WakeCase{"AngularVelocity",
                                                    [](Rigidbody& body) {
                                                      body.SetAngularVelocity({0, 1, 0});
                                                    }},
                                           WakeCase{"Force",
                                                    [](Rigidbody& body) {
                                                      body.AddForce({0, 1, 0});
                                                    }},
                                           WakeCase{"Explosion",
                                                    [](Rigidbody& body) {
                                                      // The crate's centre rests about 0.5 from the blast
                                                      // point, well inside the radius of 3, so the push is
                                                      // not zero.
                                                      body.AddExplosionForce(5, {0, 0, 0}, 3);
                                                    }},
                                           WakeCase{"WakeUp", [](Rigidbody& body) { body.WakeUp(); }}),
                         [](const ::testing::TestParamInfo<WakeCase>& param) {
                           return std::string(param.param.name);
                         });

// Sleep has to discard motion already under way: by then the ball moves at 3 along x and 100 x
// 0.02 / 1 = 2 upwards. The later position check is exact, since a sleeping body may not creep at
// all.
TEST_F(RigidbodyTest, SleepStopsTheBodyAtOnce) {
  Rigidbody& body = LoneBall(1.0f);
  body.SetVelocity({3, 0, 0});
  body.AddForce({0, 100, 0});
  StepFrames(1);
  body.Sleep();
  EXPECT_TRUE(body.IsSleeping());
  EXPECT_EQ(body.velocity(), glm::vec3(0.0f));
  const glm::vec3 where = body.transform().position();
  StepFrames(5);
  EXPECT_EQ(body.transform().position(), where);
  EXPECT_EQ(body.velocity(), glm::vec3(0.0f));
}

// Three balls 10 units apart, so none touches another and one step can check three rules at once.
TEST_F(RigidbodyTest, GravityDragAndMassZero) {
  Rigidbody& falling = AddBody(MakeSphere("Falling", {0, 0, 0}), 0.0f, true);
  // A mass of zero would mean dividing by zero when forces are applied, so it is raised to the
  // smallest allowed mass.
  EXPECT_EQ(falling.mass(), Rigidbody::kMinMass);
  Rigidbody& floating = AddBody(MakeSphere("Floating", {10, 0, 0}));
  Rigidbody& dragged = AddBody(MakeSphere("Dragged", {20, 0, 0}));
  dragged.SetDrag(5.0f);
  dragged.SetAngularDrag(0.0f);
  dragged.SetVelocity({0, 0, 11});
  StepFrames(1);
  // Gravity is an acceleration, so even the tiny clamped mass falls at the usual rate: 9.81 x
  // 0.02, about 0.196 after one step.
  EXPECT_NEAR(falling.velocity().y, -9.81f * 0.02f, 1e-4f);
  EXPECT_EQ(floating.velocity(), glm::vec3(0.0f));
  // Drag divides the velocity by 1 + drag x step: 11 / (1 + 5 x 0.02) = 11 / 1.1 = 10. This form
  // slows a body without ever turning it round, however large the drag.
  EXPECT_NEAR(dragged.velocity().z, 11.0f / (1.0f + 5.0f * 0.02f), 1e-3f);
}

TEST_F(RigidbodyTest, KinematicBodyHasNoVelocityAndComesBackStill) {
  Rigidbody& body = LoneBall(1.0f);
  body.SetVelocity({4, 0, 0});
  StepFrames(1);
  // The level manager's unsticking: kinematic and at once dynamic again drops the reported speed.
  body.SetIsKinematic(true);
  // Read without a step in between, so the switch itself must clear the reported velocity.
  EXPECT_EQ(body.velocity(), glm::vec3(0.0f));
  body.SetIsKinematic(false);
  StepFrames(1);
  // Going back to dynamic must not restore the old 4 along x. Gravity is off, so nothing else
  // could add speed, and the body must still be awake.
  EXPECT_EQ(body.velocity(), glm::vec3(0.0f));
  EXPECT_FALSE(body.IsSleeping());
}

// Each bad write must be refused and logged, leaving the last good value in place. A single value
// that is not a number inside the solver would spread to whatever the body touches.
TEST_F(RigidbodyTest, ValuesThatAreNotNumbersNeverReachTheWorld) {
  std::vector<std::string> lines;
  const int sink = Log::AddSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  Rigidbody& body = LoneBall(1.0f);
  body.SetVelocity({1, 0, 0});
  const float nan = std::nanf("");
  body.SetVelocity({nan, 0, 0});
  body.SetAngularVelocity({0, nan, 0});
  body.AddForce({0, 0, nan});
  body.AddExplosionForce(nan, {0, 0, 0}, 3);
  body.SetMass(nan);
  StepFrames(1);
  // This one goes through the transform rather than the body, so it is met when the world picks up
  // moved transforms during the step.
  body.transform().SetPosition({nan, 0, 0});
  StepFrames(2);
  // The sink writes to a local vector through a reference, so it has to go before the test
  // returns.
  Log::RemoveSink(sink);
  // The one good velocity, set before the bad ones, is still in force.
  EXPECT_NEAR(body.velocity().x, 1.0f, 1e-5f);
  EXPECT_EQ(body.mass(), 1.0f);
  // The transform's bad pose was refused; the write-back gave it a sound one again.
  EXPECT_TRUE(IsFinite(body.transform().position()));
  // Six bad writes were made: velocity, angular velocity, force, explosion, mass and position.
  // Each gives at least one line; other log lines may come on top.
  EXPECT_GE(lines.size(), 6u);
}

// Deactivating takes the body out of the world, but its velocity has to be kept outside so that it
// can carry on when it returns.
TEST_F(RigidbodyTest, InactiveBodyKeepsItsMotion) {
  Rigidbody& body = LoneBall(1.0f);
  body.SetVelocity({2, 0, 0});
  StepFrames(1);
  EXPECT_EQ(world().bodyCount(), 1);
  body.object().SetActive(false);
  StepFrames(1);
  EXPECT_EQ(world().bodyCount(), 0);
  EXPECT_NEAR(body.velocity().x, 2.0f, 1e-5f);
  const float x = body.transform().position().x;
  body.object().SetActive(true);
  StepFrames(1);
  EXPECT_EQ(world().bodyCount(), 1);
  // The first step after reactivation already moves the ball by 2 x 0.02 = 0.04.
  EXPECT_NEAR(body.transform().position().x, x + 0.04f, 1e-4f);
}

// A shell's speed and whether its target can be pushed away.
struct ShellCase {
  const char* name;
  float speed;
  bool blockMoves;
};

class ShellTest : public RigidbodyTest, public ::testing::WithParamInterface<ShellCase> {};

// At 120 the shell covers 2.4 units per step and at 240 it covers 4.8. The block spans 5.5 to 6.5,
// so checks at step ends alone would see the shell at 4.8 and then at 7.2 or 9.6, never touching.
// The path between steps has to be swept.
TEST_P(ShellTest, FastShellDoesNotPassABlock) {
  Object& block = MakeBox("Block", {0, 0, 6});
  if (GetParam().blockMoves) AddBody(block, 1.0f);
  Object& shell = MakeSphere("Shell", {0, 0, 0}, 0.25f);
  Rigidbody& body = AddBody(shell, 5.0f);
  body.SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
  body.SetVelocity({0, 0, GetParam().speed});
  Record(shell);
  StepFrames(6);
  // Whatever became of the block, the shell met it and stayed on the near side.
  EXPECT_THAT(journal, ::testing::Contains("Shell.CollisionEnter(Block)"));
  // Compared with where the block is now, since a movable one is knocked along z.
  EXPECT_LT(shell.transform().position().z, block.transform().position().z);
}

INSTANTIATE_TEST_SUITE_P(Speeds, ShellTest,
                         ::testing::Values(ShellCase{"TopSpeedStatic", 120.0f, false},
                                           ShellCase{"TopSpeedBlockMoves", 120.0f, true},
                                           ShellCase{"TwiceTopSpeedStatic", 240.0f, false},
                                           ShellCase{"TwiceTopSpeedBlockMoves", 240.0f, true}),
                         [](const ::testing::TestParamInfo<ShellCase>& param) {
                           return std::string(param.param.name);
                         });

// A length too small to trust or not finite yields the zero vector, so callers can test for it
// instead of spreading bad values. Infinity matters as well, because dividing it by itself is not
// a number.
TEST(SafeNormalizeTest, ShortOrBrokenVectorsHaveNoDirection) {
  const float nan = std::nanf("");
  const float huge = std::numeric_limits<float>::infinity();
  EXPECT_EQ(SafeNormalize({0, 0, 0}), glm::vec3(0.0f));
  EXPECT_EQ(SafeNormalize({1e-6f, 0, 0}), glm::vec3(0.0f));
  EXPECT_EQ(SafeNormalize({nan, 1, 0}), glm::vec3(0.0f));
  EXPECT_EQ(SafeNormalize({huge, 0, 0}), glm::vec3(0.0f));
  EXPECT_EQ(SafeNormalize({0, 3, 4}), glm::vec3(0, 0.6f, 0.8f));
}

}  // namespace
}  // namespace qx::test

namespace qx::test {
namespace {

// Four separate columns start exactly at rest height, with the base's top at y = 0. A solver that
// jitters or lets bodies sink would push them off their starts or keep them awake.
TEST_F(RigidbodyTest, StacksOfEveryBlockShapeStayPutAndFallAsleep) {
  MakeBox("Base", {0, -0.5f, 0}, {12, 1, 12});
  std::vector<Rigidbody*> bodies;
  std::vector<glm::vec3> starts;
  // Names the block after its mesh, so a failure message tells which shape moved, and stores the
  // start for the comparison at the end.
  auto stack = [&](float x, const char* mesh, float y) {
    Object& block = scene().CreateObject(mesh);
    block.transform().SetPosition({x, y, 0});
    block.AddComponent<MeshCollider>()->SetMesh(mesh);
    bodies.push_back(&AddBody(block, 1.0f, true));
    starts.push_back(block.transform().position());
  };
  for (int level = 0; level < 6; ++level) stack(-3.0f, "Cube", 0.5f + level);
  for (int level = 0; level < 4; ++level) stack(0.0f, "Cylinder", 0.5f + level);
  stack(3.0f, "Cube", 0.5f);
  stack(3.0f, "Triangle", 1.5f);
  stack(5.0f, "Cube", 0.5f);
  // The equilateral prism is sqrt(3)/2 high with its origin at mid-height, so it sits sqrt(3)/4
  // above the cube's top at 1, about 1.433.
  stack(5.0f, "ETriangle", 1.0f + std::sqrt(3.0f) / 4.0f);
  // 250 steps are five seconds of simulated time, long enough for slow drift to add up past the
  // limit of 0.02.
  StepFrames(250);
  for (size_t i = 0; i < bodies.size(); ++i) {
    EXPECT_LT(glm::length(bodies[i]->transform().position() - starts[i]), 0.02f)
        << bodies[i]->name() << " " << i;
    EXPECT_TRUE(bodies[i]->IsSleeping()) << bodies[i]->name() << " " << i;
  }
}

}  // namespace
}  // namespace qx::test
