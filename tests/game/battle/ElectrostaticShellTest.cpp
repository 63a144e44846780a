// The three electrostatic shells: the velocity each gives the blocks inside its trigger (every physics
// step for arc and adsorption, on entry for double), their glass and TNT handling, and the adsorption
// shell's hit effect and removal.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/ObjectTree.h"
#include "engine/core/Time.h"
#include "engine/physics/SafeNormalize.h"
#include "game/battle/ElectrostaticAdsorptionHandler.h"
#include "game/battle/ElectrostaticArcHandler.h"
#include "game/battle/ElectrostaticDoubleHandler.h"
#include "game/battle/Explosion.h"
#include "game/battle/GlassChunks.h"
#include "game/core/GameLoader.h"
#include "game/core/SdkManager.h"
#include "tests/game/battle/ShellFixture.h"

namespace qx::test {
namespace {

// That makes 1.5 in the world, so blocks placed 0.8 to 1 from the shell's centre begin inside the
// trigger.
constexpr float kTriggerRadius = 3.0f;  // before the shell's scale of 0.5
constexpr float kBlockSize = 0.5f;

class ElectrostaticFixture : public ShellFixture {
 protected:
  void TearDown() override {
    ShellFixture::TearDown();
    // Done after the base class has finished, so whatever its tear-down may still change there is
    // reset too and doesn't reach the next test.
    SdkManager::ResetForTests();
  }

  // A shell of the record's kind that keeps its velocity, with a trigger around it; without `solid` the
  // trigger is all it has.
  Object& MakeElectrostaticShell(const CannonData& record, const glm::vec3& position,
                                 const glm::vec3& velocity, bool solid = true) {
    Object& shell = MakeShell(record, position, velocity);
    // With gravity on, each step of 0.02 s would add about 0.2 to the downward speed, far beyond
    // the tolerance of 1e-3 used below.
    shell.GetComponent<Rigidbody>()->SetUseGravity(false);
    // This lookup has to come before the trigger is added: both are sphere colliders, and here the
    // solid one is meant.
    shell.GetComponent<SphereCollider>()->SetEnabled(solid);
    auto* trigger = shell.AddComponent<SphereCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetRadius(kTriggerRadius);
    return shell;
  }

  Object& MakeObstacle(const glm::vec3& position, const char* name = "Obstacles-Cube") {
    return MakeBlock({.name = name, .position = position, .size = kBlockSize});
  }

  // The start-up component, which hosts the delayed calls.
  void HostDelayedCalls() { scene().CreateObject("GameLoader").AddComponent<GameLoader>(); }
};

// One shell and one block, with the block's velocity expected after each of two physics steps. The
// first step is the block's entry into the trigger, the second its stay, which tells apart the
// rules that act on entry from those that act while inside.
struct VelocityCase {
  const char* name;
  const char* cannon;
  glm::vec3 shellVelocity;
  glm::vec3 blockOffset;
  // False lets a block share the shell's centre without the two solid bodies pushing each other
  // apart.
  bool solidShell;
  glm::vec3 afterEnter;  // after the first physics step, in which the block comes inside
  glm::vec3 afterStay;   // after the second, in which it stays inside
};

class ElectrostaticVelocityTest : public ElectrostaticFixture,
                                  public ::testing::WithParamInterface<VelocityCase> {};

TEST_P(ElectrostaticVelocityTest, BlockTakesTheShellsVelocityRule) {
  const VelocityCase& c = GetParam();
  // High above the origin with no floor made, so the trigger meets nothing but the block.
  const glm::vec3 shellAt(0.0f, 5.0f, 0.0f);
  Object& shell = MakeElectrostaticShell(Record(c.cannon), shellAt, c.shellVelocity, c.solidShell);
  Object& block = MakeObstacle(shellAt + c.blockOffset);
  const int scoreBefore = ui().score;

  StepFrames(1);
  EXPECT_LT(glm::distance(VelocityOf(block), c.afterEnter), 1e-3f) << "entering";
  StepFrames(1);
  const glm::vec3 velocity = VelocityOf(block);
  // A block at the shell's very centre has no direction towards it; dividing by that zero length
  // would give NaN, which this check reports by name.
  EXPECT_TRUE(IsFinite(velocity));
  EXPECT_LT(glm::distance(velocity, c.afterStay), 1e-3f) << "staying";
  EXPECT_LT(glm::distance(VelocityOf(shell), c.shellVelocity), 1e-3f) << "the shell keeps its own velocity";
  EXPECT_TRUE(InPlay(block));
  // Being pushed or pulled alone neither takes a block out of play nor scores.
  EXPECT_EQ(ui().score, scoreBefore);
}

// Arc gives the shell's direction times a set speed: {6, 0, 8} has length 10, so its direction
// {0.6, 0, 0.8} times 20 is {12, 0, 16}. Adsorption sends a block at x = 1 back towards the shell
// at 15. Double gives half the shell's velocity, 20 becoming 10, at once on entry and leaves it at
// that. A stopped shell has no direction, so arc gives zero.
const VelocityCase kVelocityCases[] = {
    {"ArcAlongFlightAtArcForce", "Cannon_02", {0, 0, 20}, {0.8f, 0, 0}, true, {0, 0, 0}, {0, 0, 10}},
    {"ArcForceIsASpeed", "Cannon_18", {6, 0, 8}, {0, 0.8f, 0}, true, {0, 0, 0}, {12, 0, 16}},
    {"ArcStoppedShell", "Cannon_11", {0, 0, 0}, {0.8f, 0, 0}, true, {0, 0, 0}, {0, 0, 0}},
    {"AdsorptionTowardShell", "Cannon_07", {0, 0, 0}, {1, 0, 0}, true, {0, 0, 0}, {-15, 0, 0}},
    {"AdsorptionBlockAtCentre", "Cannon_21", {0, 0, 0}, {0, 0, 0}, false, {0, 0, 0}, {0, 0, 0}},
    {"DoubleHalfShellVelocity", "Cannon_15", {0, 0, 20}, {0.8f, 0, 0}, true, {0, 0, 10}, {0, 0, 10}},
    {"DoubleStoppedShell", "Cannon_15", {0, 0, 0}, {0.8f, 0, 0}, true, {0, 0, 0}, {0, 0, 0}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ElectrostaticVelocityTest, ::testing::ValuesIn(kVelocityCases),
                         [](const ::testing::TestParamInfo<VelocityCase>& param) {
                           return param.param.name;
                         });

using ElectrostaticShellTest = ElectrostaticFixture;

// The arc sets a velocity and doesn't apply a force, so masses of 1, 5 and 50 must all end at the
// same speed of 15.
TEST_F(ElectrostaticShellTest, ArcDrivesEveryBlockItSweepsWhateverItsMass) {
  Object& shell = MakeElectrostaticShell(Record("Cannon_11"), {0.0f, 5.0f, -2.0f}, {0.0f, 0.0f, 25.0f});
  // In lanes of their own beside the shell's path, so that, driven, they never meet.
  const struct {
    glm::vec3 position;
    float mass;
  } placed[] = {{{0.8f, 5.0f, 1.0f}, 1.0f}, {{-0.8f, 5.0f, 2.0f}, 5.0f}, {{0.0f, 5.8f, 3.0f}, 50.0f}};
  std::vector<Ref<Object>> blocks;
  for (const auto& [position, mass] : placed) {
    Object& block = MakeObstacle(position);
    block.GetComponent<Rigidbody>()->SetMass(mass);
    blocks.emplace_back(&block);
  }
  // Thirty frames are 0.6 s; at speed 25 the shell goes 15 units, from z = -2 to about 13. It
  // outruns the blocks, which move at 15, so the check also shows that they keep their speed once
  // the trigger has left them.
  StepFrames(30);
  ASSERT_GT(shell.transform().position().z, 12.0f) << "the shell has passed them all";
  for (const Ref<Object>& block : blocks) {
    EXPECT_LT(glm::distance(VelocityOf(*block), glm::vec3(0.0f, 0.0f, 15.0f)), 1e-3f);
  }
}

TEST_F(ElectrostaticShellTest, AdsorptionCarriesTheCaughtBlockEveryPhysicsStep) {
  Object& shell = MakeElectrostaticShell(Record("Cannon_13"), {0.0f, 5.0f, 0.0f}, {0.0f, 0.0f, 8.0f});
  Object& block = MakeObstacle({1.0f, 5.0f, 0.0f});
  // Gravity is turned on so that the block would fall away if the shell stopped renewing its pull.
  block.GetComponent<Rigidbody>()->SetUseGravity(true);
  StepFrames(25, 0.04f);  // two physics steps a frame
  const glm::vec3 shellAt = shell.transform().position();
  // One second at speed 8 takes the shell about 8 units; the bound leaves some room.
  EXPECT_GT(shellAt.z, 7.0f);
  EXPECT_LT(glm::distance(block.transform().position(), shellAt), 1.0f) << "it travels with the shell";
  EXPECT_TRUE(IsFinite(VelocityOf(block)));
}

// Whether a kind of shell breaks glass and sets off TNT that come inside its trigger, or merely
// moves them.
struct BreakCase {
  const char* name;
  const char* cannon;
  bool breaks;  // glass shatters and TNT explodes inside the trigger
};

class ElectrostaticBreakTest : public ElectrostaticFixture,
                               public ::testing::WithParamInterface<BreakCase> {};

TEST_P(ElectrostaticBreakTest, GlassAndTntInsideTheTrigger) {
  const BreakCase& c = GetParam();
  const glm::vec3 shellAt(0.0f, 5.0f, 0.0f);
  // A slow shell: in three frames it moves about 0.06, so both blocks, 0.9 to either side, stay
  // well inside the trigger of radius 1.5.
  MakeElectrostaticShell(Record(c.cannon), shellAt, {0.0f, 0.0f, 1.0f});
  Object& glassBlock = MakeObstacle(shellAt + glm::vec3(0.9f, 0.0f, 0.0f), "Glass-Cube");
  // The references turn empty once their components are destroyed, which is how the checks below
  // tell a broken block from a whole one.
  Ref<GlassChunks> glass = glassBlock.AddComponent<GlassChunks>();
  Object& tntBlock = MakeObstacle(shellAt + glm::vec3(-0.9f, 0.0f, 0.0f), "TNT-Box");
  Ref<Explosion> tnt = tntBlock.AddComponent<Explosion>();
  tnt->radius = 0.1f;  // its own blast reaches nothing else
  const int scoreBefore = ui().score;

  StepFrames(3);

  // A block that breaks leaves play and is destroyed at the end of that frame.
  EXPECT_EQ(static_cast<bool>(glass), !c.breaks);
  EXPECT_EQ(static_cast<bool>(tnt), !c.breaks);
  // Each broken block leaves the list of obstacles and scores one point: 2 blocks give 0 obstacles
  // and 2 points. The adsorption shell leaves both blocks and the score alone.
  EXPECT_EQ(world().currentObstacles.size(), c.breaks ? 0u : 2u);
  EXPECT_EQ(ui().score, scoreBefore + (c.breaks ? 2 : 0));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ElectrostaticBreakTest,
                         ::testing::Values(BreakCase{"Arc", "Cannon_02", true},
                                           BreakCase{"Double", "Cannon_15", true},
                                           BreakCase{"AdsorptionOnlyPulls", "Cannon_07", false}),
                         [](const ::testing::TestParamInfo<BreakCase>& param) { return param.param.name; });

TEST_F(ElectrostaticShellTest, AdsorptionEffectRidesWithTheShellAndSilencesItsFlightEffect) {
  Object& shell = MakeElectrostaticShell(Record("Cannon_07"), {0.0f, 5.0f, 0.0f}, {});
  Object& flight = scene().CreateObject("Flight", &shell.transform());
  Object& sparks = scene().CreateObject("Sparks", &flight.transform());
  Object& glow = scene().CreateObject("Glow", &flight.transform());
  MakeObstacle({1.0f, 5.0f, 0.0f});

  StepFrames(2);

  EXPECT_TRUE(flight.activeSelf());
  EXPECT_FALSE(sparks.activeSelf());
  EXPECT_FALSE(glow.activeSelf());
  // Flight comes first and the hit effect is added behind it, so the effect is child 1. A count of
  // 2 also shows that the second step inside the trigger didn't add another.
  ASSERT_EQ(shell.transform().childCount(), 2);
  Object& effect = shell.transform().GetChild(1)->object();
  EXPECT_EQ(effect.name(), "effects_LightingHit_02(Clone)");
  EXPECT_EQ(effect.transform().localPosition(), glm::vec3(0.0f));
  Ref<Object> effectRef = &effect;
  // About one more second, which stays short of the three seconds after which such a shell is
  // removed.
  StepFrames(50);
  EXPECT_TRUE(effectRef) << "lives with the shell";
}

TEST_F(ElectrostaticShellTest, AdsorptionShellWithoutChildrenOrEffectStillPulls) {
  // A copy without the effect path; the catalogue row itself is shared and constant. With no
  // children either, the shell has nothing to silence and nothing to attach, and the pull has to
  // work all the same.
  CannonData record = Record("Cannon_07");
  record.HitEffect.reset();
  Object& shell = MakeElectrostaticShell(record, {0.0f, 5.0f, 0.0f}, {});
  Object& block = MakeObstacle({1.0f, 5.0f, 0.0f});
  StepFrames(2);
  EXPECT_EQ(shell.transform().childCount(), 0);
  EXPECT_LT(glm::distance(VelocityOf(block), glm::vec3(-15.0f, 0.0f, 0.0f)), 1e-3f);
}

TEST_F(ElectrostaticShellTest, AdsorptionShellLeavesThreeSecondsAfterItsFirstTriggerContact) {
  // Needed before the first contact: the shell's removal is a delayed call, and those run on this
  // component.
  HostDelayedCalls();
  MakeFloor(0.0f);
  // Its trigger first touches the floor; it never catches a block.
  Object& shell = MakeElectrostaticShell(Record("Cannon_07"), {0.0f, 1.0f, 0.0f}, {});
  // Tells whether the shell still exists. The plain reference may be used only until the removal,
  // so the final checks go through this one.
  Ref<Object> shellRef = &shell;
  auto* handler = shell.GetComponent<ElectrostaticAdsorptionHandler>();
  Object& gone = MakeElectrostaticShell(Record("Cannon_07"), {5.0f, 1.0f, 0.0f}, {});
  Object& plain = MakeShell(Record("Cannon_01"), {-5.0f, 1.0f, 0.0f});
  // Kinematic, so it stays where it was put, as a live shell that the removal must leave alone.
  plain.GetComponent<Rigidbody>()->SetIsKinematic(true);

  // The contact may take a few frames to be reported, so this waits for it, with a limit that
  // keeps a missing contact from hanging the test.
  for (int frame = 0; frame < 5 && !handler->triggered; ++frame) StepFrames(1);
  ASSERT_TRUE(handler->triggered);
  const double contactTime = Time::time();
  // Destroyed through the scene, which leaves its entry in the live-shell table. That entry is
  // counted below.
  scene().Destroy(&gone);  // taken by something else first; its removal then does nothing
  while (Time::time() < contactTime + 2.95) StepFrames(1);
  EXPECT_TRUE(shellRef);
  EXPECT_TRUE(Live(shell));
  // The loop above stops just past 2.95 s; five more frames add 0.1 s and carry the time over the
  // three-second mark.
  StepFrames(5);
  EXPECT_FALSE(shellRef);
  // Three shells were entered and one entry was taken out by the timed removal, leaving those of
  // the shell destroyed earlier and the plain one.
  EXPECT_EQ(world().cacheAliveBalls.size(), 2u) << "the removed shell's entry alone goes";
  EXPECT_TRUE(Live(plain));
}

TEST_F(ElectrostaticShellTest, EveryElectrostaticCannonsShellCarriesATrigger) {
  for (const CannonData& record : GameConfig::Cannons) {
    if (record.BallType != BallType::ElectrostaticArc &&
        record.BallType != BallType::ElectrostaticAdsorption &&
        record.BallType != BallType::ElectrostaticDouble) {
      continue;
    }
    SCOPED_TRACE(record.Id);
    // The content's own shell templates are used here, because the other tests add a trigger
    // themselves and would not notice one missing from the content.
    auto source = Resources::Load<Template>(*record.BallEffect);
    ASSERT_TRUE(source) << source.error();
    auto made = Instantiate(scene(), *source.value());
    ASSERT_TRUE(made) << made.error();
    bool solid = false;
    // Stays 0 when the template has no trigger, so the radius check at the end catches that case
    // as well.
    float triggerRadius = 0.0f;
    for (SphereCollider* sphere : made.value()->GetComponents<SphereCollider>()) {
      if (sphere->isTrigger()) {
        // The collider's radius is local; multiplied by the object's scale it becomes a world
        // size, as 3 at a scale of 0.5 becomes 1.5.
        triggerRadius = sphere->radius() * made.value()->transform().lossyScale().x;
      } else {
        solid = true;
      }
    }
    // The trigger lets bodies pass through, so the shell also needs a solid sphere to hit things
    // with.
    EXPECT_TRUE(solid);
    EXPECT_GT(triggerRadius, 0.5f) << "reaches the blocks around the shell";
  }
}

}  // namespace
}  // namespace qx::test
