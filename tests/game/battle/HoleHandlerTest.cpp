// The black hole in a real Bullet world: what it swallows and how, its shrink and swirl, its timing, and
// that it leaves the tables in a state the level manager and the main UI controller can judge.

#include "game/battle/HoleHandler.h"

#include <cmath>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "engine/anim/ObjectPool.h"
#include "engine/assets/ObjectTree.h"
#include "game/battle/MovementScript.h"
#include "game/battle/SwallowStep.h"
#include "tests/game/battle/BattleScene.h"
#include "tests/game/battle/ShellFixture.h"

namespace qx::test {
namespace {

// Blocks placed one unit from the hole's centre start inside this reach. Ones parked 20 or 30
// units away stay untouched until a test moves them or a shrinking parent carries them in.
constexpr float kHoleRadius = 2.5f;

// The defaults give a hole that stands still at the origin, catches shells and lives 10 s. That
// outlasts the longest test relying on them, which steps 351 frames of 0.02 s, about 7 s.
struct HoleSpec {
  glm::vec3 position{0.0f};
  glm::vec3 facing{0.0f, 0.0f, 1.0f};
  float speed = 0.0f;
  float life = 10.0f;  // given before the hole is created
  bool isCheckBall = true;
};

// A hole as the super fire makes one: a live shell with a kinematic body and a trigger of radius 2.5.
HoleHandler& MakeHole(Scene& scene, GameWorld& world, const HoleSpec& setup) {
  Object& hole = scene.CreateObject("Hole");
  // The object stays inactive until its components and fields are set. The handler reads its life
  // once, at creation, so activating it earlier would fix the default life instead of the one in
  // the setup.
  hole.SetActive(false);
  EXPECT_TRUE(hole.SetTag(GameUtils::BallTag));
  hole.transform().SetPosition(setup.position);
  // LookAt takes a point in the world, so the facing is added to the position: at (0, 5, 0) facing
  // (1, 0, 0) the target is (1, 5, 0). A zero facing would leave no direction to look in.
  hole.transform().LookAt(setup.position + setup.facing);
  // Gravity and contacts don't move a kinematic body, so the position checks measure only the
  // motion the handler itself makes.
  hole.AddComponent<Rigidbody>()->SetIsKinematic(true);
  auto* reach = hole.AddComponent<SphereCollider>();
  reach->SetIsTrigger(true);
  reach->SetRadius(kHoleRadius);
  auto* handler = hole.AddComponent<HoleHandler>();
  handler->speed = setup.speed;
  handler->life = setup.life;
  handler->isCheckBall = setup.isCheckBall;
  // This entry makes the hole count as a live shell. The tests rely on it twice: it holds off
  // defeat while the hole lasts, and it must be gone once the hole has ended.
  world.cacheAliveBalls[hole.id()] = Ref<Object>(&hole);
  hole.SetActive(true);
  return *handler;
}

// Compares addresses, not names, because several blocks in a test may share the name
// "Obstacles-Cube".
bool Holds(const HoleHandler& hole, const Object& o) {
  for (const Ref<Object>& held : hole.objects) {
    if (held.Get() == &o) return true;
  }
  return false;
}

class HoleHandlerTest : public ShellFixture {
 protected:
  HoleHandler& Hole(const HoleSpec& setup = {}) { return MakeHole(scene(), world(), setup); }

  Object& Parent(const char* name) { return scene().CreateObject(name); }
};

// The four objects sit one unit from the hole on four different sides, all within its reach in the
// same frame, so only the rule for their tag and layer can tell them apart.
TEST_F(HoleHandlerTest, SwallowsBlocksShellsAndObjectsLayerPiecesEachByItsRule) {
  struct Row {
    const char* name;
    BlockSpec setup;
    bool shell;       // made a live shell
    bool withParent;  // below a parent, with a MovementScript
    bool swallowed;
    // A swallowed obstacle stays below its parent and keeps moving, while a loose piece is
    // detached and its MovementScript disabled. Both expectations are read only for rows with a
    // parent, so the shell's values have no effect.
    bool keepsParent;  // still below its parent
    bool movesOn;      // its MovementScript still enabled
  };
  // The order matters: the checks at the end address the obstacle as made[0] and the shell as
  // made[1].
  const Row rows[] = {
      {"obstacle",
       {.name = "Obstacles-Cube", .position = {1.0f, 0.0f, 0.0f}, .size = 0.5f},
       false,
       true,
       true,
       true,
       true},
      {"shell",
       {.name = "Shell", .position = {-1.0f, 0.0f, 0.0f}, .tag = "Ball", .objectsLayer = false, .size = 0.5f},
       true,
       false,
       true,
       false,
       false},
      {"piece",
       {.name = "Piece", .position = {0.0f, 1.0f, 0.0f}, .tag = "Untagged", .size = 0.3f},
       false,
       true,
       true,
       false,
       false},
      {"other layer",
       {.name = "Prop",
        .position = {0.0f, -1.0f, 0.0f},
        .tag = "Untagged",
        .objectsLayer = false,
        .size = 0.5f},
       false,
       true,
       false,
       true,
       true},
  };
  std::vector<Ref<Object>> made;
  for (const Row& row : rows) {
    Object& o = MakeBlock(row.setup);
    // The Ball tag alone doesn't list a shell as live, so it is entered by id here. That gives the
    // closing Live check something the swallow has to remove.
    if (row.shell) world().cacheAliveBalls[o.id()] = Ref<Object>(&o);
    if (row.withParent) {
      o.transform().SetParent(&Parent("Group").transform(), true);
      o.AddComponent<MovementScript>();
    }
    made.emplace_back(&o);
  }
  const int scoreBefore = ui().score;
  // The hole appears over objects that are already in place, so a single frame must be enough for
  // it to find and swallow them.
  HoleHandler& hole = Hole();
  StepFrames(1);

  EXPECT_EQ(ui().score, scoreBefore + 1) << "only the obstacle scores";
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row& row = rows[i];
    Object& o = *made[i];
    EXPECT_EQ(Holds(hole, o), row.swallowed) << row.name;
    // Swallowing clears the tag. The obstacle and the shell change to "Untagged", while the piece
    // and the prop had that tag from the start, so the expected value is true in all four rows.
    EXPECT_EQ(o.CompareTag("Untagged"), row.swallowed || std::string(row.setup.tag) == "Untagged")
        << row.name;
    if (row.withParent) {
      EXPECT_EQ(o.transform().parent() != nullptr, row.keepsParent) << row.name;
      EXPECT_EQ(o.GetComponent<MovementScript>()->enabled(), row.movesOn) << row.name;
    }
  }
  EXPECT_FALSE(InPlay(*made[0]));
  EXPECT_FALSE(Live(*made[1]));
}

// The same kind of live shell is swallowed in the table test, so the flag makes the difference.
// The shell must keep its live entry and its tag as well as stay out of the hole's list.
TEST_F(HoleHandlerTest, WithoutCheckBallShellsFlyThrough) {
  Object& shell = MakeBlock({.name = "Shell", .tag = "Ball", .objectsLayer = false, .size = 0.5f});
  world().cacheAliveBalls[shell.id()] = Ref<Object>(&shell);
  HoleHandler& hole = Hole({.isCheckBall = false});
  StepFrames(1);
  EXPECT_FALSE(Holds(hole, shell));
  EXPECT_TRUE(Live(shell));
  EXPECT_TRUE(shell.CompareTag("Ball"));
}

// Each collider can report its own contact with the trigger in the same frame. Handling both would
// show as two entries in the list and a score raised by 2.
TEST_F(HoleHandlerTest, AnObjectWithTwoCollidersIsSwallowedOnce) {
  Object& block = MakeBlock({.name = "Obstacles-Cube", .position = {1.0f, 0.0f, 0.0f}, .size = 0.5f});
  block.AddComponent<SphereCollider>();
  const int scoreBefore = ui().score;
  HoleHandler& hole = Hole();
  StepFrames(1);
  EXPECT_EQ(hole.objects.size(), 1u);
  EXPECT_EQ(ui().score, scoreBefore + 1);
}

// A frame is 0.02 s, so 50 frames at speed 10 cover 10 units and 10 more at speed 20 add 4, giving
// 14. A speed fixed at creation would end at 12.
TEST_F(HoleHandlerTest, FliesAlongItsForwardAtTheSpeedOfEachFrame) {
  HoleHandler& hole = Hole({.position = {0.0f, 5.0f, 0.0f}, .facing = {1.0f, 0.0f, 0.0f}, .speed = 10.0f});
  StepFrames(50);  // one second
  EXPECT_NEAR(hole.transform().position().x, 10.0f, 1e-3f);
  hole.speed = 20.0f;
  StepFrames(10);
  EXPECT_NEAR(hole.transform().position().x, 14.0f, 1e-3f);
  EXPECT_NEAR(hole.transform().position().y, 5.0f, 1e-5f);
}

TEST(SwallowStepTest, ShrinksAndPullsFivePercentPerFrameAtSixtyFramesThenSwirls) {
  const glm::vec3 centre{1.0f, 2.0f, 3.0f};
  // The offset lies along +x and the rotation is the identity, so both angles start at 0 and atan2
  // reads the turn of this one step directly.
  const SwallowedPose pose{centre + glm::vec3(2.0f, 0.0f, 0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                           glm::vec3(1.0f)};
  const SwallowedPose next = SwallowStep(pose, centre, 1.0f / 60.0f, 3.0f);
  // The step removes rate times time: 3 * 1/60 = 0.05, which leaves 0.95 of the scale and 1.9 of
  // the 2 units of distance.
  EXPECT_NEAR(next.localScale.x, 0.95f, 1e-5f);
  const glm::vec3 offset = next.position - centre;
  EXPECT_NEAR(glm::length(offset), 2.0f * 0.95f, 1e-5f);
  EXPECT_NEAR(offset.z, 0.0f, 1e-6f);
  // 6 degrees about the world z axis in one sixtieth of a second, turning +x toward +y.
  EXPECT_NEAR(std::atan2(offset.y, offset.x), glm::radians(6.0f), 1e-5f);
  // The object's own rotation turns by the same 6 degrees as its offset, so it keeps the same side
  // toward the centre as it circles.
  const glm::vec3 spunRight = next.rotation * glm::vec3(1.0f, 0.0f, 0.0f);
  EXPECT_NEAR(std::atan2(spunRight.y, spunRight.x), glm::radians(6.0f), 1e-5f);
}

TEST(SwallowStepTest, ASlowFrameEndsAtTheCentreAndAScaleThatIsNotFiniteOnlyTurns) {
  const glm::vec3 centre{0.0f};
  const SwallowedPose pose{glm::vec3(2.0f, 0.0f, 0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), glm::vec3(1.0f)};
  // Here 3 * 0.5 = 1.5 is more than the whole. Without a limit the factor would be 1 - 1.5 = -0.5,
  // mirroring the object and throwing it past the centre.
  const SwallowedPose slow = SwallowStep(pose, centre, 0.5f, 3.0f);
  EXPECT_EQ(slow.localScale, glm::vec3(0.0f));
  EXPECT_NEAR(glm::length(slow.position), 0.0f, 1e-6f);

  SwallowedPose broken = pose;
  // One infinite axis is enough to stop both shrink and pull. The swirl goes on at 360 degrees per
  // second, so 0.25 s takes (2, 0, 0) to (0, 2, 0) with its distance unchanged.
  broken.localScale.x = std::numeric_limits<float>::infinity();
  const SwallowedPose next = SwallowStep(broken, centre, 0.25f, 3.0f);
  EXPECT_TRUE(std::isinf(next.localScale.x)) << "the scale stays";
  EXPECT_NEAR(glm::length(next.position), 2.0f, 1e-5f) << "no pull";
  EXPECT_NEAR(next.position.y, 2.0f, 1e-5f) << "a quarter turn of swirl";
}

// Covers the two ways a swallowed object ends: its own three seconds, or the end of the hole. Refs
// are held throughout because they turn false on destruction, so the checks never touch a dead
// object.
TEST_F(HoleHandlerTest, DestroysEachObjectThreeSecondsAfterItsSwallowAndTheRestWithItself) {
  Ref<Object> early = &MakeBlock({.name = "Obstacles-Cube", .position = {1.0f, 0.0f, 0.0f}, .size = 0.5f});
  Ref<Object> late = &MakeBlock({.name = "Obstacles-Cube", .position = {0.0f, 30.0f, 0.0f}, .size = 0.5f});
  Ref<Object> hole = &Hole({.life = 4.0f}).object();
  // If the handler looked at life again later, the hole would outlive its 4 s and the final checks
  // would fail.
  hole->GetComponent<HoleHandler>()->life = 100.0f;  // read at creation only
  StepFrames(1);
  ASSERT_TRUE(Holds(*hole->GetComponent<HoleHandler>(), *early));

  StepFrames(120);  // t = 2.44 s
  // Brought into reach only now, at about 2.4 s, its own three seconds would run to about 5.4 s.
  // The hole ends at 4 s, so only the hole's end can account for its destruction.
  late->transform().SetPosition({0.0f, 1.0f, 0.0f});
  StepFrames(1);
  ASSERT_TRUE(Holds(*hole->GetComponent<HoleHandler>(), *late));
  EXPECT_TRUE(early) << "not yet three seconds";

  StepFrames(30);  // t = 3.06 s
  EXPECT_FALSE(early);
  EXPECT_TRUE(late);
  EXPECT_TRUE(hole);

  StepFrames(50);  // t = 4.06 s: the hole ends before `late` has had its three seconds
  EXPECT_FALSE(hole);
  EXPECT_FALSE(late);
  EXPECT_TRUE(world().cacheAliveBalls.empty()) << "the hole left the live shells";
}

TEST_F(HoleHandlerTest, LeavesPooledGlassPiecesToTheirPool) {
  Object& poolObject = scene().CreateObject("GlassChunks");
  auto& pool = *poolObject.AddComponent<ObjectPool>();
  pool.poolName = "GlassChunks";
  auto piece = Resources::Load<Template>("Obstacles/Obstacles-CubeGlassPiece");
  ASSERT_TRUE(piece) << piece.error();
  auto handedOut = pool.Spawn(piece.value(), {1.0f, 0.0f, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  ASSERT_TRUE(handedOut) << handedOut.error();
  Ref<Object> shard = handedOut.value();
  // On the objects layer the shard would count as a loose piece to swallow. Without this the hole
  // would pass it by for its layer, and the test would prove nothing about pools.
  shard->SetLayer(GameUtils::ObjectsLayer());
  shard->GetComponent<Rigidbody>()->SetUseGravity(false);

  HoleHandler& hole = Hole({.life = 5.0f});
  StepFrames(1);
  EXPECT_TRUE(hole.objects.empty());
  EXPECT_TRUE(pool.IsSpawned(*shard));
  // A swallowed loose piece loses its parent, so still hanging below the pool is further proof
  // that the hole left it alone.
  EXPECT_EQ(shard->transform().parent(), &poolObject.transform());

  // 300 frames are 6 s, one more than the hole's life of 5 s, so the hole's own clean-up has run
  // too and must have spared the shard.
  StepFrames(300);  // the piece's lifeline and the hole's life are over
  ASSERT_TRUE(shard) << "never destroyed";
  EXPECT_FALSE(pool.IsSpawned(*shard));
  EXPECT_EQ(pool.freeCount(), 1);
}

// The blocks stand 20 and 21 units up, far beyond the reach of 2.5, so in the first frame they can
// leave play only through the base they hang from.
TEST_F(HoleHandlerTest, SwallowedBaseTakesTheObstaclesBelowItOutOfPlayAtOnce) {
  Object& level = Parent("Level");
  Object& base = scene().CreateObject("Base", &level.transform());
  base.SetLayer(GameUtils::ObjectsLayer());
  base.transform().SetPosition({0.0f, 0.0f, 0.0f});
  base.AddComponent<BoxCollider>();
  Object& onBase = MakeBlock({.name = "Obstacles-Cube", .position = {0.0f, 20.0f, 0.0f}});
  onBase.transform().SetParent(&base.transform(), true);
  // Being a grandchild of the base, this block shows that the whole tree below is taken out.
  // Counting it once for the base and again for its parent would give 3 points, not 2.
  Object& stacked = MakeBlock({.name = "Obstacles-Cube", .position = {0.0f, 21.0f, 0.0f}});
  stacked.transform().SetParent(&onBase.transform(), true);
  Ref<Object> baseRef = &base;
  Ref<Object> stackedRef = &stacked;
  const int scoreBefore = ui().score;

  HoleHandler& hole = Hole();
  StepFrames(1);
  ASSERT_TRUE(Holds(hole, base));
  EXPECT_EQ(base.transform().parent(), nullptr) << "a loose piece leaves its parent";
  EXPECT_TRUE(world().currentObstacles.empty());
  EXPECT_EQ(ui().score, scoreBefore + 2) << "each block below the base once";
  EXPECT_TRUE(stacked.CompareTag("Untagged"));

  // Pulled into the hole with the base, the blocks are swallowed again as loose pieces, scoring nothing.
  StepFrames(350);
  EXPECT_FALSE(baseRef);
  EXPECT_FALSE(stackedRef);
  EXPECT_EQ(ui().score, scoreBefore + 2);
}

// The hole in the level manager's own scene: it clears a sub-level and, once gone, lets it be lost.
class HoleInBattleTest : public BattleSceneFixture {
 protected:
  HoleHandler& Hole(const HoleSpec& setup) { return MakeHole(scene(), world(), setup); }
};

// The win follows from the block leaving play, not from its destruction. The hole covers 0.2 units
// a frame along +z, and the loop stops on the frame the state changes, so the block is looked at
// before its three seconds are up.
TEST_F(HoleInBattleTest, SwallowingTheLastBlockWinsWhileItStillShrinks) {
  LoadBattle();
  ui().Play();
  ASSERT_EQ(ui().state, GameState::Playing);
  Ref<Object> box = world().currentObstacles.begin()->second;
  Hole({.position = {-2.0f, 0.5f, 6.0f}, .speed = 10.0f});
  for (int frame = 0; frame < 100 && ui().state == GameState::Playing; ++frame) StepFrames(1);
  EXPECT_EQ(ui().state, GameState::Win);
  EXPECT_TRUE(box) << "still shrinking";
}

// With no shells left to fire, the hole's own entry is all that keeps the state at Dying. Once it
// goes, defeat needs only the 2 s until the countdown shows.
TEST_F(HoleInBattleTest, SubLevelIsLostAtOnceWhenTheHoleEndsWithNoShellsLeft) {
  LoadBattle();
  ui().Play();
  Hole({.position = {0.0f, 30.0f, 0.0f}, .life = 1.0f});  // far from everything
  cannon().noOfBalls = 0;
  StepFrames(2);
  ASSERT_EQ(ui().state, GameState::Dying) << "the hole is a live shell";
  // 2 + 50 frames are 1.04 s, just past the hole's life of 1 s. The 60 that follow bring the total
  // to 2.24 s, after the countdown shows but long before it could end.
  StepFrames(50);
  EXPECT_TRUE(world().cacheAliveBalls.empty());
  // Lost as soon as the countdown shows (2 s), not when it ends (5 s later).
  StepFrames(60);
  EXPECT_EQ(ui().state, GameState::Lost);
}

}  // namespace
}  // namespace qx::test
