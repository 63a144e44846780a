// The ice shell: which blocks its first contact freezes, the one-entry-per-frame pace of the freeze, and
// the impact push with its glass and TNT reaction.

#include "game/battle/IceBallFrozenHandler.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/ObjectPool.h"
#include "engine/physics/SafeNormalize.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/Explosion.h"
#include "game/battle/GlassChunkShrink.h"
#include "game/battle/GlassChunks.h"
#include "tests/game/battle/ShellFixture.h"

namespace qx::test {
namespace {

constexpr float kBlockSize = 0.5f;

class IceShellTest : public ShellFixture {
 protected:
  // The base SetUp runs first because the pool is created in its scene. The pool must exist under
  // this name before any block shatters, since the glass pieces are counted as spawned from it.
  void SetUp() override {
    ShellFixture::SetUp();
    scene().CreateObject("GlassChunks").AddComponent<ObjectPool>()->poolName = GlassChunks::kPoolName;
  }

  // The two radii are set apart from each other so that a test can freeze without pushing. The
  // first decides which blocks enter the freeze list, the second which are pushed or broken at the
  // contact.
  static CannonData IceRecord(float freezeRadius, float impactRadius) {
    CannonData record = Record("Cannon_17");
    record.FreezeRadius = freezeRadius;
    record.FreezeImpactRadius = impactRadius;
    return record;
  }

  // A post the shell flies into: solid, but on no layer the shell's queries look at, so only the blocks
  // placed around the contact are frozen or pushed.
  Object& MakeWall() {
    Object& wall = scene().CreateObject("Wall");
    wall.transform().SetPosition({0.5f, 0.0f, 0.0f});
    wall.AddComponent<BoxCollider>();
    return wall;
  }

  // Fires the shell at the wall and steps until its first contact; the shell then touches the wall at
  // about kContact. It comes in at a slant from -z, so it slides on after the touch.
  IceBallFrozenHandler& FireAtWall(const CannonData& record) {
    MakeWall();
    // From x = -1 to the contact at x = -0.25 is 0.75 units, or 0.075 s at speed 10. In that time
    // z goes from -0.75 to 0, so the shell arrives at kContact in about four frames.
    Object& shell = MakeShell(record, {-1.0f, 0.0f, -0.75f}, {10.0f, 0.0f, 10.0f});
    // Without gravity the shell keeps y = 0 and meets the wall at the height the blocks are
    // arranged around.
    shell.GetComponent<Rigidbody>()->SetUseGravity(false);
    auto* handler = shell.GetComponent<IceBallFrozenHandler>();
    // Stops on the very frame of the contact, so callers see the world just as the first touch
    // left it. The limit of 50 frames only keeps a miss from looping forever.
    for (int frame = 0; frame < 50 && !handler->triggered; ++frame) StepFrames(1);
    // ASSERT can't be used in a function that returns a value, so after a miss the caller still
    // gets the handler and goes on.
    EXPECT_TRUE(handler->triggered) << "the shell never reached the wall";
    return *handler;
  }

  Object& MakeObstacle(const char* name, const glm::vec3& position, bool withRenderer = true,
                       const char* tag = "Obstacles") {
    Object& block = MakeBlock({.name = name, .position = position, .tag = tag, .size = kBlockSize});
    // Each block gets a material of its own, so finding the handler's glass material on it later
    // proves that the freeze swapped it.
    if (withRenderer) block.AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>());
    return block;
  }

  static constexpr glm::vec3 kContact{-0.25f, 0.0f, 0.0f};

  // A point `distance` from the contact in the plane of the wall's face, `degrees` from +y toward +z.
  static glm::vec3 Around(float distance, float degrees) {
    const float radians = glm::radians(degrees);
    // Only y and z vary: 0 degrees lies straight above the contact and 90 degrees straight along
    // +z. All blocks keep the contact's x and so stay in front of the wall.
    return kContact + distance * glm::vec3(0.0f, std::cos(radians), std::sin(radians));
  }
};

// An entry with 0 pieces has no piece name either, so the checks must leave it before reading that
// field. Otherwise the name is looked for as part of the template's file path.
struct FreezeEntry {
  const char* name;
  const char* tag;
  bool withRenderer;
  int pieces;  // 0: not frozen
  const char* piece;
};

// Entry i has its turn i frames after the contact, and entry 0 in the contact itself. Skipped
// entries use up their turn: the plank at index 2 isn't frozen, yet the block at index 3 still
// waits until frame 3.
TEST_F(IceShellTest, FreezesOneEntryPerFrameNearestFirstByKind) {
  // Nearest first; the list also holds entries that are skipped, each still taking its frame.
  const std::vector<FreezeEntry> entries = {
      {"Obstacles-Cube", "Obstacles", true, 5, "Obstacles-CubeGlassPiece"},
      {"Obstacles-Cylinder(Clone)", "Obstacles", true, 4, "Obstacles-CylinderGlassPiece"},
      {"Obstacles-Plank", "Obstacles", true, 0, nullptr},  // an obstacle of no listed kind
      {"Obstacles-ETriangle", "Obstacles", true, 4, "Obstacles-ETriangleGlassPiece"},
      {"Obstacles-Cube", "Untagged", true, 0, nullptr},  // no longer in play
      {"Obstacles-Triangle", "Obstacles", true, 4, "Obstacles-TriangleGlassPiece"},
      {"Obstacles-CubeGlass", "Obstacles", true, 5, "Obstacles-CubeGlassPiece"},  // frozen before
      {"Obstacles-Cube", "Obstacles", true, 0, nullptr},                          // destroyed before its turn
      {"Obstacles-Cylinder", "Obstacles", false, 4, "Obstacles-CylinderGlassPiece"},  // no renderer
      {"Obstacles-Cube", "Obstacles", true, 5, "Obstacles-CubeGlassPiece"},
  };
  constexpr size_t kDestroyed = 7;
  std::vector<Ref<Object>> blocks;
  for (size_t i = 0; i < entries.size(); ++i) {
    const FreezeEntry& entry = entries[i];
    // Distances run from 1.5 to 3.75 in steps of 0.25, so the nearest-first order is clear even if
    // the touch is slightly off. The 36 degree steps spread the ten blocks round the full circle.
    Object& block = MakeObstacle(entry.name, Around(1.5f + 0.25f * static_cast<float>(i), 36.0f * i),
                                 entry.withRenderer, entry.tag);
    if (std::string(entry.name) == "Obstacles-CubeGlass") block.AddComponent<GlassChunks>();
    blocks.emplace_back(&block);
  }

  // The freeze radius of 4.5 takes in the farthest block at 3.75, while the impact radius of 0.5
  // stays short of the nearest at 1.5, so nothing shatters here.
  IceBallFrozenHandler& handler = FireAtWall(IceRecord(4.5f, 0.5f));
  // At distance 1 it is nearer than every listed block, so a list gathered again on a later frame
  // would freeze it.
  Ref<Object> late = &MakeObstacle("Obstacles-Cube", Around(1.0f, 200.0f));  // after the list was made
  // The names are checked before each step, so frame 0 shows what the contact itself did. The two
  // extra rounds confirm that nothing changes after the list has run out.
  for (size_t frame = 0; frame < entries.size() + 2; ++frame) {
    // Destroyed long before its turn at frame 7, so the handler meets a dead entry in its list and
    // must still reach the two behind it.
    if (frame == 1) scene().Destroy(blocks[kDestroyed].Get());
    for (size_t i = 0; i < entries.size(); ++i) {
      if (!blocks[i]) continue;
      const FreezeEntry& entry = entries[i];
      const bool frozenByNow = entry.pieces > 0 && i <= frame;
      // "Glass" goes after the whole name, even after "(Clone)". The block frozen before is
      // expected to gain it a second time, as "Obstacles-CubeGlassGlass".
      const std::string expectedName = std::string(entry.name) + (frozenByNow ? "Glass" : "");
      EXPECT_EQ(blocks[i]->name(), expectedName)
          << "entry " << i << ", " << frame << " frames after the contact";
    }
    StepFrames(1);
  }

  for (size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE("entry " + std::to_string(i));
    const FreezeEntry& entry = entries[i];
    if (entry.pieces == 0) {
      if (blocks[i]) {
        EXPECT_EQ(blocks[i]->GetComponent<GlassChunks>(), nullptr);
      }
      continue;
    }
    auto* glass = blocks[i]->GetComponent<GlassChunks>();
    ASSERT_NE(glass, nullptr);
    EXPECT_EQ(glass->noOfPieces, entry.pieces);
    ASSERT_NE(glass->piece, nullptr);
    EXPECT_NE(glass->piece->file.find(entry.piece), std::string::npos) << glass->piece->file;
    EXPECT_FALSE(glass->broken);
    EXPECT_TRUE(InPlay(*blocks[i])) << "a frozen block stays in play until it shatters";
    // The entry without a renderer is frozen like the others but has no material to compare.
    if (auto* renderer = blocks[i]->GetComponent<Renderer>()) {
      ASSERT_NE(handler.glassMaterial, nullptr);
      EXPECT_EQ(renderer->sharedMaterial(), handler.glassMaterial);
    }
  }
  EXPECT_EQ(late->name(), "Obstacles-Cube") << "the list is fixed at the contact";
  EXPECT_TRUE(Live(handler.object())) << "the shell flies on";
}

TEST_F(IceShellTest, ImpactPushesAwayAndBreaksGlassAndTntInTheContact) {
  // The nearest block gets the one freeze made in the contact itself. Lying within the impact
  // radius of 1.2 as well, it is shattered straight afterwards, which shows that the freeze comes
  // before the push.
  Ref<Object> frozenNow = &MakeObstacle("Obstacles-Cube", Around(0.9f, 90.0f));
  Object& pushed = MakeObstacle("Obstacles-Plank", Around(1.0f, 0.0f));
  // This velocity would still show in the result if the push were added to it instead of replacing
  // it.
  pushed.GetComponent<Rigidbody>()->SetVelocity({0.0f, 0.0f, -3.0f});
  Object& tntBlock = MakeObstacle("TNT-Box", Around(1.05f, 180.0f));
  Ref<Explosion> tnt = tntBlock.AddComponent<Explosion>();
  Object& glassBlock = MakeObstacle("Glass-Cube", Around(1.05f, 135.0f));
  Ref<GlassChunks> glass = glassBlock.AddComponent<GlassChunks>();
  // A GlassChunks added by hand has no piece template yet, so it is given one. Its piece count is
  // left at the default, which yields the ten pieces counted at the end.
  glass->piece = Resources::Load<Template>("Obstacles/Obstacles-CubeGlassPiece").value();
  // At 2.5 it lies outside both the freeze radius of 2 and the impact radius of 1.2, so it must
  // stay wholly untouched.
  Object& farAway = MakeObstacle("Obstacles-Plank", Around(2.5f, 45.0f));
  const int scoreBefore = ui().score;

  IceBallFrozenHandler& handler = FireAtWall(IceRecord(2.0f, 1.2f));

  // Nothing has stepped since the shell's handler ran in the contact.
  const glm::vec3 blastPoint = handler.transform().position();
  const glm::vec3 shellVelocity = VelocityOf(handler.object());
  ASSERT_GT(glm::length(shellVelocity), 1.0f) << "the shell slides on along the wall";
  // The direction runs from the shell to the block and the length is a fifth of the shell's speed.
  // Both positions are read after the contact, because the block has drifted from where it was
  // placed.
  const glm::vec3 expected =
      glm::normalize(pushed.transform().position() - blastPoint) * 0.2f * glm::length(shellVelocity);
  EXPECT_LT(glm::distance(VelocityOf(pushed), expected), 1e-4f) << "replaces the block's own velocity";
  EXPECT_EQ(VelocityOf(farAway), glm::vec3(0.0f));
  // The frame of the contact has ended, so the blocks taken out of play are gone already.
  EXPECT_FALSE(frozenNow) << "frozen and shattered in the same contact";
  EXPECT_FALSE(glass);
  EXPECT_FALSE(tnt);
  EXPECT_EQ(world().currentObstacles.size(), 2u) << "the pushed block and the one far away";
  EXPECT_TRUE(InPlay(pushed));
  EXPECT_TRUE(InPlay(farAway));
  // One point each for the frozen cube, the TNT and the glass block. The pushed plank scores
  // nothing.
  EXPECT_EQ(ui().score, scoreBefore + 3);
  int pieces = 0;
  // Only pieces marked as spawned are counted, so any that lie unused in the pool don't add to the
  // total.
  for (auto* piece : scene().FindObjectsOfType<GlassChunkShrink>()) pieces += piece->isSpawned ? 1 : 0;
  EXPECT_EQ(pieces, 5 + 10) << "the frozen cube's five and the glass block's ten";
}

struct BlastCase {
  const char* name;
  glm::vec3 shellVelocity;
  glm::vec3 blockOffset;
  glm::vec3 expected;
};

// The push follows the line from shell to block, not the shell's flight: at speed 10 along -z, a
// block on the +x side gets 0.2 * 10 = 2 along +x. Normalising the zero offset of the last case
// would give NaN, so it must come out as no push.
TEST_F(IceShellTest, ImpactPushIsAFifthOfTheShellSpeedAndNeverNaN) {
  const std::vector<BlastCase> cases = {
      {"moving shell", {0.0f, 0.0f, -10.0f}, {0.6f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}},
      {"stopped shell", {0.0f, 0.0f, 0.0f}, {0.6f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
      {"block at the shell's centre", {0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
  };
  Object& wall = MakeWall();
  const glm::vec3 shellAt(0.0f, 5.0f, 0.0f);
  for (const BlastCase& c : cases) {
    SCOPED_TRACE(c.name);
    Object& shell = MakeShell(IceRecord(1.0f, 1.0f), shellAt, c.shellVelocity);
    Object& block = MakeObstacle("Obstacles-Plank", shellAt + c.blockOffset);
    // The starting velocity isn't zero, so a result of zero proves that the push overwrote it and
    // didn't merely do nothing.
    block.GetComponent<Rigidbody>()->SetVelocity({0.0f, 7.0f, 0.0f});
    shell.GetComponent<IceBallFrozenHandler>()->IceBlast(TouchBy(wall));
    const glm::vec3 velocity = VelocityOf(block);
    EXPECT_TRUE(IsFinite(velocity));
    EXPECT_LT(glm::distance(velocity, c.expected), 1e-4f);
    // The cases share one spot, so the old shell and block must be gone before the next pair is
    // made. Destruction takes effect with the frame, hence the step.
    scene().Destroy(&shell);
    scene().Destroy(&block);
    StepFrames(1);
  }
}

// A touch of another shell must not use up the one trigger: the same handler is then given the
// wall and has to react in full.
TEST_F(IceShellTest, ContactWithAnotherShellNeitherFreezesNorPushes) {
  Object& block = MakeObstacle("Obstacles-Cube", {0.6f, 5.0f, 0.0f});
  Object& shell = MakeShell(IceRecord(2.0f, 1.0f), {0.0f, 5.0f, 0.0f}, {0.0f, 0.0f, -10.0f});
  Object& other = MakeShell(IceRecord(2.0f, 1.0f), {0.0f, 8.0f, 0.0f});
  auto* handler = shell.GetComponent<IceBallFrozenHandler>();

  handler->OnCollisionEnter(TouchBy(other));
  EXPECT_FALSE(handler->triggered);
  EXPECT_EQ(block.name(), "Obstacles-Cube");
  EXPECT_EQ(VelocityOf(block), glm::vec3(0.0f));

  handler->OnCollisionEnter(TouchBy(MakeWall()));
  EXPECT_TRUE(handler->triggered);
  // No frame has been stepped since the handler was called, so the freeze happened within that
  // call, and the shattered block can still be read before it is removed.
  EXPECT_EQ(block.name(), "Obstacles-CubeGlass");
  EXPECT_TRUE(block.GetComponent<GlassChunks>()->broken) << "within the impact radius";
}

}  // namespace
}  // namespace qx::test
