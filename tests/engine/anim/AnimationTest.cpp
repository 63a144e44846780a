/*
 * Plays clips from real asset files on instantiated objects and checks the poses they leave
 * behind. SetUp writes two clips and a gun template into a temporary folder and makes it the
 * resource root; Spawn loads and instantiates a template, and Seconds advances the engine in fixed
 * frames. Clips are started by name or as the default clip, and the tests then read transforms,
 * active flags and captured log messages. Times are multiples of the frame length, so samples land
 * exactly where the expected values are worked out.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/assets/ObjectTree.h"
#include "support/LogCapture.h"
#include "tests/support/EngineFixture.h"

namespace qx::test {
namespace {

// A sixteenth is exact in binary, so adding up frames gives 0.25 or 0.5 without rounding error.
// The exact comparisons on keys depend on this.
constexpr float kFrame = 1.0f / 16.0f;

// Flash starts inactive and playAutomatically is off, so a change of either after Play is the
// clip's doing.
constexpr const char* kGun = R"({
  "name": "Gun",
  "components": [{"type": "Animation", "clip": "Clips/Born", "clips": ["Clips/Fire", "Clips/Born"],
                  "playAutomatically": false}],
  "children": [
    {"name": "Turret", "transform": {"position": [0, 1, 0]}},
    {"name": "Flash", "active": false}
  ]
})";

// The clip's own name differs from its file name, Fire; Play and IsPlaying go by the name given
// here. The flash stays on up to 0.375 and is off from 0.4375, one frame later.
constexpr const char* kFire = R"({
  "name": "Cannon_Fire",
  "curves": [
    {"path": "Turret", "property": "localPosition.z", "keys": [[0, 0], [0.25, -0.5], [0.5, -0.2]]},
    {"path": "Turret", "property": "localEulerAngles.x", "keys": [[0, 0], [0.5, 10]]},
    {"path": "Flash", "property": "active", "keys": [[0, 1], [0.375, 1], [0.4375, 0]]}
  ]
})";

// Has no name entry, so it is known by its file name, Born.
constexpr const char* kBorn = R"({
  "curves": [
    {"path": "", "property": "localScale.x", "keys": [[0, 0], [0.5, 1]]},
    {"path": "", "property": "localScale.y", "keys": [[0, 0], [0.5, 1]]},
    {"path": "", "property": "localScale.z", "keys": [[0, 0], [0.5, 1]]}
  ]
})";

class AnimationTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    assets_.Write("Clips/Fire.anim.json", kFire);
    assets_.Write("Clips/Born.anim.json", kBorn);
    assets_.Write("Turrets/Gun.json", kGun);
    Resources::SetRoot(assets_.path());
  }
  void TearDown() override {
    Resources::SetRoot(QX_DEFAULT_ASSETS_DIR);
    EngineFixture::TearDown();
  }

  // Returns null after recording a failure when the template cannot be loaded or built, so callers
  // should assert on the result before using it.
  Object* Spawn(const char* templatePath = "Turrets/Gun") {
    auto loaded = Resources::Load<Template>(templatePath);
    EXPECT_TRUE(loaded.ok()) << loaded.error();
    if (!loaded) return nullptr;
    auto built = Instantiate(scene(), *loaded.value());
    EXPECT_TRUE(built.ok()) << built.error();
    return built ? built.value() : nullptr;
  }
  // Rounds to the nearest whole number of frames: 0.25 s is 4 frames and 0.625 s is 10. The added
  // 0.5 keeps the cast from dropping a frame when the division comes out slightly low.
  void Seconds(float seconds) { StepFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }

  TempFolder assets_;
};

TEST_F(AnimationTest, PlaysAClipFileToItsFinalPoseAndStaysThere) {
  Object* gun = Spawn();
  ASSERT_NE(gun, nullptr);
  auto* animation = gun->GetComponent<Animation>();
  ASSERT_NE(animation, nullptr);
  // Found before Play, while Flash is still inactive: Find reaches inactive children too.
  Transform& turret = *gun->transform().Find("Turret");
  Object& flash = gun->transform().Find("Flash")->object();
  EXPECT_FALSE(animation->IsPlaying()) << "playAutomatically is off";

  ASSERT_TRUE(animation->Play("Cannon_Fire"));
  EXPECT_TRUE(animation->IsPlaying("Cannon_Fire"));
  EXPECT_TRUE(flash.activeSelf()) << "the first pose shows at once";
  Seconds(0.25f);
  EXPECT_EQ(turret.localPosition().z, -0.5f) << "on a key, exactly its value";
  Seconds(0.25f);
  // Only localPosition.z is keyed; x = 0 and y = 1 come from the template.
  EXPECT_EQ(turret.localPosition(), glm::vec3(0.0f, 1.0f, -0.2f)) << "unanimated axes keep their values";
  EXPECT_NEAR(turret.localEulerAngles().x, 10.0f, 1e-3f);
  EXPECT_FALSE(flash.activeSelf());
  EXPECT_FALSE(animation->IsPlaying());
  // Runs well past the clip's 0.5 s to show that the pose is not reset after the end.
  Seconds(0.5f);
  EXPECT_EQ(turret.localPosition().z, -0.2f);
}

// The template leaves playAutomatically out, so this also covers its default, which is on. Scale 0
// is seen before any frame has run because starting a clip applies its first pose.
TEST_F(AnimationTest, PlayAutomaticallyPlaysTheDefaultClipWhenActivated) {
  assets_.Write("Turrets/Grow.json",
                R"({"name": "Grow", "components": [{"type": "Animation", "clip": "Clips/Born"}]})");
  Object* model = Spawn("Turrets/Grow");
  ASSERT_NE(model, nullptr);
  auto* animation = model->GetComponent<Animation>();
  EXPECT_TRUE(animation->IsPlaying("Born")) << "a clip without a name is called after its file";
  EXPECT_EQ(model->transform().localScale(), glm::vec3(0.0f));
  Seconds(0.5f);
  EXPECT_EQ(model->transform().localScale(), glm::vec3(1.0f));
  EXPECT_FALSE(animation->IsPlaying());
  ASSERT_TRUE(animation->Play()) << "Play without a name plays the default clip";
  EXPECT_EQ(model->transform().localScale(), glm::vec3(0.0f)) << "from its start again";
}

TEST_F(AnimationTest, AMissingClipIsAClearErrorAndChangesNothing) {
  Object* gun = Spawn();
  auto* animation = gun->GetComponent<Animation>();
  ASSERT_TRUE(animation->Play("Cannon_Fire"));
  LogCapture log;
  EXPECT_FALSE(animation->Play("Cannon_disappear"));
  // The message has to name both the object and the clip asked for.
  EXPECT_TRUE(log.Has(LogLevel::Error, {"Gun(Clone)", "\"Cannon_disappear\""}));
  EXPECT_TRUE(animation->IsPlaying("Cannon_Fire")) << "the clip that was playing plays on";

  // Without a default clip, Play without a name has nothing to fall back on and must fail rather
  // than restart the last clip.
  animation->clip.reset();
  EXPECT_FALSE(animation->Play());
  EXPECT_TRUE(log.Has(LogLevel::Error, {"Gun(Clone)", "no default clip"}));
}

TEST_F(AnimationTest, ABrokenClipFileNamesTheFileAndThePlace) {
  assets_.Write("Clips/Bad.anim.json",
                R"({"curves": [{"path": "Turret", "property": "position.q", "keys": []}]})");
  auto bad = Resources::Load<AnimationClip>("Clips/Bad");
  ASSERT_FALSE(bad.ok());
  EXPECT_NE(bad.error().find("Bad.anim.json"), std::string::npos) << bad.error();
  // The place is given as a path into the JSON, here the property of the first curve.
  EXPECT_NE(bad.error().find("curves[0].property"), std::string::npos) << bad.error();
  EXPECT_NE(bad.error().find("position.q"), std::string::npos) << bad.error();

  auto missing = Resources::Load<AnimationClip>("Clips/Nowhere");
  ASSERT_FALSE(missing.ok());
  EXPECT_NE(missing.error().find("Clips/Nowhere"), std::string::npos) << missing.error();
}

TEST_F(AnimationTest, WrapModesLoopAndPingPong) {
  struct Case {
    const char* mode;
    float at;
    float expected;
  };
  // The clip lasts 0.5 s and rises by 2 per second. At 0.625 Loop is 0.125 into its second round,
  // giving 0.25; PingPong is 0.125 into the way back, at clip time 0.375, giving 0.75. At 1.125
  // PingPong is going forward again, giving 0.25.
  const Case cases[] = {{"Loop", 0.625f, 0.25f}, {"PingPong", 0.625f, 0.75f}, {"PingPong", 1.125f, 0.25f}};
  for (const Case& c : cases) {
    assets_.Write(
        "Clips/Wave.anim.json",
        std::string(R"({"wrapMode": ")") + c.mode +
            R"(", "curves": [{"property": "localPosition.x", "keys": [[0, 0, 2, 2], [0.5, 1, 2, 2]]}]})");
    assets_.Write("Turrets/Wave.json",
                  R"({"name": "Wave", "components": [{"type": "Animation", "clip": "Clips/Wave"}]})");
    // Every case rewrites the same two paths, so the cache is emptied to make Load read the new
    // wrap mode.
    Resources::ClearCache();
    Object* wave = Spawn("Turrets/Wave");
    ASSERT_NE(wave, nullptr);
    Seconds(c.at);
    EXPECT_FLOAT_EQ(wave->transform().localPosition().x, c.expected) << c.mode << " at " << c.at;
    EXPECT_TRUE(wave->GetComponent<Animation>()->IsPlaying()) << c.mode;
    Destroy(wave);
    // A frame of no length lets the destruction take effect before the next case spawns its
    // object.
    StepFrames(1, 0.0f);
  }
}

TEST_F(AnimationTest, StopsWhenStoppedDeactivatedOrDestroyed) {
  Object* gun = Spawn();
  auto* animation = gun->GetComponent<Animation>();
  Transform& turret = *gun->transform().Find("Turret");
  animation->Play("Cannon_Fire");
  Seconds(0.125f);
  animation->Stop();
  // Read after Stop, halfway to the first key, so a clip still running would move the turret away
  // from it.
  const float stoppedAt = turret.localPosition().z;
  Seconds(0.25f);
  EXPECT_EQ(turret.localPosition().z, stoppedAt) << "the pose stays where it stopped";

  animation->Play("Cannon_Fire");
  // Deactivating ends the clip rather than pausing it, and Play is refused until the object is
  // active again.
  gun->SetActive(false);
  EXPECT_FALSE(animation->IsPlaying());
  {
    LogCapture log;
    EXPECT_FALSE(animation->Play("Cannon_Fire"));
    EXPECT_TRUE(log.Has(LogLevel::Error, {"inactive"}));
  }
  gun->SetActive(true);
  ASSERT_TRUE(animation->Play("Cannon_Fire"));
  Seconds(0.125f);
  Destroy(gun);
  Seconds(0.5f);  // the sanitizer build checks nothing samples the freed objects
}

}  // namespace
}  // namespace qx::test
