/*
 * Fires one cannon through simulated presses and checks what each press leaves behind: shells,
 * counters, effects, aim, animation, camera shake and the super-fire state. A test calls
 * MakeCannon first, because cannon() dereferences the reference which that call sets, then
 * arranges public fields of the cannon or the UI, presses, and reads the results. The expected
 * counts start from a cannon loaded with 5 shells. Fired shells stay in the world's live-shell
 * table from one press to the next, so a test that presses repeatedly either counts the total or
 * clears the table.
 */
#include "game/battle/CannonController.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/render/TextMesh.h"
#include "game/core/GameConfig.h"
#include "tests/game/battle/CannonFixture.h"

namespace qx::test {
namespace {

// Cuts a template path down to the name that CountInstances expects: "a/b/c" gives "c". Without a
// slash, rfind returns npos, adding 1 wraps it to 0, and the whole path is kept. The path has to
// be set.
std::string TemplateName(const std::optional<std::string>& path) {
  return path->substr(path->rfind('/') + 1);
}

using CannonControllerTest = CannonFixture;

// Fifty frames of 0.02 s make one second of holding, and still one shot is fired: 5 shells become
// 4.
TEST_F(CannonControllerTest, HoldingTheFireControlForASecondFiresOneShot) {
  MakeCannon("Cannon_01");
  Press(50);
  EXPECT_EQ(LiveShells(), 1);
  EXPECT_EQ(cannon().noOfBalls, 4);

  // The first shell is still in the table, so the second press brings the count to 2. It also
  // shows that letting go makes the control ready again.
  Press(1);
  EXPECT_EQ(LiveShells(), 2) << "each press fires once";
  EXPECT_EQ(cannon().noOfBalls, 3);
}

TEST_F(CannonControllerTest, PressesThatMayNotFireAreIgnored) {
  MakeCannon("Cannon_01");
  struct Case {
    const char* name;
    // A plain function pointer is enough, since the lambdas below capture nothing.
    void (*arrange)(CannonController&, GameUI&);
  };
  const Case cases[] = {
      {"not playing", [](CannonController&, GameUI& ui) { ui.state = GameState::Dying; }},
      {"not started", [](CannonController& cannon, GameUI&) { cannon.start = false; }},
      {"model changing", [](CannonController& cannon, GameUI&) { cannon.isChangingAvatar = true; }},
      {"no shells", [](CannonController& cannon, GameUI&) { cannon.noOfBalls = 0; }},
  };
  for (const Case& c : cases) {
    // All four conditions are put back to a state that may fire, so that each case fails for its
    // own reason and not for one left by the case before.
    cannon().noOfBalls = 5;
    cannon().start = true;
    cannon().isChangingAvatar = false;
    ui().state = GameState::Playing;
    c.arrange(cannon(), ui());
    // Read after the arrangement, because the "no shells" case itself changes the count.
    const int ballsBefore = cannon().noOfBalls;
    Press(3);
    EXPECT_EQ(LiveShells(), 0) << c.name;
    EXPECT_EQ(cannon().noOfBalls, ballsBefore) << c.name;
  }
}

// What one press should produce for a cannon of the catalogue. Shells and muzzle effects are
// counted apart because they can differ: Cannon_16 fires 2 shells with 1 muzzle effect.
struct Composition {
  const char* cannonId;
  int shells;   // per press
  int muzzles;  // muzzle effects per press
};

class ShotCompositionTest : public CannonFixture, public ::testing::WithParamInterface<Composition> {};

TEST_P(ShotCompositionTest, OnePressFiresTheRecordsShellsAndMuzzlesForOneShell) {
  const Composition& expected = GetParam();
  MakeCannon(expected.cannonId);
  const std::string muzzle = TemplateName(Record(expected.cannonId).MuzzleEffect);
  Press(1);
  EXPECT_EQ(LiveShells(), expected.shells);
  EXPECT_EQ(CountInstances(muzzle), expected.muzzles);
  // The table says how many shells there are; counting instances by name also ties them to the
  // template of this cannon's record.
  EXPECT_EQ(CountInstances(TemplateName(Record(expected.cannonId).BallEffect)), expected.shells);
  // A press costs one shell of the counter however many fly: Cannon_22 sends out 4 and the counter
  // still goes from 5 to 4.
  EXPECT_EQ(cannon().noOfBalls, 4);
}

// The cannon id becomes the test's suffix, so each id may appear once in this list and may hold
// only characters that are valid in a test name.
INSTANTIATE_TEST_SUITE_P(Catalogue, ShotCompositionTest,
                         ::testing::Values(Composition{"Cannon_01", 1, 1}, Composition{"Cannon_03", 2, 2},
                                           Composition{"Cannon_16", 2, 1}, Composition{"Cannon_19", 3, 3},
                                           Composition{"Cannon_22", 4, 2}),
                         [](const auto& param) { return std::string(param.param.cannonId); });

// The bonus adds a single shell to the shot, not a second full volley: Cannon_01 fires 1 + 1 = 2
// and Cannon_19 fires 3 + 1 = 4. Either way the bonus count drops from 2 to 1.
TEST_F(CannonControllerTest, LastShellWithTwoBonusShellsFiresOneBonusShell) {
  struct Case {
    const char* cannonId;
    int shells;
  };
  for (const Case& c : {Case{"Cannon_01", 2}, Case{"Cannon_19", 4}}) {
    MakeCannon(c.cannonId);
    // Making a new cannon doesn't empty the table. Without this, the second case would count 2 + 4
    // = 6 shells.
    world().cacheAliveBalls.clear();
    cannon().noOfBalls = 1;
    cannon().AddExtraBalls(2);
    Press(1);
    EXPECT_EQ(LiveShells(), c.shells) << c.cannonId;
    EXPECT_EQ(cannon().noOfBalls, 0) << c.cannonId;
    EXPECT_EQ(cannon().noOfExtraballs, 1) << c.cannonId;
    EXPECT_EQ(cannon().BallText->text, "EMPTY");
    EXPECT_EQ(cannon().ExtraText->text, "+1 Bonus");
    EXPECT_EQ(cannon().ExtraTextShadow->text, "+1 Bonus");
    // The old cannon has to be gone before the next is made, or both would answer the fire-held
    // broadcast. The extra frame lets the destruction finish.
    scene().Destroy(&cannon().object());
    StepFrames(1);
  }
}

TEST_F(CannonControllerTest, AimNeverGoesBelowAFifthOfTheScreen) {
  MakeCannon("Cannon_01");
  shake().SetEnabled(false);  // the camera stays where the aim was taken
  Camera* camera = Camera::main();
  struct Case {
    glm::vec2 pointer;
    float aimedScreenY;
  };
  // Screen heights are measured from the bottom. A pointer at 0 and one a pixel under the limit
  // are both raised to it; one at 600 lies above it and is kept. The horizontal position passes
  // through unchanged.
  const float lowest = 0.2f * Screen::kDefaultHeight;
  for (const Case& c : {Case{{270.0f, 0.0f}, lowest}, Case{{100.0f, lowest - 1.0f}, lowest},
                        Case{{400.0f, 600.0f}, 600.0f}}) {
    cannon().noOfBalls = 5;
    Press(1, c.pointer);
    // The aim point lies at the cannon's distance in front of the camera, so the expected point is
    // worked out with that same depth.
    const glm::vec3 expected = camera->ScreenToWorldPoint({c.pointer.x, c.aimedScreenY, cannon().distance});
    EXPECT_NEAR(glm::distance(cannon().aimPoint, expected), 0.0f, 1e-4f) << c.pointer.y;
    const Transform& barrel = *cannon().barrel;
    const glm::vec3 toAim = glm::normalize(cannon().aimPoint - barrel.position());
    // A dot product of 0.9999 allows a deviation of about 0.8 degrees.
    EXPECT_GT(glm::dot(barrel.forward(), toAim), 0.9999f) << "the barrel looks at the aim point";
  }
}

TEST_F(CannonControllerTest, CounterShowsShellsAndBonusShells) {
  MakeCannon("Cannon_01");
  CannonController& gun = cannon();
  Animation& warning = *gun.BallTextWarningAnimation;
  // One frame of the counter. The rows build on each other, so their order matters: the second row
  // with 2 shells expects no warning because the count hasn't changed since the row before. Red
  // starts at 2 shells, and reaching 0 turns the text to EMPTY without a new warning.
  struct Case {
    int balls;
    int extras;
    const char* text;
    bool red;
    bool warns;
    const char* extraText;  // null: the bonus counter is hidden
  };
  const Case steps[] = {
      {5, 0, "X5", false, false, nullptr},      {4, 0, "X4", false, false, nullptr},
      {3, 0, "X3", false, false, nullptr},      {2, 0, "X2", true, true, nullptr},
      {2, 0, "X2", true, false, nullptr},       {1, 2, "X1", true, true, "+2 Bonus"},
      {0, 1, "EMPTY", true, false, "+1 Bonus"}, {0, 0, "EMPTY", true, false, nullptr},
  };
  for (const Case& step : steps) {
    // Stopped before each step, so that a playing warning can only have been started by this step.
    warning.Stop();
    // The counts are written straight into the cannon; the frame that follows gives it the chance
    // to refresh its texts.
    gun.noOfBalls = step.balls;
    gun.noOfExtraballs = step.extras;
    StepFrames(1);
    EXPECT_EQ(gun.BallText->text, step.text);
    EXPECT_EQ(gun.BallTextShadow->text, step.text);
    EXPECT_EQ(gun.BallText->color, step.red ? gun.ballTextWarningColor : gun.ballTextColor) << step.text;
    EXPECT_NE(gun.BallTextShadow->color, gun.BallText->color) << "the shadow keeps its own colour";
    EXPECT_EQ(warning.IsPlaying(), step.warns) << step.text;
    TextMesh& extra = *gun.ExtraText;
    EXPECT_EQ(extra.object().activeSelf(), step.extraText != nullptr) << step.text;
    if (step.extraText) {
      EXPECT_EQ(extra.text, step.extraText);
    }
  }
  EXPECT_EQ(gun.ExtraText->text, "0 Bonus") << "the bonus counter reads 0 as it hides";
}

TEST_F(CannonControllerTest, CounterIsHiddenUntilTheCannonStarts) {
  MakeCannon("Cannon_01");
  // MakeCannon sets start, so it's taken back by hand here. Visibility follows the flag in both
  // directions, within one frame.
  cannon().start = false;
  StepFrames(1);
  EXPECT_FALSE(cannon().BallText->object().activeSelf());
  cannon().start = true;
  StepFrames(1);
  EXPECT_TRUE(cannon().BallText->object().activeSelf());
}

TEST_F(CannonControllerTest, OnlyCannon13ShootsWithoutFireAnimationAndShake) {
  for (const char* cannonId : {"Cannon_01", "Cannon_13"}) {
    MakeCannon(cannonId);
    // One flag of the record decides both expectations: the fire clip and the camera shake come
    // together or not at all.
    const bool animated = !Record(cannonId).NoFireAnimation;
    // Compared with the count before the press, so a shake still running from elsewhere isn't
    // taken for this shot's.
    const size_t shakesBefore = shake().activeShakeCount();
    Press(1);
    EXPECT_EQ(cannon().animation()->IsPlaying("Cannon_Fire"), animated) << cannonId;
    EXPECT_EQ(shake().activeShakeCount() > shakesBefore, animated) << cannonId;
    scene().Destroy(&cannon().object());
    StepFrames(40);  // the shake fades out
  }
}

TEST_F(CannonControllerTest, BigBulletSuperShotCostsNoShellAndDisarms) {
  MakeCannon("Cannon_01");
  // The super shot is armed by setting the UI's record and flag directly. The shot then has to
  // clear the flag and leave all 5 shells in the counter.
  ui().SetCurrentSuperFireInfo(SuperFire("SF_01"));
  ui().IsSuperFireState = true;
  Press(1);
  EXPECT_EQ(cannon().noOfBalls, 5);
  EXPECT_EQ(LiveShells(), 1);
  EXPECT_EQ(CountInstances("effects_SF_01_02"), 1);
  EXPECT_FALSE(ui().IsSuperFireState);
}

TEST_F(CannonControllerTest, BigBulletWithoutAShellTemplateStillDisarms) {
  MakeCannon("Cannon_01");
  // A copy, so that removing the shell path doesn't touch the shared catalogue row.
  SuperFireData broken = SuperFire("SF_01");
  broken.BallEffect.reset();
  ui().SetCurrentSuperFireInfo(broken);
  ui().IsSuperFireState = true;
  Press(1);
  EXPECT_FALSE(ui().IsSuperFireState) << "the player is not held in the super state";
  EXPECT_EQ(LiveShells(), 0);
  EXPECT_EQ(cannon().noOfBalls, 5);
}

TEST_F(CannonControllerTest, RoutineSuperFiresDisarmShortlyAfterThePress) {
  MakeCannon("Cannon_01");
  for (const char* id : {"SF_02", "SF_03", "SF_04"}) {
    ui().SetCurrentSuperFireInfo(SuperFire(id));
    ui().IsSuperFireState = true;
    Press(1);
    // These super fires clear the state a little after the press, so a few more frames pass before
    // the check. The same cannon serves all three, and its 5 shells must remain throughout.
    StepFrames(3);
    EXPECT_FALSE(ui().IsSuperFireState) << id;
    EXPECT_EQ(cannon().noOfBalls, 5) << id;
  }
}

TEST_F(CannonControllerTest, ContinuousFireShootsFreeShotsForThreeSeconds) {
  MakeCannon("Cannon_01");
  cannon().AddExtraBalls(1);
  ui().SetCurrentSuperFireInfo(SuperFire("SF_05"));
  ui().IsSuperFireState = true;
  Press(1);
  ASSERT_TRUE(cannon().IsOnContinuousFire);
  Press(1);  // only aims
  // Each Press(1) steps two frames, so 2 + 2 + 150 = 154 frames of 0.02 s pass, about 3.08 s: just
  // beyond the three seconds of fire.
  StepFrames(150);
  EXPECT_FALSE(cannon().IsOnContinuousFire);
  EXPECT_FALSE(ui().IsSuperFireState);
  EXPECT_EQ(cannon().noOfBalls, 5);
  EXPECT_EQ(cannon().noOfExtraballs, 1);
  // Halving is valid only for an even count, which the next line checks. Between 15 and 20 shots
  // in three seconds means one every 0.15 to 0.2 s, and the bonus count stays at 1 although each
  // shot has its bonus shell.
  const int shots = LiveShells() / 2;  // each shot fires its bonus shell too
  EXPECT_EQ(LiveShells() % 2, 0);
  EXPECT_GE(shots, 15);
  EXPECT_LE(shots, 20);
}

}  // namespace
}  // namespace qx::test
