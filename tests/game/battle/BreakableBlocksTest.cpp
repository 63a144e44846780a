// The TNT block, the glass block and its pieces, the kill zone, and the one way all of them take a block
// out of play.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/ObjectPool.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Tags.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/battle/BlockRemoval.h"
#include "game/battle/Explosion.h"
#include "game/battle/GlassChunkShrink.h"
#include "game/battle/GlassChunks.h"
#include "game/battle/Shrink.h"
#include "tests/game/battle/BattleScene.h"

namespace qx {

// Stands in for the TNT effect: notes where each blast showed and how many blocks were still in play.
class BlastSpy : public Component {
 public:
  struct Seen {
    glm::vec3 position;
    size_t obstaclesInPlay;
  };
  // The list is static because the blasts are created by the game code, out of the test's reach.
  // It outlives a test, so the fixture's SetUp empties it.
  static inline std::vector<Seen> seen;
  void Awake() override {
    // Awake runs while the effect is being instantiated, so this records the place it was created
    // at; moving it there afterwards would not be noticed. The count is 0 when no world exists.
    seen.push_back(
        {transform().position(), GameWorld::Instance ? GameWorld::Instance->currentObstacles.size() : 0});
  }
};

QX_REGISTER_COMPONENT(BlastSpy) {}

namespace test {
namespace {

constexpr float kStageZ = 14.0f;

class BreakableBlocksTest : public BattleSceneFixture {
 protected:
  void SetUp() override {
    BattleSceneFixture::SetUp();
    BlastSpy::seen.clear();
    // These templates are written before LoadBattle, and directly through assets_, which is why
    // the cache is cleared by hand once they are all in place.
    assets_.Write("Obstacles/TNT-Box.json", R"({"name": "TNT-Box", "tag": "Obstacles", "layer": "Objects",
      "components": [{"type": "BoxCollider"}, {"type": "Rigidbody", "mass": 1}, {"type": "Explosion"}]})");
    assets_.Write("Obstacles/Glass-Cube.json",
                  R"({"name": "Glass-Cube", "tag": "Obstacles", "layer": "Objects",
      "components": [{"type": "BoxCollider"}, {"type": "Rigidbody", "mass": 1},
                     {"type": "GlassChunks", "piece": "Obstacles/Piece"}]})");
    // The same glass component without a "piece" entry, for the case where there is nothing to
    // hand out from the pool.
    assets_.Write("Obstacles/Glass-Bare.json",
                  R"({"name": "Glass-Bare", "tag": "Obstacles", "layer": "Objects",
      "components": [{"type": "BoxCollider"}, {"type": "Rigidbody", "mass": 1}, {"type": "GlassChunks"}]})");
    assets_.Write("Obstacles/Piece.json", R"({"name": "Piece",
      "components": [{"type": "BoxCollider"}, {"type": "Rigidbody", "mass": 0.1}, {"type": "GlassChunkShrink"}]})");
    assets_.Write("Effects/RawArts/pp/effects_TNT.json",
                  R"({"name": "Blast", "components": [{"type": "BlastSpy"}]})");
    Resources::ClearCache();
    LoadBattle();
  }

  // Plays level data of blocks standing on the plate at these x positions, in this order.
  std::vector<Object*> PlayBlocks(const std::vector<std::pair<std::string, float>>& blocks) {
    std::string children = R"({"target": "Stage", "tag": "Untagged", "mesh": "Plate",
      "position": {"y": -0.25, "z": 14}, "scale": {"x": 20, "y": 0.5, "z": 4}})";
    for (const auto& [kind, x] : blocks) {
      children += R"(, {"target": ")" + kind + R"(", "tag": "Obstacles", "position": {"x": )" +
                  std::to_string(x) + R"(, "y": 0.5, "z": 14}, "scale": {"x": 1, "y": 1, "z": 1}})";
    }
    // Replaces the data of the first level, the one started by Play below. WriteData also clears
    // the cache, so a second call in one test would get its own blocks.
    WriteData("L0", R"({"target": "Blocks", "tag": "Untagged", "balls": 5, "scale": {"x": 1, "y": 1, "z": 1},
      "children": [)" + children +
                        "]}");
    world().Play(1, 0, 0);
    std::vector<Object*> built;
    for (Transform* child : world().currentLevelObject->transform().children()) {
      // The plate is a child of the level too but is Untagged. Skipping it keeps the result in
      // step with the argument: built[0] is the first block asked for.
      if (child->object().CompareTag("Obstacles")) built.push_back(&child->object());
    }
    return built;
  }

  Object& MakeShell(const glm::vec3& position) {
    Object& shell = scene().CreateObject("Shell");
    EXPECT_TRUE(shell.SetTag("Ball"));
    shell.transform().SetPosition(position);
    shell.AddComponent<SphereCollider>();
    shell.AddComponent<Rigidbody>();
    // Registers the shell among the live ones by its id, as it was not fired by the cannon. The
    // kill zone test relies on this entry to see it removed.
    world().cacheAliveBalls[shell.id()] = &shell;
    return shell;
  }

  Collision TouchBy(Object& other) {
    // Only the other object, its transform and its collider are filled in; the remaining contact
    // data keeps its defaults.
    Collision collision;
    collision.object = &other;
    collision.transform = &other.transform();
    collision.collider = other.GetComponent<Collider>();
    return collision;
  }

  std::vector<GlassChunkShrink*> PiecesHandedOut() {
    std::vector<GlassChunkShrink*> out;
    for (auto* piece : scene().FindObjectsOfType<GlassChunkShrink>()) {
      // Pieces that went back to the pool still exist as objects, so the flag is what separates
      // those in use from the free ones.
      if (piece->isSpawned) out.push_back(piece);
    }
    return out;
  }

  ObjectPool& pool() { return *ObjectPool::Find("GlassChunks"); }
};

TEST_F(BreakableBlocksTest, TakeOutOfPlayScoresOnlyWhatItRemoves) {
  std::vector<Object*> blocks = PlayBlocks({{"Box", -2.0f}, {"Box", 2.0f}});
  // A Ref turns empty once its object is destroyed, which a plain pointer could not show. The
  // tests here use it wherever they check that a block is gone.
  Ref<Object> first = blocks[0];
  // With no destroyAfter the call only removes the block from play, scores it and drops its tag;
  // the object itself stays alive.
  EXPECT_TRUE(TakeOutOfPlay(*blocks[0], {.retag = true, .destroyAfter = std::nullopt}));
  EXPECT_FALSE(TakeOutOfPlay(*blocks[0], {.retag = true, .destroyAfter = std::nullopt})) << "no second score";
  EXPECT_EQ(ui().score, 1);
  EXPECT_EQ(blocks[0]->tag(), "Untagged");
  StepFrames(1);
  EXPECT_TRUE(first) << "left for the caller to destroy";

  Object& stray = scene().CreateObject("Stray");
  (void)stray.SetTag("Obstacles");
  // The return value tells whether the block was in play. destroyAfter is left at its default
  // here, and with that the object is gone after the next frame.
  EXPECT_FALSE(TakeOutOfPlay(stray, {.retag = false}));
  EXPECT_EQ(stray.tag(), "Obstacles") << "the laser keeps the tag";
  EXPECT_EQ(ui().score, 1) << "a block that was never in play scores nothing";
  Ref<Object> strayRef = &stray;
  StepFrames(1);
  EXPECT_FALSE(strayRef) << "destroyed all the same";
}

TEST_F(BreakableBlocksTest, TntChainRunsDepthFirstAndEachBlastShowsAtItsBlock) {
  // A reaches B, B reaches C; A does not reach C.
  std::vector<Object*> blocks = PlayBlocks({{"TNT-Box", 0.0f}, {"TNT-Box", 1.5f}, {"TNT-Box", 3.0f}});
  StepFrames(1);  // started: the effect template is loaded
  // The positions are copied before the blast, so the comparisons do not depend on what the chain
  // does to the blocks.
  const glm::vec3 a = blocks[0]->transform().position();
  const glm::vec3 b = blocks[1]->transform().position();
  const glm::vec3 c = blocks[2]->transform().position();

  blocks[0]->GetComponent<Explosion>()->DoExplosion(nullptr);

  ASSERT_EQ(BlastSpy::seen.size(), 3u);
  EXPECT_LT(glm::distance(BlastSpy::seen[0].position, a), 1e-4f);
  EXPECT_LT(glm::distance(BlastSpy::seen[1].position, b), 1e-4f) << "not at the block that set it off";
  EXPECT_LT(glm::distance(BlastSpy::seen[2].position, c), 1e-4f);
  // The count shows the order: A sets off B and B sets off C before any of them leaves play,
  // giving 3, 3, 3. Had each block left first, the counts would be 3, 2, 1.
  for (const auto& blast : BlastSpy::seen) {
    EXPECT_EQ(blast.obstaclesInPlay, 3u) << "each block set off explodes before the one before it leaves";
  }
  EXPECT_TRUE(world().currentObstacles.empty());
  EXPECT_EQ(ui().score, 3);
  // The blocks are out of play but can still be read, because no frame has run since the blast and
  // destruction waits for one.
  for (Object* block : blocks) EXPECT_TRUE(block->GetComponent<Explosion>()->exploded);
}

TEST_F(BreakableBlocksTest, ShellTouchSetsOffNeighbouringTntInTheSameFrame) {
  std::vector<Object*> blocks = PlayBlocks({{"TNT-Box", -0.6f}, {"TNT-Box", 0.6f}});
  MakeShell(glm::vec3(-0.6f, 2.0f, kStageZ));
  Ref<Object> first = blocks[0];
  Ref<Object> second = blocks[1];
  // Stops at the first frame in which the number of blocks changes, or after 100 frames. If the
  // second block went a frame later, one would still be listed here and the next check would fail.
  for (int frame = 0; frame < 100 && world().currentObstacles.size() == 2; ++frame) StepFrames(1);
  EXPECT_TRUE(world().currentObstacles.empty()) << "both left in the frame of the touch";
  EXPECT_EQ(ui().score, 2);
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
}

TEST_F(BreakableBlocksTest, BlastPushesAwayButNotTheBodyAtItsCentre) {
  std::vector<Object*> blocks = PlayBlocks({{"TNT-Box", 0.0f}, {"Box", 1.5f}});
  StepFrames(1);
  Object& centred = scene().CreateObject("Centred");
  centred.SetLayer(LayerMask::NameToLayer("Objects"));
  // Put exactly at the blast's centre, the direction away from the blast has zero length.
  // Normalising such a vector would give values that are not finite, which the checks below would
  // catch.
  centred.transform().SetPosition(blocks[0]->transform().position());
  centred.AddComponent<SphereCollider>();
  auto* centredBody = centred.AddComponent<Rigidbody>();
  auto* pushedBody = blocks[1]->GetComponent<Rigidbody>();

  blocks[0]->GetComponent<Explosion>()->DoExplosion(nullptr);
  StepFrames(1);

  const glm::vec3 still = centredBody->velocity();
  EXPECT_TRUE(std::isfinite(still.x) && std::isfinite(still.y) && std::isfinite(still.z));
  // Only x and z have to stay near zero; y is merely checked to be finite, since gravity acts on
  // the body during the step.
  EXPECT_NEAR(still.x, 0.0f, 1e-4f);
  EXPECT_NEAR(still.z, 0.0f, 1e-4f);
  EXPECT_GT(pushedBody->velocity().x, 0.01f) << "away from the blast";
}

TEST_F(BreakableBlocksTest, GlassShattersIntoPooledPiecesThatGoBack) {
  std::vector<Object*> blocks = PlayBlocks({{"Glass-Cube", 0.0f}, {"Glass-Cube", 4.0f}});
  const glm::vec3 blast(0.0f, 2.0f, kStageZ);
  blocks[0]->GetComponent<GlassChunks>()->OnExplosion(blast);
  // The repeated call must change nothing: a second shatter would hand out 20 pieces and could
  // score the block twice.
  blocks[0]->GetComponent<GlassChunks>()->OnExplosion(blast);

  const std::vector<GlassChunkShrink*> pieces = PiecesHandedOut();
  ASSERT_EQ(pieces.size(), 10u) << "once, however often the blast reaches it";
  for (GlassChunkShrink* piece : pieces) {
    EXPECT_LT(glm::distance(piece->transform().position(), blast), 1e-4f);
    EXPECT_LT(glm::distance(piece->transform().localScale(), glm::vec3(0.5f)), 1e-4f);
  }
  EXPECT_EQ(ui().score, 1);
  EXPECT_EQ(world().currentObstacles.size(), 1u);

  // At 0.02 s a frame this is 0.4 s, early enough that the pieces are still in use and late enough
  // for the shrinking to show.
  StepFrames(20);
  EXPECT_LT(pieces[0]->transform().localScale().x, 0.5f) << "shrinking";
  StepFrames(140);  // 3.2 s in all
  EXPECT_EQ(pool().spawnedCount(), 0);
  EXPECT_EQ(pool().freeCount(), 10);

  // The pool holds ten free pieces and this block needs ten, so a free count of 0 with ten in use
  // shows that no new ones were made.
  blocks[1]->GetComponent<GlassChunks>()->Shatter(blast);
  EXPECT_EQ(pool().spawnedCount(), 10);
  EXPECT_EQ(pool().freeCount(), 0) << "the same pieces again";
}

TEST_F(BreakableBlocksTest, GlassWithoutPieceTemplateStillScoresAndLeaves) {
  std::vector<Object*> blocks = PlayBlocks({{"Glass-Bare", 0.0f}});
  Ref<Object> glass = blocks[0];
  blocks[0]->GetComponent<GlassChunks>()->OnExplosion(glm::vec3(0.0f));
  EXPECT_EQ(ui().score, 1);
  EXPECT_TRUE(world().currentObstacles.empty());
  StepFrames(1);
  EXPECT_FALSE(glass);
}

TEST_F(BreakableBlocksTest, OnlyAShellTouchBreaksGlass) {
  std::vector<Object*> blocks = PlayBlocks({{"Glass-Cube", 0.0f}, {"Box", 3.0f}});
  auto* glass = blocks[0]->GetComponent<GlassChunks>();
  // The handler is called by hand with no frames stepped, so the blocks' real contacts with the
  // plate play no part in the result.
  glass->OnCollisionEnter(TouchBy(*blocks[1]));
  EXPECT_FALSE(glass->broken) << "another block";
  Object& shell = MakeShell(glm::vec3(0.0f, 1.5f, kStageZ));
  glass->OnCollisionEnter(TouchBy(shell));
  EXPECT_TRUE(glass->broken);
  ASSERT_EQ(PiecesHandedOut().size(), 10u);
  EXPECT_LT(glm::distance(PiecesHandedOut()[0]->transform().position(), glm::vec3(0.0f, 1.5f, kStageZ)),
            1e-4f)
      << "at the shell";
}

class KillZoneTest : public BreakableBlocksTest {
 protected:
  void SetUp() override {
    BreakableBlocksTest::SetUp();
    Object& zone = scene().CreateObject("KillZone");
    // Scaled to a height of 6 around y = -8, a one-unit box reaches from -11 to -5, well below the
    // plate's top at 0. Standing blocks do not touch it.
    zone.transform().SetPosition(glm::vec3(0.0f, -8.0f, kStageZ));
    zone.transform().SetLocalScale(glm::vec3(60.0f, 6.0f, 60.0f));
    // As a trigger the zone lets bodies fall through and reports them instead of stopping them
    // like a floor.
    zone.AddComponent<BoxCollider>()->SetIsTrigger(true);
    zone_ = zone.AddComponent<Shrink>();
  }
  Shrink* zone_ = nullptr;
};

TEST_F(KillZoneTest, FallenBlockScoresShrinksAndGoesThreeSecondsLater) {
  std::vector<Object*> blocks =
      PlayBlocks({{"Box", 0.0f}, {"Box", 12.0f}});  // the second has no plate under it
  Ref<Object> fallen = blocks[1];
  int frames = 0;
  // The loss of the tag marks the frame of the capture, from which the times below are counted.
  // The limit of 200 frames, 4 s, keeps a missed capture from looping forever.
  while (fallen->CompareTag("Obstacles") && frames < 200) {
    StepFrames(1);
    ++frames;
  }
  ASSERT_EQ(fallen->tag(), "Untagged") << "taken by the zone";
  EXPECT_EQ(ui().score, 1);
  EXPECT_EQ(world().currentObstacles.size(), 1u);
  ASSERT_EQ(zone_->objects.size(), 1u);
  StepFrames(20);
  EXPECT_LT(fallen->transform().localScale().x, 1.0f);
  StepFrames(125);  // 2.9 s after the capture
  EXPECT_TRUE(fallen);
  // Brings the total to 155 frames, 3.1 s after the capture, so the removal falls between 2.9 s
  // and here.
  StepFrames(10);
  EXPECT_FALSE(fallen);
  EXPECT_TRUE(zone_->objects.empty());
  EXPECT_EQ(ui().score, 1);
}

TEST_F(KillZoneTest, ShellLeavesTheLiveShellsAndScoresNothing) {
  PlayBlocks({{"Box", 0.0f}});
  Object& shell = MakeShell(glm::vec3(12.0f, 1.0f, kStageZ));
  Ref<Object> shellRef = &shell;
  for (int frame = 0; frame < 200 && shell.CompareTag("Ball"); ++frame) StepFrames(1);
  EXPECT_EQ(shell.tag(), "Untagged");
  EXPECT_TRUE(world().cacheAliveBalls.empty());
  EXPECT_EQ(ui().score, 0);
  StepFrames(160);
  EXPECT_FALSE(shellRef);
}

TEST_F(KillZoneTest, BlockTakenByTheZoneAndThenBlastedScoresOnce) {
  std::vector<Object*> blocks = PlayBlocks({{"Glass-Cube", 0.0f}});
  // Calls the zone directly instead of letting the glass fall. The capture takes the block out of
  // play, so the blast that follows finds nothing left to score.
  zone_->Capture(*blocks[0]->GetComponent<Collider>());
  EXPECT_EQ(ui().score, 1);
  blocks[0]->GetComponent<GlassChunks>()->OnExplosion(glm::vec3(0.0f));
  EXPECT_TRUE(blocks[0]->GetComponent<GlassChunks>()->broken) << "it still shatters";
  EXPECT_EQ(ui().score, 1) << "but it was already out of play";
}

}  // namespace
}  // namespace test
}  // namespace qx
