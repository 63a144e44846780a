// The fire shells in a real Bullet world: the bomb blasting at every contact, the split shell scattering
// the blocks and breaking into its sons, and the son bombs' own blast and sound.

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/ObjectTree.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "game/battle/Explosion.h"
#include "game/battle/FireBallBombHandler.h"
#include "game/battle/FireBallSplitHandler.h"
#include "game/battle/FireBallSplitSonHandler.h"
#include "game/battle/GlassChunks.h"
#include "tests/game/battle/ShellFixture.h"

namespace qx::test {
namespace {

constexpr glm::vec3 kBlastPoint{0.0f, 1.0f, 0.0f};
constexpr float kGravity = -9.81f;
constexpr const char* kSonTemplate = "Effects/RawArts/pp/effects_FireSun_01";

// The collision tests mostly call a handler directly on a shell that hangs still, so distances are
// exact; two tests let a shell fly into a block instead.
class FireShellsTest : public ShellFixture {
 protected:
  // A still shell of the record at the blast point.
  Object& ShellAtBlastPoint(const CannonData& record) {
    Object& shell = MakeShell(record, kBlastPoint);
    shell.GetComponent<Rigidbody>()->SetUseGravity(false);
    return shell;
  }

  // A son bomb of the split cannon's record, as the split shell makes one.
  Object& MakeSon(const CannonData& record, const glm::vec3& position = kBlastPoint) {
    auto source = Resources::Load<Template>(kSonTemplate);
    EXPECT_TRUE(source) << source.error();
    auto made = Instantiate(scene(), *source.value(), {.position = &position});
    EXPECT_TRUE(made) << made.error();
    Object& son = *made.value();
    son.GetComponent<Rigidbody>()->SetUseGravity(false);
    // Init comes last: it takes the record and, as the bare son test shows, fills in missing parts
    // and enters the son among the live shells.
    son.AddComponent<FireBallSplitSonHandler>()->Init(record);
    return son;
  }

  // Something far below everything for a shell to touch, outside every blast.
  Object& FarGround() {
    // At y -40 it lies 41 below the blast point, so it can serve as the touched object while
    // contributing nothing to the measured movement.
    Object& ground = scene().CreateObject("Ground");
    ground.SetLayer(GameUtils::ObjectsLayer());
    ground.transform().SetPosition({0.0f, -40.0f, 0.0f});
    ground.AddComponent<BoxCollider>();
    return ground;
  }

  // Picks the sons out of the live shells by their handler and skips references that have gone
  // empty. The result holds plain pointers, so it must not be used after a step that may destroy a
  // son.
  std::vector<Object*> LiveSons() {
    std::vector<Object*> sons;
    for (const auto& [id, shell] : world().cacheAliveBalls) {
      if (shell && shell->GetComponent<FireBallSplitSonHandler>()) sons.push_back(shell.Get());
    }
    return sons;
  }

  // A missing clip becomes the text (none), so a silent contact can be compared like the other
  // cases instead of reading through a null clip.
  static std::string ClipPath(const Object& shell) {
    const auto& clip = shell.GetComponent<AudioSource>()->clip;
    return clip ? clip->resourcePath() : "(none)";
  }
};

// Which bodies within a blast move, by the shell kind: the bomb pushes every body, the split shell and
// its sons only obstacles; none reaches another layer, a trigger or a body out of range.
enum class Blaster { Bomb, Split, Son };

struct Witness {
  BlockSpec setup;
  bool bomb, split, son;  // moved by each kind's blast

  bool MovedBy(Blaster kind) const {
    return kind == Blaster::Bomb ? bomb : kind == Blaster::Split ? split : son;
  }
};

// The first four stand at the same distance, 1.2, to the right, left, above and below the blast
// point, so a difference between them comes from tag, layer or trigger flag and not from range.
// The fifth stands 6 away.
const Witness kWitnesses[] = {
    {{.name = "obstacle", .position = {1.2f, 1.0f, 0.0f}, .size = 0.5f}, true, true, true},
    {{.name = "untagged body", .position = {-1.2f, 1.0f, 0.0f}, .tag = "Untagged", .size = 0.5f},
     true,
     false,
     false},
    {{.name = "other layer", .position = {0.0f, 2.2f, 0.0f}, .objectsLayer = false, .size = 0.5f},
     false,
     false,
     false},
    {{.name = "trigger", .position = {0.0f, -0.2f, 0.0f}, .trigger = true, .size = 0.5f},
     false,
     false,
     false},
    {{.name = "out of range", .position = {6.0f, 1.0f, 0.0f}, .size = 0.5f}, false, false, false},
};

class BlastReachTest : public FireShellsTest, public testing::WithParamInterface<Blaster> {};

TEST_P(BlastReachTest, MovesBodiesByTagLayerAndRange) {
  std::vector<Ref<Object>> witnesses;
  for (const Witness& witness : kWitnesses) witnesses.emplace_back(&MakeBlock(witness.setup));
  const Collision touch = TouchBy(FarGround());
  switch (GetParam()) {
    case Blaster::Bomb:
      ShellAtBlastPoint(Record("Cannon_06")).GetComponent<FireBallBombHandler>()->OnCollisionEnter(touch);
      break;
    case Blaster::Split: {
      Object& shell = ShellAtBlastPoint(Record("Cannon_04"));
      // The split shell scatters blocks at 0.8 of its own speed, so it needs one: 10 gives the
      // obstacle about 8, far over the 0.1 limit below.
      shell.GetComponent<Rigidbody>()->SetVelocity({0.0f, 0.0f, 10.0f});
      shell.GetComponent<FireBallSplitHandler>()->OnCollisionEnter(touch);
      break;
    }
    case Blaster::Son:
      MakeSon(Record("Cannon_04")).GetComponent<FireBallSplitSonHandler>()->OnCollisionEnter(touch);
      break;
  }
  // A force changes a body's velocity only when physics steps, so reading the speeds before this
  // would miss the pushes.
  StepFrames(1);
  for (size_t i = 0; i < std::size(kWitnesses); ++i) {
    const float speed = glm::length(VelocityOf(*witnesses[i]));
    EXPECT_EQ(speed > 0.1f, kWitnesses[i].MovedBy(GetParam()))
        << kWitnesses[i].setup.name << ": speed " << speed;
  }
}

std::string BlasterName(const testing::TestParamInfo<Blaster>& param) {
  switch (param.param) {
    case Blaster::Bomb:
      return "Bomb";
    case Blaster::Split:
      return "Split";
    case Blaster::Son:
      return "Son";
  }
  return "";
}

INSTANTIATE_TEST_SUITE_P(Kinds, BlastReachTest, testing::Values(Blaster::Bomb, Blaster::Split, Blaster::Son),
                         BlasterName);

// One shell gets one contact and the other two, and the second witness must end up twice as fast.
// With force 200, half of it is 100, so the expected speeds are 100 and 200 times the fixed step.
TEST_F(FireShellsTest, BombBlastsWithItsFullForceAtEveryContact) {
  const CannonData& record = Record("Cannon_06");  // BombForce 200, BombRadius 2
  // At half the radius the push is half the force, for one fixed step, on a body of mass 1.
  const float perContact = record.BombForce * 0.5f * Time::fixedDeltaTime;
  const Collision touch = TouchBy(FarGround());
  std::vector<std::pair<Ref<Object>, int>> witnessed;
  for (int contacts : {1, 2}) {
    // Two blasts far apart.
    const glm::vec3 at = kBlastPoint + glm::vec3(0.0f, 0.0f, 20.0f * static_cast<float>(contacts));
    // Standing 1 away along x, the witness is at half the radius of 2 and is pushed purely along
    // x, the component checked below.
    Object& witness = MakeBlock({.position = at + glm::vec3(1.0f, 0.0f, 0.0f), .size = 0.5f});
    Object& shell = MakeShell(record, at);
    shell.GetComponent<Rigidbody>()->SetUseGravity(false);
    // Two contacts land before the next step, so their forces add up and act in that one step.
    for (int i = 0; i < contacts; ++i) shell.GetComponent<FireBallBombHandler>()->OnCollisionEnter(touch);
    EXPECT_TRUE(Live(shell)) << "the bomb flies on";
    EXPECT_TRUE(shell.activeSelf());
    witnessed.emplace_back(&witness, contacts);
  }
  StepFrames(1);
  for (const auto& [witness, contacts] : witnessed) {
    EXPECT_NEAR(VelocityOf(*witness).x, perContact * static_cast<float>(contacts), 1e-3f) << contacts;
  }
}

// Here the contact comes from real flight: the shell starts 4 in front of the cube's centre, on a
// line between the TNT at x -1.5 and the glass at x 1.5. At speed 20, the 20 frames of 0.02 s
// leave it room for 8 units.
TEST_F(FireShellsTest, BombFlyingIntoABlockSetsOffTntBreaksGlassAndPushesWhatIsNear) {
  MakeBlock({.name = "Obstacles-Cube", .position = {0.0f, 1.0f, 0.0f}});
  Ref<Object> tnt = &MakeBlock({.name = "TNT-Box", .position = {-1.5f, 1.0f, -1.5f}});
  tnt->AddComponent<Explosion>();
  Ref<Object> glass = &MakeBlock({.name = "Obstacles-CubeGlass", .position = {1.5f, 1.0f, -1.5f}});
  glass->AddComponent<GlassChunks>();
  Object& loose = MakeBlock({.name = "loose", .position = {0.0f, 2.6f, -1.0f}, .tag = "Untagged"});
  Object& far = MakeBlock({.name = "far", .position = {9.0f, 1.0f, 0.0f}});
  Object& shell = MakeShell(Record("Cannon_09"), {0.0f, 1.0f, -4.0f}, {0.0f, 0.0f, 20.0f});
  StepFrames(1);  // the TNT block starts
  const int scoreBefore = ui().score;

  StepFrames(20);
  EXPECT_FALSE(tnt) << "exploded and left";
  EXPECT_FALSE(glass) << "broke and left";
  EXPECT_EQ(ui().score, scoreBefore + 2);
  EXPECT_GT(glm::length(VelocityOf(loose)), 0.1f) << "the bomb pushes whatever its tag";
  EXPECT_EQ(VelocityOf(far), glm::vec3(0.0f));
  EXPECT_TRUE(Live(shell));
}

struct SplitCase {
  const char* cannonId;
  int sons;
};

class SplitShellTest : public FireShellsTest, public testing::WithParamInterface<SplitCase> {};

// Runs the whole life of the shell: flight, split, sons in the air, sons gone. The shell flies
// level at 15 because gravity is off, and the 50 frames are a limit for a shell that never splits.
TEST_P(SplitShellTest, SplitsIntoItsSonsThatEachBlastOnceAndGo) {
  const CannonData& record = Record(GetParam().cannonId);
  MakeFloor();
  Object& block = MakeBlock({.name = "Obstacles-Cube", .position = {0.0f, 0.5f, 0.0f}});
  Ref<Object> shell = &MakeShell(record, {0.0f, 0.6f, -4.0f}, {0.0f, 0.0f, 15.0f});
  shell->GetComponent<Rigidbody>()->SetUseGravity(false);
  const int shellId = shell->id();

  // Stops in the frame in which the reference goes empty, so the sons are counted before they have
  // had time to come down.
  for (int frame = 0; frame < 50 && shell; ++frame) StepFrames(1);
  ASSERT_FALSE(shell) << "the shell split and went";
  EXPECT_FALSE(world().cacheAliveBalls.contains(shellId));
  EXPECT_EQ(static_cast<int>(LiveSons().size()), GetParam().sons);
  EXPECT_GT(glm::length(VelocityOf(block)), 0.1f);

  StepFrames(400);  // thrown up, the sons come down on the floor
  EXPECT_TRUE(LiveSons().empty());
  EXPECT_TRUE(world().cacheAliveBalls.empty());
  // The scene is searched as well, since a son that left the live shells without being destroyed
  // would pass the checks above.
  EXPECT_TRUE(scene().FindObjectsOfType<FireBallSplitSonHandler>().empty());
}

INSTANTIATE_TEST_SUITE_P(Catalogue, SplitShellTest,
                         testing::Values(SplitCase{"Cannon_04", 3}, SplitCase{"Cannon_20", 5}),
                         [](const auto& param) { return std::string(param.param.cannonId); });

TEST_F(FireShellsTest, SplitShellIgnoresShellsThenScattersAndPlacesItsSons) {
  const CannonData& record = Record("Cannon_04");
  Object& shell = ShellAtBlastPoint(record);
  shell.GetComponent<Rigidbody>()->SetVelocity({0.0f, 0.0f, 10.0f});
  auto& split = *shell.GetComponent<FireBallSplitHandler>();
  Object& otherShell = MakeShell(Record("Cannon_01"), {20.0f, 20.0f, 20.0f});
  Object& near = MakeBlock({.position = kBlastPoint + glm::vec3(1.0f, 0.0f, 0.5f), .size = 0.5f});
  // Its offset from the blast point is the zero vector, and normalising that would yield NaN,
  // which is what the finite checks below look for.
  Object& atCentre =
      MakeBlock({.name = "at centre", .position = kBlastPoint, .trigger = false, .size = 0.2f});

  split.OnCollisionEnter(TouchBy(otherShell));
  EXPECT_FALSE(split.triggered) << "another shell is no contact";
  EXPECT_TRUE(shell.activeSelf());

  split.OnCollisionEnter(TouchBy(near));
  EXPECT_TRUE(split.triggered);
  EXPECT_FALSE(shell.activeSelf());
  // The shell is switched off and marked at once but the object itself goes later, so the
  // reference can still be read here.
  EXPECT_TRUE(shell.IsDestroying());
  EXPECT_FALSE(Live(shell));

  // Read without a step in between, so the scatter must set the velocity itself and not add a
  // force. The block lies at (1, 0, 0.5) from the centre, which gives roughly (7.16, 0, 3.58),
  // length 8.
  const glm::vec3 scatter = VelocityOf(near);
  EXPECT_NEAR(glm::length(scatter), 0.8f * 10.0f, 1e-3f);
  EXPECT_GT(glm::dot(glm::normalize(scatter), glm::normalize(near.transform().position() - kBlastPoint)),
            0.999f);
  const glm::vec3 still = VelocityOf(atCentre);
  EXPECT_TRUE(std::isfinite(still.x) && std::isfinite(still.y) && std::isfinite(still.z));
  EXPECT_EQ(still, glm::vec3(0.0f)) << "a block at the split point has no direction to fly in";

  const std::vector<Object*> sons = LiveSons();
  ASSERT_EQ(static_cast<int>(sons.size()), record.SplitCount);
  std::vector<glm::vec3> outward;
  for (Object* son : sons) {
    // The sons sit on a circle of radius 1 around (0, 1, -1), in a plane square to the flight, one
    // unit behind the split point.
    const glm::vec3 offset = son->transform().position() - (kBlastPoint - glm::vec3(0.0f, 0.0f, 1.0f));
    EXPECT_NEAR(offset.z, 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(glm::vec2(offset)), 1.0f, 1e-5f);
    EXPECT_EQ(son->GetComponent<Rigidbody>()->collisionDetectionMode(),
              CollisionDetectionMode::ContinuousDynamic);
    // Stored before the step moves the sons, because the push acts along the line from the split
    // point at the moment of the split.
    outward.push_back(glm::normalize(son->transform().position() - kBlastPoint));
  }

  StepFrames(1);
  for (size_t i = 0; i < sons.size(); ++i) {
    auto* body = sons[i]->GetComponent<Rigidbody>();
    // Each son gets 1000 upwards and 200 outwards, divided by its mass, plus gravity, over one
    // step. A son straight above the circle's centre would have the outward direction (0, 0.707,
    // -0.707) and thus a force near (0, 1141, -141).
    const glm::vec3 pushed = (glm::vec3(0.0f, 1000.0f, 0.0f) + 200.0f * outward[i]) / body->mass();
    const glm::vec3 expected = (pushed + glm::vec3(0.0f, kGravity, 0.0f)) * Time::fixedDeltaTime;
    EXPECT_NEAR(glm::length(body->velocity() - expected), 0.0f, 1e-2f) << "son " << i;
  }
}

TEST_F(FireShellsTest, SplitShellWithoutASonTemplateStillLeaves) {
  CannonData record = Record("Cannon_04");
  record.SplitBallEffect = "Effects/RawArts/pp/NoSuchSon";
  Object& shell = ShellAtBlastPoint(record);
  Object& block = MakeBlock({.position = kBlastPoint + glm::vec3(1.0f, 0.0f, 0.0f), .size = 0.5f});
  shell.GetComponent<Rigidbody>()->SetVelocity({0.0f, 0.0f, 10.0f});
  shell.GetComponent<FireBallSplitHandler>()->OnCollisionEnter(TouchBy(block));
  EXPECT_TRUE(LiveSons().empty());
  EXPECT_FALSE(Live(shell));
  EXPECT_TRUE(shell.IsDestroying());
  EXPECT_GT(glm::length(VelocityOf(block)), 0.1f);
}

TEST_F(FireShellsTest, SonInitGivesWhatTheTemplateLacksAndEntersTheLiveShells) {
  // Starts with a body and nothing else, so the parts found after Init were added by Init and not
  // by a template.
  Object& bare = scene().CreateObject("Bare son");
  bare.AddComponent<Rigidbody>()->SetUseGravity(false);
  auto& son = *bare.AddComponent<FireBallSplitSonHandler>();
  son.Init(Record("Cannon_04"));
  EXPECT_NE(bare.GetComponent<SphereCollider>(), nullptr);
  EXPECT_NE(son.audioSource.Get(), nullptr);
  EXPECT_EQ(son.hitSounds.size(), 2u);
  EXPECT_NE(son.blastEffectTemplate, nullptr);
  EXPECT_TRUE(Live(bare));
}

TEST_F(FireShellsTest, SonBlastsOnceWithTheSoundOfWhatItTouched) {
  struct Case {
    const char* touched;
    const char* tag;
    // A set, because either of two hit sounds is right for a plain block.
    std::set<std::string> clips;
  };
  const Case cases[] = {
      {"Obstacles-CubeGlass", "Obstacles", {"Sounds/glass"}},
      {"TNT-Box", "Obstacles", {"Sounds/bigball"}},
      {"Obstacles-Cube", "Obstacles", {"Sounds/Hit1", "Sounds/Hit2"}},
      {"Floor", "Untagged", {"(none)"}},
  };
  for (const Case& c : cases) {
    Object& touched = MakeBlock({.name = c.touched, .position = {30.0f, 30.0f, 30.0f}, .tag = c.tag});
    Object& son = MakeSon(Record("Cannon_04"));
    auto& handler = *son.GetComponent<FireBallSplitSonHandler>();
    // Effects of earlier cases may still be in the scene, so the check is for one more than
    // before.
    const int effectsBefore = CountInstances("effects_FireSun_02");
    Object& otherShell = MakeShell(Record("Cannon_01"), {-30.0f, 30.0f, 30.0f});

    handler.OnCollisionEnter(TouchBy(otherShell));
    EXPECT_FALSE(handler.triggered) << c.touched;
    handler.OnCollisionEnter(TouchBy(touched));
    EXPECT_TRUE(handler.triggered) << c.touched;
    EXPECT_TRUE(c.clips.contains(ClipPath(son))) << c.touched << ": " << ClipPath(son);
    EXPECT_EQ(CountInstances("effects_FireSun_02"), effectsBefore + 1) << c.touched;
    EXPECT_FALSE(Live(son)) << c.touched;
    EXPECT_TRUE(son.IsDestroying()) << c.touched;
    StepFrames(1);
  }
}

TEST_F(FireShellsTest, SonWithoutABlastEffectStillBlastsWithoutPulse) {
  CannonData record = Record("Cannon_04");
  record.SplitSonEffect.reset();
  Object& near = MakeBlock({.position = kBlastPoint + glm::vec3(1.0f, 0.0f, 0.0f), .size = 0.5f});
  Object& son = MakeSon(record);
  // The pending level is static and outlives a single test, so it is cleared before the contact
  // that is meant to leave it at 0.
  HapticFeedback::ResetForTests();
  son.GetComponent<FireBallSplitSonHandler>()->OnCollisionEnter(TouchBy(near));
  EXPECT_EQ(CountInstances("effects_FireSun_02"), 0);
  EXPECT_EQ(HapticFeedback::pendingLevel, 0);
  EXPECT_FALSE(Live(son));
  StepFrames(1);
  EXPECT_GT(glm::length(VelocityOf(near)), 0.1f);
}

}  // namespace
}  // namespace qx::test
