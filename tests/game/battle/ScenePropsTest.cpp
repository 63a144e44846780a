// The small scene components: texture scrolling, facing the way of movement, render order, timed
// self-destruction, the one background-music player and the developer's force test.

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/ObjectTree.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SafeNormalize.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/AddForceTest.h"
#include "game/battle/BGMusic.h"
#include "game/battle/ChangeSortingLayerAndOrder.h"
#include "game/battle/DestroySelf.h"
#include "game/battle/FaceToMoveDir.h"
#include "game/battle/ScrollUV.h"
#include "tests/game/battle/BattleFixture.h"

namespace qx::test {
namespace {

class ScenePropsTest : public BattleFixture {
 protected:
  // The object a template tree builds, as a scene file would create it.
  Object& Build(const nlohmann::json& tree) {
    Template source;
    source.tree = tree;
    source.file = "test";
    auto made = Instantiate(scene(), source);
    EXPECT_TRUE(made) << made.error();
    return *made.value();
  }
};

TEST_F(ScenePropsTest, ScrollUVMovesItsOwnMaterialWithGameTime) {
  auto shared = std::make_shared<Material>();
  Object& strip = Build({{"name", "Strip"},
                         {"components",
                          {{{"type", "MeshRenderer"}},
                           {{"type", "ScrollUV"}, {"scrollSpeed_X", 1.0}, {"scrollSpeed_Y", -2.0}}}}});
  // The material goes on before the first frame, so the scroller has to work from this one and
  // still leave it unchanged.
  strip.GetComponent<MeshRenderer>()->SetSharedMaterial(shared);
  Object& defaults =
      Build({{"name", "Sky"}, {"components", {{{"type", "MeshRenderer"}}, {{"type", "ScrollUV"}}}}});
  // Two checks at different times show that the offset follows total game time. At 0.5 s the strip
  // stands at (0.5, -1.0) and the sky, at the default speed of 0.5 on both axes, at (0.25, 0.25).
  for (int frames : {5, 20}) {
    StepFrames(frames);
    const float now = static_cast<float>(Time::time());
    const glm::vec2 offset = strip.GetComponent<MeshRenderer>()->material()->mainTextureOffset();
    EXPECT_LT(glm::distance(offset, glm::vec2(now, -2.0f * now)), 1e-5f);
    const glm::vec2 slow = defaults.GetComponent<MeshRenderer>()->material()->mainTextureOffset();
    EXPECT_LT(glm::distance(slow, glm::vec2(0.5f * now)), 1e-5f);
  }
  EXPECT_EQ(shared->mainTextureOffset(), glm::vec2(0.0f)) << "the shared material is left alone";
}

struct FaceCase {
  const char* name;
  glm::vec3 move;     // each frame
  // Applied after the component has started, so the cases without movement show that a rotation
  // set elsewhere is kept.
  glm::vec3 turnTo;   // Euler degrees set by something else after the start
  glm::vec3 forward;  // the facing afterwards
};

TEST_F(ScenePropsTest, FaceToMoveDirFacesTheWayItMovedAndOnlyThen) {
  // The diagonal expects a unit vector, 0.1 / sqrt(0.02) = 0.7071 on each of its two axes. The
  // creeping step of 0.000002 is still well above the float spacing near x = 1, so the position
  // really changes and it is the threshold that keeps the facing.
  const FaceCase cases[] = {
      {"along x", {0.3f, 0.0f, 0.0f}, {0, 0, 0}, {1, 0, 0}},
      {"straight up", {0.0f, 0.2f, 0.0f}, {0, 0, 0}, {0, 1, 0}},
      {"diagonal", {0.1f, 0.0f, -0.1f}, {0, 0, 0}, {0.70710678f, 0, -0.70710678f}},
      {"standing still, turned by another", {0, 0, 0}, {0, 90, 0}, {1, 0, 0}},
      {"creeping below the threshold", {0.000002f, 0, 0}, {0, 180, 0}, {0, 0, -1}},
  };
  for (const FaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    Object& mover = scene().CreateObject(c.name);
    mover.transform().SetPosition({1.0f, 2.0f, 3.0f});
    mover.AddComponent<FaceToMoveDir>();
    StepFrames(1);  // started
    mover.transform().SetEulerAngles(c.turnTo);
    for (int frame = 0; frame < 3; ++frame) {
      mover.transform().SetPosition(mover.transform().position() + c.move);
      StepFrames(1);
    }
    const glm::vec3 forward = mover.transform().forward();
    // Facing straight up is parallel to the usual up vector, where a look rotation can degenerate
    // into NaN. This check names that failure apart from a merely wrong direction.
    EXPECT_TRUE(IsFinite(forward));
    EXPECT_LT(glm::distance(forward, c.forward), 1e-5f);
    scene().Destroy(&mover);
  }
}

TEST_F(ScenePropsTest, SortingLayerAndOrderAreSetOnceAtStart) {
  Object& sprite = Build({{"name", "Sprite"},
                          {"components",
                           {{{"type", "MeshRenderer"}},
                            {{"type", "ChangeSortingLayerAndOrder"}, {"Layer", 3}, {"Order", -7}}}}});
  auto* renderer = sprite.GetComponent<MeshRenderer>();
  EXPECT_EQ(renderer->sortingLayerID, 0) << "not before it starts";
  StepFrames(1);
  EXPECT_EQ(renderer->sortingLayerID, 3);
  EXPECT_EQ(renderer->sortingOrder, -7);
  auto* change = sprite.GetComponent<ChangeSortingLayerAndOrder>();
  // New values after the start must have no effect; the two frames that follow would show a
  // component that copies them on each update.
  change->Layer = 9;
  change->Order = 9;
  StepFrames(2);
  EXPECT_EQ(renderer->sortingLayerID, 3);
  EXPECT_EQ(renderer->sortingOrder, -7);
}

TEST_F(ScenePropsTest, DestroySelfGoesItsLifeLineAfterStartingAndReadsItOnce) {
  // The reference turns false once the object is destroyed, so it can be tested after the object
  // has gone, unlike a plain pointer.
  Ref<Object> flash =
      &Build({{"name", "Flash"}, {"components", {{{"type", "DestroySelf"}, {"lifeLine", 0.1}}}}});
  StepFrames(1);  // started
  // If the life were read again while counting down, this value would keep the object alive past
  // the 0.12 s check.
  flash->GetComponent<DestroySelf>()->lifeLine = 100.0f;
  StepFrames(4);
  EXPECT_TRUE(flash) << "0.08 s after the start";
  StepFrames(2);
  EXPECT_FALSE(flash) << "0.12 s after the start";

  Ref<Object> lasting = &Build({{"name", "Lasting"}, {"components", {{{"type", "DestroySelf"}}}}});
  // 48 frames of 0.02 s make 0.96 s and the next four bring it to 1.04 s, so the two checks stand
  // on either side of the default second.
  StepFrames(48);
  EXPECT_TRUE(lasting) << "a second by default";
  StepFrames(4);
  EXPECT_FALSE(lasting);
}

TEST_F(ScenePropsTest, OneMusicPlayerPlaysOnAcrossSceneLoads) {
  const nlohmann::json music = {
      {"name", "BGMusic"},
      {"tag", "BGMusic"},
      {"components",
       {{{"type", "AudioSource"}, {"clip", "Sounds/bgm"}, {"loop", true}}, {{"type", "BGMusic"}}}}};
  Ref<Object> first = &Build(music);
  // The player marks itself to be kept when it starts, so this frame has to run before the scene
  // is cleared.
  StepFrames(1);
  EXPECT_TRUE(first->dontDestroyOnLoad());
  auto* playing = first->GetComponent<AudioSource>();
  ASSERT_TRUE(playing->isPlaying());

  scene().Clear();  // what a scene load does to the objects not kept
  ASSERT_TRUE(first);
  // Both players now carry the same tag. The newcomer has to give way, since removing the first
  // would break off the music.
  Ref<Object> second = &Build(music);  // the next scene's own player
  StepFrames(2);

  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
  EXPECT_EQ(scene().FindObjectsWithTag(BGMusic::kTag).size(), 1u);
  EXPECT_TRUE(first->GetComponent<AudioSource>()->isPlaying()) << "the music is not cut";
}

TEST_F(ScenePropsTest, AddForceTestFiresOneBulletPerPress) {
  Build({{"name", "Tester"},
         {"components",
          {{{"type", "AddForceTest"}, {"Bullet", "Effects/RawArts/pp/effects_01"}, {"Factor", 2.0}}}}});
  InputSystem* input = InputSystem::Current();
  input->Feed({PointerAction::Down, {10.0f, 10.0f}});
  // The pointer stays down over three frames, so a test for "held" in place of "pressed" would
  // fire several bullets.
  StepFrames(3);  // held: no more bullets
  input->Feed({PointerAction::Up, {10.0f, 10.0f}});
  StepFrames(1);

  Object* bullet = scene().Find("effects_01(Clone)");
  ASSERT_NE(bullet, nullptr);
  int bullets = 0;
  // Find returns a single object, so the roots are counted to rule out a second bullet.
  for (Object* root : scene().rootObjects()) bullets += root->name() == "effects_01(Clone)" ? 1 : 0;
  EXPECT_EQ(bullets, 1);
  const auto* body = bullet->GetComponent<Rigidbody>();
  // One push of 2000 N for one 0.02 s step along +z, on the template's 2.5 kg.
  EXPECT_NEAR(body->velocity().z, 2000.0f * 0.02f / 2.5f, 1e-3f);
  EXPECT_NEAR(body->velocity().x, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace qx::test
