/*
 * Checks what the static Physics queries report for small scenes with known geometry: overlapping
 * spheres, swept spheres and rays. Most tests place colliders and query at once without stepping,
 * so the queries themselves have to take in new and moved objects; the others step first to look
 * at bodies the simulation has moved. Distances are chosen just to either side of a surface, so a
 * test against bounding boxes in place of the real shape would fail. The remaining cases deal with
 * result order, layer masks, triggers and input that is not a number.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace qx::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class QueriesTest : public PhysicsFixture {
 protected:
  // Keeps the order of the query result, which the ElementsAre checks rely on.
  std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (Collider* collider : colliders) names.push_back(collider->name());
    return names;
  }
};

// Spheres around the corner (0.5, 0.5, 0.5) of a unit box: the corner is sqrt(3) x 0.2 = 0.3464 from
// each centre, while every one of them overlaps the box's bounds.
struct CornerCase {
  const char* name;
  const char* shape;
  float radius;
  bool overlaps;
};

class OverlapCornerTest : public QueriesTest, public ::testing::WithParamInterface<CornerCase> {};

// The corner is 0.2 away on each axis, so a radius of 0.33 falls short of 0.3464 and 0.36 reaches
// it. The same box is tried as a static collider, as a mesh and on a body, since all three must
// agree.
TEST_P(OverlapCornerTest, SphereNearACornerOverlapsOnlyWhenItReachesIt) {
  Object& block = scene().CreateObject("Block");
  const std::string shape = GetParam().shape;
  if (shape == "Box") block.AddComponent<BoxCollider>();
  if (shape == "MeshCube") block.AddComponent<MeshCollider>()->SetMesh("Cube");
  if (shape == "Body") {
    block.AddComponent<BoxCollider>();
    AddBody(block);
  }
  const auto found = Physics::OverlapSphere(glm::vec3(0.7f), GetParam().radius);
  EXPECT_EQ(found.size(), GetParam().overlaps ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Shapes, OverlapCornerTest,
                         ::testing::Values(CornerCase{"BoxShort", "Box", 0.33f, false},
                                           CornerCase{"BoxLong", "Box", 0.36f, true},
                                           CornerCase{"MeshCubeShort", "MeshCube", 0.33f, false},
                                           CornerCase{"BodyShort", "Body", 0.33f, false},
                                           CornerCase{"BodyLong", "Body", 0.36f, true}),
                         [](const ::testing::TestParamInfo<CornerCase>& param) {
                           return std::string(param.param.name);
                         });

TEST_F(QueriesTest, RoundAndSlantedShapesAreExact) {
  // A cylinder of radius 0.5: a point on the diagonal of its bounds at 0.55 from the axis is outside.
  Object& drum = scene().CreateObject("Drum");
  drum.AddComponent<MeshCollider>()->SetMesh("Cylinder");
  const glm::vec3 diagonal = glm::normalize(glm::vec3(1, 0, 1));
  // At 0.55 along the diagonal, x and z are each about 0.389, inside the bounds of 0.5, yet the
  // sphere's nearest point is 0.53 from the axis and so outside the cylinder.
  EXPECT_THAT(Physics::OverlapSphere(diagonal * 0.55f, 0.02f), IsEmpty());
  EXPECT_EQ(Physics::OverlapSphere(diagonal * 0.45f, 0.02f).size(), 1u);

  // A right-angle prism fills only the half of its bounds below the slope x + y = 0.
  Object& wedge = scene().CreateObject("Wedge");
  wedge.transform().SetPosition({5, 0, 0});
  wedge.AddComponent<MeshCollider>()->SetMesh("Triangle");
  // Relative to the wedge this is (0.3, 0.3), about 0.42 from the slope and out of reach of radius
  // 0.1; the next point, (-0.2, -0.2), lies on the solid side.
  EXPECT_THAT(Physics::OverlapSphere({5.3f, 0.3f, 0}, 0.1f), IsEmpty());
  EXPECT_EQ(Physics::OverlapSphere({4.8f, -0.2f, 0}, 0.1f).size(), 1u);

  // A box turned 45 degrees about Y reaches sqrt(0.5) along X.
  Object& turned = MakeBox("Turned", {10, 0, 0});
  turned.transform().SetEulerAngles({0, 45, 0});
  // The tip is at 10 + 0.7071. A centre at 10.69 is inside it, while 10.73 - 0.02 = 10.71 just
  // misses.
  EXPECT_EQ(Physics::OverlapSphere({10.69f, 0, 0}, 0.02f).size(), 1u);
  EXPECT_THAT(Physics::OverlapSphere({10.73f, 0, 0}, 0.02f), IsEmpty());
}

TEST_F(QueriesTest, OverlapFiltersByLayerAndLeavesTriggersOut) {
  Object& onDefault = MakeBox("OnDefault", {0, 0, 0});
  Object& onObjects = MakeBox("OnObjects", {0.2f, 0, 0});
  onObjects.SetLayer(8);
  Object& zone = MakeBox("Zone", {0, 0.2f, 0});
  zone.SetLayer(8);
  // The zone shares layer 8 with "OnObjects", so its absence from the masked result is due to its
  // being a trigger and not to the mask.
  zone.GetComponent<BoxCollider>()->SetIsTrigger(true);
  (void)onDefault;
  EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 0}, 1.0f)), ElementsAre("OnDefault", "OnObjects"));
  // The mask has one bit per layer, so layer 8 is 1u << 8; passing a plain 8 would select layer 3.
  EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 0}, 1.0f, 1u << 8)), ElementsAre("OnObjects"));
  EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, 1.0f, 1u << 3), IsEmpty());
}

TEST_F(QueriesTest, OverlapListsCollidersInCreationOrder) {
  // Static, dynamic and the two parts of one body, made in an order unrelated to where they are.
  Object& third = MakeBox("Third", {0.3f, 0, 0});
  Object& first = MakeSphere("First", {-0.3f, 0, 0});
  AddBody(first);
  Object& compound = scene().CreateObject("Compound");
  Object& part = scene().CreateObject("Part", &compound.transform());
  // The child gets its collider before the parent does, though the parent object is older. "Part"
  // must therefore be listed before "Compound": the order is that of the colliders.
  part.AddComponent<BoxCollider>();
  compound.AddComponent<SphereCollider>();
  AddBody(compound);
  StepFrames(1);
  (void)third;
  EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 0}, 1.0f)),
              ElementsAre("Third", "First", "Part", "Compound"));
}

TEST_F(QueriesTest, QueriesSeeTransformsMovedThisFrame) {
  Object& crate = MakeBox("Crate", {0, 0, 0});
  AddBody(crate);
  StepFrames(1);
  // No step runs between this move and the queries, so they must pick up the new position
  // themselves and drop the old one.
  crate.transform().SetPosition({20, 0, 0});
  EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, 0.1f), IsEmpty());
  EXPECT_EQ(Physics::OverlapSphere({20, 0, 0}, 0.1f).size(), 1u);
}

TEST_F(QueriesTest, QueriesFindBodiesWhereTheStepLeftThem) {
  Object& ball = MakeSphere("Ball", {0, 0, 0}, 0.2f);
  AddBody(ball).SetVelocity({50, 0, 0});
  StepFrames(1);
  const glm::vec3 now = ball.transform().position();
  // One step at 50 units a second moves the ball by 1.0. With a radius of 0.2 it is then well
  // clear of the origin, so a stale position would fail both checks below.
  ASSERT_NEAR(now.x, 1.0f, 1e-4f);
  EXPECT_THAT(Physics::OverlapSphere(now, 0.01f), SizeIs(1));
  EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, 0.01f), IsEmpty());
}

TEST_F(QueriesTest, SphereCastFindsEveryColliderNearestFirst) {
  MakeBox("Far", {0, 0, 10});
  MakeBox("Near", {0.8f, 0, 5});  // reached only by the sphere's side
  MakeBox("Start", {0, 0, 0.8f});
  MakeBox("Beside", {3, 0, 5});
  const auto hits = Physics::SphereCastAll({0, 0, 0}, 0.5f, {0, 0, 1}, 100.0f);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider->name(), "Start");
  // "Start" begins at z = 0.3, within the sphere's radius of 0.5 at the origin. A collider touched
  // from the outset is reported at distance 0 with a normal straight against the cast.
  EXPECT_EQ(hits[0].distance, 0.0f);
  EXPECT_EQ(hits[0].normal, glm::vec3(0, 0, -1));
  EXPECT_EQ(hits[1].collider->name(), "Near");
  EXPECT_EQ(hits[2].collider->name(), "Far");
  // The distance is how far the centre travels: the front face at 9.5 less the radius 0.5 gives
  // 9.0, while the hit point lies on the face itself.
  EXPECT_NEAR(hits[2].distance, 9.0f, 1e-3f);
  EXPECT_NEAR(hits[2].point.z, 9.5f, 1e-3f);
  EXPECT_NEAR(hits[2].normal.z, -1.0f, 1e-3f);
  // The near box starts 0.3 off the axis: the sphere's rim meets its edge when the centre is 0.4 short.
  EXPECT_NEAR(hits[1].distance, 4.1f, 1e-3f);
  EXPECT_THAT(Physics::SphereCastAll({0, 0, 0}, 0.5f, {0, 0, 0}, 100.0f), IsEmpty());
  // With a length of 3.0 the cast ends before the 4.1 that "Near" needs, so just the collider at
  // the start is left. A zero direction, above, finds nothing, not even that one.
  EXPECT_THAT(Physics::SphereCastAll({0, 0, 0}, 0.5f, {0, 0, 1}, 3.0f), ::testing::SizeIs(1));
}

TEST_F(QueriesTest, RaycastReportsTheFirstSurface) {
  MakeBox("Wall", {0, 0, 5}, {4, 4, 1});
  Object& behind = MakeBox("Behind", {0, 0, 8});
  behind.SetLayer(8);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0.5f, 0.5f, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->name(), "Wall");
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-2f);
  EXPECT_EQ(hit.rigidbody, nullptr);

  // A ray from inside the wall does not hit it; the mask keeps to one layer.
  ASSERT_TRUE(Physics::Raycast({0, 0, 5}, {0, 0, 1}, hit));
  // Starting at the wall's centre, the ray passes out through its far side without a hit and goes
  // on to the next box.
  EXPECT_EQ(hit.collider->name(), "Behind");
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, 1u << 3));
  // The wall's face is 4.5 away, so a ray limited to 4.0 stops short of it.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 4.0f));
}

TEST_F(QueriesTest, ValuesThatAreNotNumbersFindNothing) {
  // Each query below would find this block if its numbers were real, so an empty result comes from
  // the NaN. Comparisons with NaN are false, which lets it slip through a check written as "reject
  // if less than".
  MakeBox("Block", {0, 0, 0});
  const float nan = std::nanf("");
  EXPECT_THAT(Physics::OverlapSphere({nan, 0, 0}, 1.0f), IsEmpty());
  EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, nan), IsEmpty());
  EXPECT_THAT(Physics::SphereCastAll({0, 0, -5}, 0.5f, {0, nan, 1}, 10.0f), IsEmpty());
}

}  // namespace
}  // namespace qx::test
