// How the world follows the scene: transforms that move, scales, layers, enabling and hierarchy.

#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Tags.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace qx::test {
namespace {

using ::testing::IsEmpty;
using ::testing::SizeIs;

class WorldSyncTest : public PhysicsFixture {
 protected:
  // The top face lies at y = 0, so a unit box or ball resting on it has its centre at 0.5. Each
  // call makes a new object.
  Object& Floor() { return MakeBox("Floor", {0, -0.5f, 0}, {20, 1, 20}); }
};

// The position written to the transform replaces the 0.06 travelled in the first step. The next
// step then adds 3 x 0.02 to the new x of 0, which shows that the velocity outlived the jump.
TEST_F(WorldSyncTest, MovingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
  Rigidbody& body = AddBody(MakeSphere("Ball", {0, 0, 0}));
  body.SetVelocity({3, 0, 0});
  StepFrames(1);
  body.transform().SetPosition({0, 0, 50});
  StepFrames(1);
  EXPECT_NEAR(body.transform().position().x, 0.06f, 1e-4f);
  EXPECT_NEAR(body.transform().position().z, 50.0f, 1e-4f);
  EXPECT_NEAR(body.velocity().x, 3.0f, 1e-4f);
}

// The crate's own local position is never written; its world pose changes through the parent
// alone, and the world has to notice that. It sits at the parent's origin, so the turn does not
// shift it.
TEST_F(WorldSyncTest, MovingTheParentCarriesTheBody) {
  Object& base = scene().CreateObject("Base");
  Object& crate = MakeBox("Crate", {0, 0, 0});
  crate.transform().SetParent(&base.transform());
  AddBody(crate);
  StepFrames(1);
  base.transform().SetPosition({0, 7, 0});
  base.transform().SetEulerAngles({0, 90, 0});
  StepFrames(1);
  EXPECT_NEAR(crate.transform().position().y, 7.0f, 1e-4f);
  // The old place must be empty too, or queries would find the crate where it used to be.
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.1f).size(), 0u);
  EXPECT_EQ(Physics::OverlapSphere({0, 7, 0}, 0.1f).size(), 1u);
}

// A sleeping body is not simulated, so moving its support away would leave it hanging in the air
// unless the move wakes it.
TEST_F(WorldSyncTest, BodiesLeftRestingOnAMovedBodyWakeAndFall) {
  Floor();
  Object& bottom = MakeBox("Bottom", {0, 0.5f, 0});
  Rigidbody& lower = AddBody(bottom, 1.0f, true);
  Rigidbody& upper = AddBody(MakeBox("Top", {0, 1.5f, 0}), 1.0f, true);
  // Both must be asleep first; an awake box would fall anyway and prove nothing.
  ASSERT_TRUE(StepUntil([&] { return lower.IsSleeping() && upper.IsSleeping(); }));
  bottom.transform().SetPosition({8, 0.5f, 0});
  // Falling one unit takes about 0.45 seconds, and 30 steps give 0.6, which leaves a little time
  // to land.
  StepFrames(30);
  EXPECT_NEAR(upper.transform().position().y, 0.5f, 0.05f);
}

// A body asleep on another that shrinks at once wakes and comes down onto the smaller one, whether the
// one below falls too or is held in place.
TEST_F(WorldSyncTest, BodiesLeftRestingOnAShrunkBodyWakeAndFall) {
  for (bool held : {false, true}) {
    Object& floor = Floor();
    Object& bottom = MakeBox("Bottom", {0, 0.5f, 0});
    Rigidbody& lower = AddBody(bottom, 1.0f, true);
    Object& top = MakeBox("Top", {0, 1.5f, 0});
    Rigidbody& upper = AddBody(top, 1.0f, true);
    ASSERT_TRUE(StepUntil([&] { return lower.IsSleeping() && upper.IsSleeping(); }));
    // In the free round this writes the value the body already has; in the held round it fixes the
    // lower box in mid-air at its present height.
    lower.SetIsKinematic(held);
    StepFrames(1);
    bottom.transform().SetLocalScale(glm::vec3(0.5f));
    StepFrames(60);
    // Held, the half-size box stays centred at 0.5; free, it drops onto the floor.
    const float below = held ? 0.75f : 0.5f;
    // Held, the lower box spans 0.25 to 0.75, so the upper one rests at 1.25. Free, its top comes
    // down to 0.5 and the upper one rests at 1.0.
    EXPECT_NEAR(top.transform().position().y, below + 0.5f, 0.05f) << (held ? "held" : "free");
    // The next round builds the same stack in the same place, so all three objects go first.
    for (Object* object : {&floor, &bottom, &top}) Destroy(object);
    StepFrames(1);
  }
}

// The ledge has no rigidbody, so the wake-up must come from the moved collider. Nothing else lies
// below: in 20 steps the crate falls about 0.8, from 0.5 to below zero.
TEST_F(WorldSyncTest, MovingAStaticColliderWakesWhatRestedOnIt) {
  Object& ledge = MakeBox("Ledge", {0, -0.5f, 0}, {4, 1, 4});
  Rigidbody& crate = AddBody(MakeBox("Crate", {0, 0.5f, 0}), 1.0f, true);
  ASSERT_TRUE(StepUntil([&] { return crate.IsSleeping(); }));
  ledge.transform().SetPosition({20, -0.5f, 0});
  StepFrames(20);
  EXPECT_LT(crate.transform().position().y, 0.0f);
}

// A scale for a ball of radius 0.5 and what queries should find. The largest axis sets the radius:
// {0.5, 2, 0.5} reaches 1.0 even along x. One axis at zero is enough to take the collider out,
// though the others are 1.
struct ScaleCase {
  const char* name;
  glm::vec3 scale;
  bool reachesOut;  // the sphere's surface reaches 0.9 from its centre
  bool collides;    // the collider is in the world at all
};

class ScaleTest : public WorldSyncTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaleTest, ShapeFollowsTheScale) {
  Object& ball = MakeSphere("Ball", {0, 0, 0});
  StepFrames(1);
  ball.transform().SetLocalScale(GetParam().scale);
  // No step runs after the scale is written, so the query itself has to bring the world up to
  // date.
  EXPECT_THAT(Physics::OverlapSphere({0.9f, 0, 0}, 0.01f), SizeIs(GetParam().reachesOut ? 1 : 0));
  // A query of radius zero asks whether the point itself lies inside a shape.
  EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, 0.0f), SizeIs(GetParam().collides ? 1 : 0));
  ball.transform().SetLocalScale(glm::vec3(1.0f));
  // Going back to full size must also bring back a collider that had been left out of the world.
  EXPECT_THAT(Physics::OverlapSphere({0.45f, 0, 0}, 0.01f), SizeIs(1));
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaleTest,
                         ::testing::Values(ScaleCase{"Doubled", {2, 2, 2}, true, true},
                                           ScaleCase{"LargestAxisCounts", {0.5f, 2, 0.5f}, true, true},
                                           ScaleCase{"Halved", {0.5f, 0.5f, 0.5f}, false, true},
                                           ScaleCase{"NearZero", {1e-6f, 1e-6f, 1e-6f}, false, false},
                                           ScaleCase{"FlatOnOneAxis", {1, 0, 1}, false, false}),
                         [](const ::testing::TestParamInfo<ScaleCase>& param) {
                           return std::string(param.param.name);
                         });

// Twice the height puts the centre at 1.0 above the floor instead of 0.5.
TEST_F(WorldSyncTest, ScaledBodyRestsOnItsScaledShape) {
  Floor();
  Object& crate = MakeBox("Crate", {0, 3, 0});
  crate.transform().SetLocalScale({1, 2, 1});
  Rigidbody& body = AddBody(crate, 1.0f, true);
  ASSERT_TRUE(StepUntil([&] { return body.IsSleeping(); }));
  EXPECT_NEAR(crate.transform().position().y, 1.0f, 0.02f);
}

// Shrinking pieces rescale their shapes in place every step; the body must keep resting on its new size,
// with bounds and mass that follow.
struct ShrinkCase {
  const char* name;
  const char* mesh;
  float restHeightAtFullSize;  // of the centre above the floor
};

class ShrinkTest : public WorldSyncTest, public ::testing::WithParamInterface<ShrinkCase> {};

// Lets the piece settle at full size, shrinks it a little in each step while it rests, then checks
// its height and its bounds.
TEST_P(ShrinkTest, ShrinkingBodySettlesOnItsShrunkShape) {
  Floor();
  Object& piece = scene().CreateObject("Piece");
  piece.transform().SetPosition({0, GetParam().restHeightAtFullSize, 0});
  piece.AddComponent<MeshCollider>()->SetMesh(GetParam().mesh);
  Rigidbody& body = AddBody(piece, 0.1f, true);
  StepFrames(5);
  for (int step = 1; step <= 40; ++step) {
    // The scale is worked out from full size each time: 0.985 in the first step and 1 - 0.015 x 40
    // = 0.4 in the last.
    piece.transform().SetLocalScale(glm::vec3(1.0f - 0.015f * static_cast<float>(step)));
    StepFrames(1);
  }
  ASSERT_TRUE(StepUntil([&] { return body.IsSleeping(); }));
  // At scale 0.4 a centre that rested at 0.5 must come to rest at 0.2. A shape left at its old
  // size would stay higher; one that lost its contact would sink.
  EXPECT_NEAR(piece.transform().position().y, 0.4f * GetParam().restHeightAtFullSize, 0.03f);
  EXPECT_NEAR(piece.transform().position().x, 0.0f, 0.05f);
  // Its bounds are those of the shrunk shape: nothing where the full-size one reached.
  const glm::vec3 centre = piece.transform().position();
  // Probes 0.6 x 0.5 = 0.3 above the centre: outside the shrunk half-height of 0.2 but inside the
  // old 0.5.
  EXPECT_THAT(Physics::OverlapSphere(centre + glm::vec3(0, 0.6f * GetParam().restHeightAtFullSize, 0), 0.01f),
              IsEmpty());
  EXPECT_THAT(Physics::OverlapSphere(centre, 0.01f), SizeIs(1));
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShrinkTest,
                         ::testing::Values(ShrinkCase{"Box", "Cube", 0.5f},
                                           ShrinkCase{"Sphere", "Sphere", 0.5f},
                                           ShrinkCase{"Hull", "Cylinder", 0.5f}),
                         [](const ::testing::TestParamInfo<ShrinkCase>& param) {
                           return std::string(param.param.name);
                         });

// The query comes before the count in the disabled half, with no step between, so the query has to
// apply the change and the count then shows it.
TEST_F(WorldSyncTest, DisabledColliderLeavesTheWorld) {
  Object& block = MakeBox("Block", {0, 0, 0});
  StepFrames(1);
  EXPECT_EQ(world().staticOrTriggerCount(), 1);
  block.GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, 0.1f), IsEmpty());
  EXPECT_EQ(world().staticOrTriggerCount(), 0);
  block.GetComponent<BoxCollider>()->SetEnabled(true);
  EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, 0.1f), SizeIs(1));
}

// Floor on layer 9, ball on layer 8, either from the start or after it has already rested for ten
// steps on layer 0.
struct LayerCase {
  const char* name;
  bool ignore;
  bool changeLayerLater;
  bool restsOnFloor;
};

class LayerTest : public WorldSyncTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(LayerTest, MatrixDecidesWhatTouches) {
  Object& floor = Floor();
  floor.SetLayer(9);
  Object& ball = MakeSphere("Ball", {0, 0.5f, 0});
  // Only the pair 8 and 9 is ignored, so on layer 0 the ball first gets a real contact with the
  // floor. The later change of layer must break that contact.
  ball.SetLayer(GetParam().changeLayerLater ? 0 : 8);
  Rigidbody& body = AddBody(ball, 1.0f, true);
  Physics::IgnoreLayerCollision(8, 9, GetParam().ignore);
  // Asked with the layers swapped: the matrix is symmetric.
  EXPECT_EQ(Physics::GetIgnoreLayerCollision(9, 8), GetParam().ignore);
  StepFrames(10);
  if (GetParam().changeLayerLater) ball.SetLayer(8);
  StepFrames(30);
  // A ball that passes through has 30 steps or more to fall, well over a unit, so the limit of 0.4
  // clearly separates it from one resting at 0.5.
  EXPECT_EQ(body.transform().position().y > 0.4f, GetParam().restsOnFloor);
}

INSTANTIATE_TEST_SUITE_P(Layers, LayerTest,
                         ::testing::Values(LayerCase{"Collide", false, false, true},
                                           LayerCase{"Ignore", true, false, false},
                                           LayerCase{"IgnoreAfterALayerChange", true, true, false}),
                         [](const ::testing::TestParamInfo<LayerCase>& param) {
                           return std::string(param.param.name);
                         });

// The leg has a collider but no rigidbody, so it belongs to the nearest one above it. Both boxes
// must fall as one body and land level.
TEST_F(WorldSyncTest, CollidersOnChildrenJoinTheParentsBody) {
  Floor();
  Object& bench = MakeBox("Seat", {0, 3, 0});
  Object& leg = MakeBox("Leg", {0, 0, 0});
  leg.transform().SetParent(&bench.transform(), false);
  leg.transform().SetLocalPosition({2, 0, 0});
  Rigidbody& body = AddBody(bench, 1.0f, true);
  StepFrames(1);
  EXPECT_EQ(leg.GetComponent<Collider>()->attachedRigidbody(), &body);
  EXPECT_EQ(world().bodyCount(), 1);
  // Two equal boxes: the body turns about the point between them.
  EXPECT_NEAR(body.worldCenterOfMass().x, 1.0f, 1e-4f);
  ASSERT_TRUE(StepUntil([&] { return body.IsSleeping(); }));
  EXPECT_NEAR(bench.transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(leg.transform().position().y, 0.5f, 0.02f);
}

TEST_F(WorldSyncTest, HullsTurnAboutTheirCentreOfVolume) {
  Object& prism = scene().CreateObject("Prism");
  prism.AddComponent<MeshCollider>()->SetMesh("ETriangle");
  Rigidbody& body = AddBody(prism);
  StepFrames(1);
  // The equilateral cross-section of height sqrt(3)/2 has its centroid a third of the way up.
  EXPECT_NEAR(body.worldCenterOfMass().y, -std::sqrt(3.0f) / 12.0f, 1e-4f);
}

// The names resolve to layers 5 and 4. One listed pair has to block both orders and clear the
// matching bit in the mask, while other pairs still collide.
TEST(LayerCollisionMatrixTest, ReadsIgnoredPairsByName) {
  LayerCollisionMatrix matrix;
  const uint64_t before = matrix.version();
  ASSERT_TRUE(matrix.Read(nlohmann::json::parse(R"({"layerCollisions": {"ignore": [["UI", "Water"]]}})")));
  EXPECT_FALSE(matrix.Collide(5, 4));
  EXPECT_FALSE(matrix.Collide(4, 5));
  EXPECT_TRUE(matrix.Collide(5, 5));
  EXPECT_EQ(matrix.Mask(4) & (1u << 5), 0u);
  // The version must grow with the change, so anyone who compares it can tell that the matrix is
  // different.
  EXPECT_GT(matrix.version(), before);
  // Settings without a layerCollisions section are valid, not an error.
  EXPECT_TRUE(matrix.Read(nlohmann::json::parse(R"({"tags": []})")));
}

// A section is taken as a whole or not at all. The last text starts with a good pair, and that
// pair must still collide after the unknown name is refused.
TEST(LayerCollisionMatrixTest, RefusesBadSectionsWholly) {
  const char* bad[] = {
      R"({"layerCollisions": [1]})",
      R"({"layerCollisions": {"ignore": [["UI"]]}})",
      R"({"layerCollisions": {"ignore": [["UI", "Water"], ["UI", "NoSuchLayer"]]}})",
  };
  for (const char* text : bad) {
    // A fresh matrix for each text, so one refusal cannot hide behind another.
    LayerCollisionMatrix matrix;
    const auto read = matrix.Read(nlohmann::json::parse(text));
    EXPECT_FALSE(read) << text;
    EXPECT_TRUE(matrix.Collide(5, 4)) << text;
  }
  LayerCollisionMatrix matrix;
  EXPECT_THAT(matrix.Read(nlohmann::json::parse(bad[2])).error(), ::testing::HasSubstr("NoSuchLayer"));
}

// Layer names and the resource root are global; the test puts them back however it ends.
struct RestoreGlobals {
  RestoreGlobals() {
    for (int layer = 0; layer < LayerMask::kLayerCount; ++layer)
      names.push_back(LayerMask::LayerToName(layer));
  }
  // Runs on every way out of the scope, including the early return of a failed ASSERT.
  ~RestoreGlobals() {
    (void)LayerMask::SetNames(names);
    Resources::SetRoot(QX_DEFAULT_ASSETS_DIR);
  }
  std::vector<std::string> names;
};

TEST_F(WorldSyncTest, ABadPoseIsReportedOnceNotEveryStep) {
  std::vector<std::string> warnings;
  const int sink = Log::AddSink([&](LogLevel level, std::string_view message) {
    // Keeps just the warnings and errors that name this test's object; other messages would upset
    // the exact count below.
    if (level != LogLevel::Info && message.find("BadPose") != std::string_view::npos)
      warnings.emplace_back(message);
  });
  Object& box = MakeBox("BadPose", {0, 1, 0});
  AddBody(box);
  StepFrames(2);
  const float nan = std::nanf("");
  for (int frame = 0; frame < 30; ++frame) {
    // Both values are written in each of the 30 frames, 60 bad writes in all, yet the log may hold
    // just one line for each kind.
    box.transform().SetPosition({nan, 1, 0});  // moved every frame, as a broken script would
    box.transform().SetLocalScale({1, nan, 1});
    StepFrames(1);
  }
  Log::RemoveSink(sink);
  EXPECT_EQ(warnings.size(), 2u) << "one line for the pose, one for the scale";
}

TEST_F(WorldSyncTest, ProjectSettingsGiveTheMatrix) {
  // Has to come before the engine loads the settings, because it saves the names held at this
  // moment.
  RestoreGlobals restore;
  TempFolder assets;
  // A name's place in the list is its layer number, so the empty strings keep "Objects" at 8 and
  // "Ghost" at 10. The ignored pair is written in the opposite order to the question asked below.
  assets.Write("ProjectSettings.json",
               R"({"layers": ["Default", "", "", "", "", "", "", "", "Objects", "", "Ghost"],
                   "layerCollisions": {"ignore": [["Ghost", "Objects"]]}})");
  EngineOptions options;
  options.assetsRoot = assets.path();
  StartEngine(options);
  ASSERT_TRUE(engine().LoadProjectSettings());
  StepFrames(1);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 10));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));
}

}  // namespace
}  // namespace qx::test
