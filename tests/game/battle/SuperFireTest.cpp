// The super fires in a real Bullet world: the shotgun ring, the laser's reach, the black hole's launch and
// the continuous fire's pace, each ending with the disarm.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/routine/Routine.h"
#include "game/battle/HoleHandler.h"
#include "tests/game/battle/BattleScene.h"
#include "tests/game/battle/ShellFixture.h"

namespace qx::test {
namespace {

// Used to take one step's fall out of a shell's velocity, leaving the push alone to be measured.
constexpr float kGravity = -9.81f;

class SuperFireTest : public ShellFixture {
 protected:
  // Sets which super fire is chosen and that it is armed; the tests then watch the armed flag drop
  // as the sign that the shot has ended.
  void Arm(const SuperFireData& superFire) {
    ui().SetCurrentSuperFireInfo(superFire);
    ui().IsSuperFireState = true;
  }

  std::vector<Object*> LiveShellObjects() {
    std::vector<Object*> shells;  // in the order they were made
    // Entries can outlive their shells, so references that have gone null are skipped.
    for (const auto& [id, shell] : world().cacheAliveBalls) {
      if (shell) shells.push_back(shell.Get());
    }
    return shells;
  }

  glm::vec3 SpawnPosition() { return cannon().spawnPoint->position(); }
};

TEST_F(SuperFireTest, ShotgunFiresTenShellsTowardARingAroundTheAimAndDisarms) {
  MakeCannon("Cannon_08");  // BallMass 3.75, ShootSpeed 22.5
  const CannonData& record = Record("Cannon_08");
  Arm(SuperFire("SF_02"));
  const glm::vec3 target = SpawnPosition() + glm::vec3(1.0f, 3.0f, 25.0f);
  const glm::vec3 cannonForward = cannon().transform().forward();
  const glm::vec3 axis = glm::normalize(target - Camera::main()->transform().position());

  cannon().StartRoutine(cannon().FireManyBullets(target));
  // Read before any frame is stepped: the routine runs up to its first wait as soon as it is
  // started, and the shells are made in that stretch.
  const std::vector<Object*> shells = LiveShellObjects();
  ASSERT_EQ(shells.size(), 10u);
  EXPECT_EQ(CountInstances("effects_SF_02_02"), 10);
  // (0, 2, 0) turned about the view axis: a ring square to the view, its centre on the axis.
  const glm::vec3 up{0.0f, 2.0f, 0.0f};
  // Turning a vector about an axis keeps its part along the axis. That part shifts the ring's
  // centre away from the target, and what is left of (0, 2, 0) is the radius, which is therefore a
  // little under 2 when the view is tilted.
  const glm::vec3 centre = target + glm::dot(up, axis) * axis;
  const float radius = glm::length(up - glm::dot(up, axis) * axis);
  std::vector<glm::vec3> spokes;  // from the ring's centre to where each shell is headed
  for (size_t i = 0; i < shells.size(); ++i) {
    const Transform& shell = shells[i]->transform();
    EXPECT_FLOAT_EQ(shells[i]->GetComponent<Rigidbody>()->mass(), record.BallMass);
    const glm::vec3 lead = shell.position() - SpawnPosition();
    // The shells are strung out along the cannon's forward direction, 0.8 apart: the first starts
    // 8.0 ahead of the spawn point and the last 0.8.
    EXPECT_NEAR(glm::dot(lead, cannonForward), static_cast<float>(10 - i) * 0.8f, 1e-4f) << i;
    EXPECT_NEAR(glm::length(lead - glm::dot(lead, cannonForward) * cannonForward), 0.0f, 1e-4f) << i;
    // Where the shell's line of flight crosses the ring's plane.
    const float along = glm::dot(centre - shell.position(), axis) / glm::dot(shell.forward(), axis);
    // The shells start at different depths, so their headings are compared where they cross the
    // ring's plane and not by their directions.
    spokes.push_back(shell.position() + along * shell.forward() - centre);
    EXPECT_NEAR(glm::length(spokes.back()), radius, 1e-3f) << i;
  }
  EXPECT_NEAR(glm::length(centre + spokes[0] - (target + up)), 0.0f, 1e-3f) << "the first straight above";
  for (size_t i = 1; i < spokes.size(); ++i) {
    // Ten shells share the full circle, so neighbours stand 36 degrees apart. Rounding can push
    // the cosine slightly past 1, where acos gives NaN, hence the clamp.
    const float cosine = glm::dot(spokes[i - 1], spokes[i]) / (radius * radius);
    EXPECT_NEAR(glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f))), 36.0f, 0.05f) << i;
  }

  StepFrames(1);  // each shell gets the push of a normal shot
  EXPECT_TRUE(ui().IsSuperFireState) << "disarmed after 0.05 s";
  // For this cannon: 22.5 * 1000 * 0.02 / 3.75 = 120 m/s, with a fixed step of 0.02 s.
  const float expected = record.ShootSpeed * 1000.0f * Time::fixedDeltaTime / record.BallMass;
  for (Object* shell : shells) {
    const auto* body = shell->GetComponent<Rigidbody>();
    const glm::vec3 pushed = body->velocity() - glm::vec3(0.0f, kGravity * Time::fixedDeltaTime, 0.0f);
    EXPECT_NEAR(glm::length(pushed), expected, expected * 1e-3f);
  }
  // The total is now three frames, 0.06 s, which is past the 0.05 s wait.
  StepFrames(2);
  EXPECT_FALSE(ui().IsSuperFireState);
  EXPECT_EQ(cannon().noOfBalls, 5);
}

TEST_F(SuperFireTest, ShotgunAndHoleWithoutAShellTemplateFireNothingButDisarm) {
  MakeCannon("Cannon_01");
  for (const char* id : {"SF_02", "SF_04"}) {
    // A copy, so clearing the template does not touch the record that SuperFire hands out.
    SuperFireData broken = SuperFire(id);
    broken.BallEffect.reset();
    Arm(broken);
    Press(1);
    StepFrames(3);
    EXPECT_EQ(LiveShells(), 0) << id;
    EXPECT_TRUE(scene().FindObjectsOfType<HoleHandler>().empty()) << id;
    // The disarm must not depend on a shell having been made, or the player would stay in the
    // super fire state after a shot that produced nothing.
    EXPECT_FALSE(ui().IsSuperFireState) << id;
  }
}

// Obstacles along the laser, each a small cube so its distance from the line decides.
struct LaserRow {
  const char* name;
  float along;  // from the spawn point
  float off;    // from the line, to the side
  const char* tag;
  bool objectsLayer;
  bool trigger;
  bool secondCollider;
  bool removed;
};

// The rows at 2.4 and 2.6 enclose the beam's half width. With cubes 0.1 wide, the nearer faces lie
// about 2.35 and 2.55 from the line, so the size of the cube does not blur the result. The other
// rows change one condition at a time: distance, layer, tag, trigger or number of colliders.
const LaserRow kLaserRows[] = {
    {"on the line", 20.0f, 0.0f, "Obstacles", true, false, false, true},
    {"behind another", 30.0f, 0.0f, "Obstacles", true, false, false, true},
    {"2.4 off the line", 40.0f, 2.4f, "Obstacles", true, false, false, true},
    {"2.6 off the line", 40.0f, -2.6f, "Obstacles", true, false, false, false},
    {"beyond 100", 103.0f, 0.0f, "Obstacles", true, false, false, false},
    {"other layer", 50.0f, 0.0f, "Obstacles", false, false, false, false},
    {"other tag", 60.0f, 0.0f, "Untagged", true, false, false, false},
    {"trigger", 70.0f, 0.0f, "Obstacles", true, true, false, false},
    {"two colliders", 80.0f, 0.0f, "Obstacles", true, false, true, true},
};

TEST_F(SuperFireTest, LaserTakesOutEachObstacleAlongItsFirstHundredUnitsOnce) {
  MakeCannon("Cannon_01");
  Arm(SuperFire("SF_03"));
  const glm::vec3 forward = cannon().transform().forward();
  const glm::vec3 side = cannon().transform().right();
  std::vector<Ref<Object>> blocks;
  for (const LaserRow& row : kLaserRows) {
    // Kinematic bodies stay where they are put, so the distances in the table still hold when the
    // beam goes off.
    Object& block = MakeBlock({.name = row.name,
                               .position = SpawnPosition() + row.along * forward + row.off * side,
                               .tag = row.tag,
                               .objectsLayer = row.objectsLayer,
                               .trigger = row.trigger,
                               .kinematic = true,
                               .size = 0.1f});
    if (row.secondCollider) block.AddComponent<SphereCollider>();
    blocks.emplace_back(&block);
  }
  const int scoreBefore = ui().score;

  cannon().StartRoutine(cannon().FireLaser(SpawnPosition() + forward * 10.0f));
  StepFrames(1);
  EXPECT_EQ(ui().score, scoreBefore) << "the beam goes 0.05 s after the press";
  StepFrames(2);
  EXPECT_FALSE(ui().IsSuperFireState);
  // Four rows are marked as removed. The block with two colliders adds one point and not two, so
  // hits are counted by object.
  EXPECT_EQ(ui().score, scoreBefore + 4);
  for (size_t i = 0; i < blocks.size(); ++i) {
    const LaserRow& row = kLaserRows[i];
    ASSERT_TRUE(blocks[i]) << row.name << ": destroyed only 0.25 s later";
    // The "other tag" block was not entered in the obstacle table to begin with, so its absence
    // there does not mean that the laser took it.
    EXPECT_EQ(InPlay(*blocks[i]), !row.removed && std::string(row.tag) == "Obstacles") << row.name;
    // A block that is taken out loses its tag and its table entry at once, while the object itself
    // stays until the delayed destruction.
    EXPECT_EQ(blocks[i]->CompareTag("Untagged"), row.removed || std::string(row.tag) == "Untagged")
        << row.name;
  }
  StepFrames(14);  // 0.28 s after the beam
  for (size_t i = 0; i < blocks.size(); ++i) {
    EXPECT_EQ(static_cast<bool>(blocks[i]), !kLaserRows[i].removed) << kLaserRows[i].name;
  }
}

TEST_F(SuperFireTest, HoleFliesOnAfterTheDisarmAndLeavesTheLiveShellsWhenItEnds) {
  MakeCannon("Cannon_01");
  Arm(SuperFire("SF_04"));
  Press(1);
  const std::vector<HoleHandler*> holes = scene().FindObjectsOfType<HoleHandler>();
  ASSERT_EQ(holes.size(), 1u);
  // Held as a reference because the last checks ask whether the hole has been destroyed.
  Ref<Object> hole = &holes.front()->object();
  EXPECT_EQ(hole->name(), "effects_SF_04_02(Clone)");
  EXPECT_FLOAT_EQ(holes.front()->speed, 10.0f);
  EXPECT_TRUE(hole->GetComponent<Rigidbody>()->isKinematic());
  const auto* reach = hole->GetComponent<SphereCollider>();
  EXPECT_TRUE(reach->isTrigger());
  EXPECT_FLOAT_EQ(reach->radius(), 2.5f);
  // The hole is entered among the live shells, so its end has to clear that entry too; the final
  // count of 0 checks this.
  EXPECT_EQ(LiveShells(), 1);

  StepFrames(2);
  EXPECT_FALSE(ui().IsSuperFireState);
  // Measured after the disarm, so the distance shows that the flight does not depend on the armed
  // state. Fifty frames of 0.02 s at speed 10 give 10 units.
  const glm::vec3 before = hole->transform().position();
  StepFrames(50);
  EXPECT_NEAR(glm::length(hole->transform().position() - before), 10.0f, 1e-3f) << "one second at speed 10";

  StepFrames(450);  // ten seconds after the press
  EXPECT_FALSE(hole);
  EXPECT_EQ(LiveShells(), 0);
}

TEST_F(SuperFireTest, ContinuousFireAtThirtyFramesASecondShootsEighteenTimes) {
  constexpr float kFrame = 1.0f / 30.0f;
  MakeCannon("Cannon_01");
  Arm(SuperFire("SF_05"));
  InputSystem::Current()->Feed({PointerAction::Down, kAimPointer});
  ui().OnFireTouchDown();
  // The press is held for a single frame, so the shots that follow come from the continuous fire
  // and not from the held pointer.
  StepFrames(1, kFrame);
  InputSystem::Current()->Feed({PointerAction::Up, kAimPointer});
  ui().OnFireTouchUp();
  // 100 frames are about 3.3 s, enough for the fire to run out by itself before the shells are
  // counted.
  StepFrames(100, kFrame);
  EXPECT_FALSE(cannon().IsOnContinuousFire);
  EXPECT_FALSE(ui().IsSuperFireState);
  EXPECT_EQ(LiveShells(), 18);
  EXPECT_EQ(cannon().noOfBalls, 5);
}

TEST_F(SuperFireTest, ContinuousFireEndsWhenTheSubLevelIsWon) {
  MakeCannon("Cannon_01");
  Arm(SuperFire("SF_05"));
  Press(1);
  StepFrames(20);
  // Makes sure that the fire has begun; otherwise the unchanged count at the end would prove
  // nothing.
  ASSERT_GT(LiveShells(), 0);
  ui().ToWin(cannon().noOfBalls, cannon().MaxNoOfBalls);
  ASSERT_EQ(ui().state, GameState::Win);
  StepFrames(1);
  EXPECT_FALSE(cannon().IsOnContinuousFire);
  EXPECT_FALSE(ui().IsSuperFireState);
  // Counted after the frame in which the fire notices the win, so the next 50 frames must add no
  // shell.
  const int shots = LiveShells();
  StepFrames(50);
  EXPECT_EQ(LiveShells(), shots);
}

// The laser alone clears a sub-level of the level manager's own scene.
class LaserInBattleTest : public BattleSceneFixture {};

TEST_F(LaserInBattleTest, LaserAloneWinsTheSubLevel) {
  LoadBattle();
  ui().Play();
  ASSERT_EQ(ui().state, GameState::Playing);
  // The scene's cannon has no model here; its spawn point stands in front of the box.
  Object& spawn = scene().CreateObject("ef_01");
  spawn.transform().SetPosition({-2.0f, 0.5f, 0.0f});
  // The shot starts from this point, so it has to be set before the laser routine is started.
  cannon().spawnPoint = &spawn.transform();
  // No shell template is given: the laser has to do without one, and the win cannot come from a
  // shell.
  ui().SetCurrentSuperFireInfo(SuperFireData{.Id = "SF_03", .Type = SuperFireType::Laser});
  ui().IsSuperFireState = true;
  cannon().StartRoutine(cannon().FireLaser({-2.0f, 0.5f, 14.0f}));
  // Five frames, 0.1 s, cover the 0.05 s wait before the beam and leave time for the win to be
  // noticed.
  StepFrames(5);
  EXPECT_EQ(ui().state, GameState::Win);
  EXPECT_FALSE(ui().IsSuperFireState);
}

}  // namespace
}  // namespace qx::test
