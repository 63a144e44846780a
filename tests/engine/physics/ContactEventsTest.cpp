/*
 * Steps small physics scenes and compares the contact and trigger calls that objects receive with
 * an expected journal. A scene is built with the fixture's helpers, recorders are attached to the
 * objects whose calls matter, and each step then appends lines to the shared journal in the order
 * the calls arrive. Tests often clear the journal after a settling phase, so that what follows is
 * judged alone. Besides the enter, stay and exit sequence, the scenes cover sleeping bodies,
 * objects that leave the world, and handlers that change the world while they are being called.
 */
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace qx::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ContactEventsTest : public PhysicsFixture {};

// Each step the ball is placed touching the block or clear of it; the table gives what the ball hears.
struct SequenceCase {
  const char* name;
  bool trigger;
  std::vector<std::string> expected;
};

// The fixture already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class ContactSequenceTest : public ContactEventsTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(ContactSequenceTest, EnterStayExitFollowTheTouchingSteps) {
  // One entry per step, matched by position with the expected list. The two clear steps in a row
  // show that an exit is sent once, and the last touch that a new enter follows it.
  const std::vector<bool> touching = {false, true, true, true, false, false, true};
  Object& block = MakeBox("Block", {0, 0, 0});
  block.GetComponent<BoxCollider>()->SetIsTrigger(GetParam().trigger);
  Object& ball = MakeSphere("Ball", {0, 5, 0});
  AddBody(ball);
  Record(ball);
  std::vector<std::string> heard;
  for (bool touch : touching) {
    // Moving the transform teleports the ball and keeps it awake.
    ball.transform().SetPosition({0, touch ? 0.95f : 3.0f, 0});
    // Clearing before each step leaves just that step's call in the journal; "-" stands for a
    // silent step, and the size check catches a call sent twice.
    journal.clear();
    StepFrames(1);
    heard.push_back(journal.empty() ? "-" : journal.front());
    EXPECT_LE(journal.size(), 1u);
  }
  // Sphere radius 0.5 plus half the box height 0.5 makes 1.0 the touching distance, so 0.95
  // overlaps by 0.05 and 3.0 is well clear.
  EXPECT_EQ(heard, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ContactSequenceTest,
    ::testing::Values(SequenceCase{"Collision",
                                   false,
                                   {"-", "Ball.CollisionEnter(Block)", "Ball.CollisionStay(Block)",
                                    "Ball.CollisionStay(Block)", "Ball.CollisionExit(Block)", "-",
                                    "Ball.CollisionEnter(Block)"}},
                      SequenceCase{"Trigger",
                                   true,
                                   {"-", "Ball.TriggerEnter(Block)", "Ball.TriggerStay(Block)",
                                    "Ball.TriggerStay(Block)", "Ball.TriggerExit(Block)", "-",
                                    "Ball.TriggerEnter(Block)"}}),
    [](const ::testing::TestParamInfo<SequenceCase>& param) { return std::string(param.param.name); });

TEST_F(ContactEventsTest, TriggerStaysEveryStepWhileASleepingBodyRestsInside) {
  MakeBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
  // The zone spans y from -0.5 to 1.5 and the crate from 0 to 1, so the crate rests on the floor
  // wholly inside the zone.
  Object& zone = MakeBox("Zone", {0, 0.5f, 0}, {2, 2, 2});
  zone.GetComponent<BoxCollider>()->SetIsTrigger(true);
  Record(zone);
  Object& crate = MakeBox("Crate", {0, 0.5f, 0});
  Rigidbody& body = AddBody(crate, 1.0f, true);
  // The crate must be asleep before the count starts, since the point is that trigger stays go on
  // without any movement.
  ASSERT_TRUE(StepUntil([&] { return body.IsSleeping(); }));
  journal.clear();
  StepFrames(10);
  EXPECT_TRUE(body.IsSleeping());
  // Ten steps must give exactly ten lines. Counting one exact string ignores whatever else the
  // zone may hear.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Zone.TriggerStay(Crate)"), 10);
}

TEST_F(ContactEventsTest, WhatStaysKeepsItsPairsWhenMostOfTheWorldLeavesAtOnce) {
  // The zone and the sleeping crate never move, so only the pair kept from before tells the world
  // that they still overlap; the level around them leaves in one destroy, as an unload does.
  MakeBox("Floor", {0, -0.5f, 0}, {40, 1, 40});
  Object& zone = MakeBox("Zone", {0, 0.5f, 0}, {2, 2, 2});
  zone.GetComponent<BoxCollider>()->SetIsTrigger(true);
  Record(zone);
  Object& crate = MakeBox("Crate", {0, 0.5f, 0});
  Rigidbody& body = AddBody(crate, 1.0f, true);
  Object& level = scene().CreateObject("Level");
  // Builds five rows of six blocks: i = 7 gives x = 8 + 1.1 = 9.1 and y = 0.5 + 1 = 1.5. The 1.1
  // spacing keeps columns of unit boxes apart, and the row height of 1 stacks them without a gap.
  for (int i = 0; i < 30; ++i) {
    Object& block =
        MakeBox("Block", {8.0f + 1.1f * static_cast<float>(i % 6), 0.5f + static_cast<float>(i / 6), 0});
    // Parenting to the level is what lets a single Destroy take all thirty blocks away together.
    block.transform().SetParent(&level.transform());
    AddBody(block, 1.0f, true);
  }
  ASSERT_TRUE(StepUntil([&] { return body.IsSleeping(); }));
  StepFrames(3);
  journal.clear();
  scene().Destroy(&level);
  scene().FlushDestroyed();
  StepFrames(5);
  // Just the crate remains. The floor and the zone have colliders but no Rigidbody, so they don't
  // count as bodies.
  EXPECT_EQ(world().bodyCount(), 1);
  EXPECT_TRUE(body.IsSleeping());
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Zone.TriggerStay(Crate)"), 5);
  // A lost pair that is found again would show up here as an exit, or as a missing stay in the
  // count above.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Zone.TriggerExit(Crate)"), 0);
}

// The opposite of a trigger: a solid contact falls silent while its body sleeps, though the two
// shapes still touch.
TEST_F(ContactEventsTest, RestingStackSendsNoStayOnceAsleep) {
  MakeBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
  Object& crate = MakeBox("Crate", {0, 0.5f, 0});
  Rigidbody& body = AddBody(crate, 1.0f, true);
  Record(crate);
  ASSERT_TRUE(StepUntil([&] { return body.IsSleeping(); }));
  journal.clear();
  StepFrames(5);
  EXPECT_THAT(journal, IsEmpty());
}

// A crate asleep on the floor is set aside as resting; what then happens to it decides what the floor
// hears: waking is no new contact, leaving is an exit, and a destroyed crate leaves nothing behind.
struct RestingCase {
  const char* name;
  std::function<void(Object& crate, Scene& scene)> act;
  std::vector<std::string> floorHears;
};

class RestingPairTest : public ContactEventsTest, public ::testing::WithParamInterface<RestingCase> {};

TEST_P(RestingPairTest, SleepingPairsAreLookedAtAgainWhenASideChanges) {
  Object& floor = MakeBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
  Object& crate = MakeBox("Crate", {0, 0.5f, 0});
  Rigidbody& body = AddBody(crate, 1.0f, true);
  Record(floor);
  ASSERT_TRUE(StepUntil([&] { return body.IsSleeping(); }));
  StepFrames(2);
  // Two steps after falling asleep, the crate and floor pair must be on the resting list;
  // otherwise the change below would not test that path.
  EXPECT_EQ(world().restingPairCount(), 1u);
  journal.clear();
  // The change happens between steps, so the single step after it must notice it and send the
  // matching call.
  GetParam().act(crate, scene());
  StepFrames(1);
  EXPECT_EQ(journal, GetParam().floorHears);
  // Nothing is left over: at most the one pair, resting again.
  StepFrames(60);
  // An upper bound, because three of the four changes leave no pair at all, while a woken crate
  // may have settled back into one.
  EXPECT_LE(world().restingPairCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RestingPairTest,
    ::testing::Values(RestingCase{"Woken",
                                  [](Object& crate, Scene&) {
                                    crate.GetComponent<Rigidbody>()->SetVelocity({0.5f, 0, 0});
                                  },
                                  {"Floor.CollisionStay(Crate)"}},
                      RestingCase{"Deactivated",
                                  [](Object& crate, Scene&) { crate.SetActive(false); },
                                  {"Floor.CollisionExit(Crate)"}},
                      RestingCase{
                          "ColliderDisabled",
                          [](Object& crate, Scene&) { crate.GetComponent<BoxCollider>()->SetEnabled(false); },
                          {"Floor.CollisionExit(Crate)"}},
                      RestingCase{"Destroyed",
                                  [](Object& crate, Scene& scene) {
                                    // Destroy followed by the flush removes the crate before the
                                    // next step, so the floor has no other side left to name and
                                    // hears no exit.
                                    scene.Destroy(&crate);
                                    scene.FlushDestroyed();
                                  },
                                  {}}),
    [](const ::testing::TestParamInfo<RestingCase>& param) { return std::string(param.param.name); });

TEST_F(ContactEventsTest, EveryActiveComponentOfBothObjectsHearsIt) {
  Object& block = MakeBox("Block", {0, 0, 0});
  Record(block);
  // This second recorder on the block is disabled, so the block writes one line while the two
  // enabled recorders on the ball write one each.
  Record(block).SetEnabled(false);
  Object& ball = MakeSphere("Ball", {0, 0.95f, 0});
  AddBody(ball);
  Record(ball);
  Record(ball);
  StepFrames(1);
  EXPECT_THAT(journal, ElementsAre("Block.CollisionEnter(Ball)", "Ball.CollisionEnter(Block)",
                                   "Ball.CollisionEnter(Block)"));
}

TEST_F(ContactEventsTest, CollisionTellsTheOtherSideAndPointsAtTheReceiver) {
  Object& floor = MakeBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
  ContactRecorder& floorHears = Record(floor);
  Object& ball = MakeSphere("Ball", {0, 0.6f, 0});
  Rigidbody& body = AddBody(ball, 2.0f);
  ContactRecorder& ballHears = Record(ball);
  body.SetVelocity({0, -5, 0});
  // The gap is 0.6 - 0.5 = 0.1 and the ball falls at 5 units a second, so ten steps are plenty for
  // the first contact.
  ASSERT_TRUE(StepUntil([&] { return !journal.empty(); }, 10));

  const Collision& onBall = ballHears.lastCollision;
  EXPECT_EQ(onBall.collider, floor.GetComponent<Collider>());
  // The floor has no Rigidbody, so its side of the collision reports a null one; code that reads
  // it must check first.
  EXPECT_EQ(onBall.rigidbody, nullptr);
  EXPECT_EQ(onBall.object, &floor);
  EXPECT_EQ(onBall.thisCollider, ball.GetComponent<Collider>());
  ASSERT_GT(onBall.contactCount(), 0);
  // The normal points from the other object towards the receiver: up for the ball here, down for
  // the floor below. The impulse changes sign in the same way.
  EXPECT_NEAR(onBall.contacts[0].normal.y, 1.0f, 1e-3f);
  EXPECT_GT(onBall.impulse.y, 0.0f);
  // The speed is the one of the approach. A value taken after the contact was resolved would no
  // longer point down this fast.
  EXPECT_LT(onBall.relativeVelocity.y, -1.0f);

  const Collision& onFloor = floorHears.lastCollision;
  EXPECT_EQ(onFloor.rigidbody, &body);
  EXPECT_NEAR(onFloor.contacts[0].normal.y, -1.0f, 1e-3f);
  EXPECT_LT(onFloor.impulse.y, 0.0f);
}

// Contact calls run game code, which may remove the very object that is next in line to be called
// and add new ones, so delivery has to cope with both.
TEST_F(ContactEventsTest, HandlersMayCreateAndDestroyBodies) {
  Object& block = MakeBox("Block", {0, 0, 0});
  ContactRecorder& blockHears = Record(block);
  Object& ball = MakeSphere("Ball", {0, 0.95f, 0});
  AddBody(ball);
  ContactRecorder& ballHears = Record(ball);
  Ref<Object> spawned;
  // The block hears first (created first) and destroys the ball: the ball, being destroyed, hears nothing.
  blockHears.onCollisionEnter = [&](const Collision& collision) {
    // The ball must drop out of delivery and of queries at once, even though this call is still
    // running.
    Destroy(collision.object);
    // Queries work inside a handler: the world is not stepping, and it already left the ball out.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.1f).size(), 1u);
    EXPECT_THAT(Physics::OverlapSphere({0, 0.95f, 0}, 0.1f), IsEmpty());
    Object& made = MakeSphere("Made", {5, 0, 0});
    // The gap between the surfaces is 5 - 0.5 - 0.5 = 4 units, which 20 units a second covers well
    // within the 30 steps allowed below.
    AddBody(made).SetVelocity({-20, 0, 0});
    Record(made);
    spawned = &made;
  };
  ballHears.onCollisionEnter = [&](const Collision&) {
    ADD_FAILURE() << "a destroyed object heard a contact";
  };
  StepFrames(1);
  EXPECT_THAT(journal, ElementsAre("Block.CollisionEnter(Ball)"));
  journal.clear();
  // Left in place, the handler would run again on the next contact, destroy "Made" before it hears
  // anything and spawn another.
  blockHears.onCollisionEnter = nullptr;
  // The ball is gone without an exit; the new body flies into the block and is heard there.
  ASSERT_TRUE(StepUntil([&] { return !journal.empty(); }, 30));
  EXPECT_TRUE(spawned);
  EXPECT_THAT(journal, ElementsAre("Block.CollisionEnter(Made)", "Made.CollisionEnter(Block)"));
}

// Unlike destruction, deactivation sends an exit, but just to the side that is still active; the
// ball has a recorder too and stays silent.
TEST_F(ContactEventsTest, DeactivatedSideLeavesAndTheOtherHearsTheExit) {
  Object& block = MakeBox("Block", {0, -0.5f, 0}, {10, 1, 10});
  Record(block);
  Object& ball = MakeSphere("Ball", {0, 0.5f, 0});
  AddBody(ball, 1.0f, true);
  Record(ball);
  StepFrames(2);
  journal.clear();
  ball.SetActive(false);
  EXPECT_EQ(world().bodyCount(), 1);  // not yet: the world catches up at its next sync
  StepFrames(1);
  EXPECT_EQ(world().bodyCount(), 0);
  EXPECT_THAT(journal, ElementsAre("Block.CollisionExit(Ball)"));
}

TEST_F(ContactEventsTest, TriggerOnAMovingBodyFollowsIt) {
  Object& post = MakeBox("Post", {0, 0, 10});
  Record(post);
  Object& probe = MakeSphere("Probe", {0, 0, 0});
  probe.GetComponent<SphereCollider>()->SetIsTrigger(true);
  AddBody(probe).SetVelocity({0, 0, 25});
  // The probe overlaps the post while its centre is between z = 9 and z = 11. At 25 units a second
  // it has passed both ends by the last step, so enter and exit must both be there.
  StepFrames(30);
  EXPECT_THAT(journal, ::testing::Contains("Post.TriggerEnter(Probe)"));
  EXPECT_THAT(journal, ::testing::Contains("Post.TriggerExit(Probe)"));
}

TEST_F(ContactEventsTest, KinematicTriggerSweepsUpStaticAndMovingColliders) {
  // The black hole: a kinematic body whose only collider is a trigger, moved by its transform.
  Object& hole = MakeSphere("Hole", {0, 0, 0}, 1.0f);
  hole.GetComponent<SphereCollider>()->SetIsTrigger(true);
  AddBody(hole).SetIsKinematic(true);
  Record(hole);
  MakeBox("Base", {0, 0, 4});
  AddBody(MakeBox("Block", {0, 0, 8}));
  for (int frame = 0; frame < 60; ++frame) {
    // Sixty moves of 0.2 carry the hole 12 units, past the base at 4 and the block at 8. Neither
    // partner is moving, so the overlaps have to be found from the hole's motion alone.
    hole.transform().Translate({0, 0, 0.2f}, true);
    StepFrames(1);
  }
  EXPECT_THAT(journal, ::testing::Contains("Hole.TriggerEnter(Base)"));
  EXPECT_THAT(journal, ::testing::Contains("Hole.TriggerEnter(Block)"));
}

TEST_F(ContactEventsTest, BodyWithASolidAndATriggerHearsOthersNotItself) {
  // An electrostatic shell: a solid ball inside a wider trigger, on one body.
  MakeBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
  Object& shell = MakeSphere("Shell", {0, 0.25f, 0}, 0.25f);
  auto* field = shell.AddComponent<SphereCollider>();
  field->SetRadius(2.0f);
  field->SetIsTrigger(true);
  AddBody(shell, 1.0f, true);
  Record(shell);
  // The near face of this box is at x = 1.0: inside the trigger's radius of 2.0 but beyond the
  // solid sphere's 0.25, so it can be heard just as a trigger.
  MakeBox("Near", {1.5f, 0.5f, 0});
  StepFrames(3);
  EXPECT_THAT(journal, ::testing::Contains("Shell.TriggerEnter(Near)"));
  EXPECT_THAT(journal, ::testing::Contains("Shell.TriggerStay(Near)"));
  EXPECT_THAT(journal, ::testing::Contains("Shell.CollisionEnter(Floor)"));
  // The solid sphere lies inside the trigger of its own body, so that pair overlaps on each step
  // and has to be left out.
  EXPECT_THAT(journal, ::testing::Not(::testing::Contains("Shell.TriggerEnter(Shell)")));
}

}  // namespace
}  // namespace qx::test
