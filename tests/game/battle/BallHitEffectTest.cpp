/*
 * Checks what a shell shows and plays on contact: the hit effect of its cannon's record or of the
 * armed super fire, a haptic pulse, and a sound picked from the name and tag of the thing hit. The
 * cases make a cannon first, take a shell from it through Shell and build targets with Thing.
 * Several then call the hit methods by hand, while the last one lets the physics deliver the
 * contact. The pending haptic level is shared static state, so a test that expects no second pulse
 * resets it in between.
 */
#include "game/battle/BallHitEffect.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/game/battle/CannonFixture.h"

namespace qx::test {
namespace {

class BallHitEffectTest : public CannonFixture {
 protected:
  // A shell of the cannon's record (or a super shell when `record` is null).
  BallHitEffect& Shell(const CannonData* record, bool isSuper = false) {
    auto made = cannon().SetupBall(*cannon().ballTemplate, isSuper, record, nullptr);
    EXPECT_TRUE(made) << made.error();
    Rigidbody& body = *made.value();
    // Without gravity a shell does not drop while frames are stepped, so the contacts are the ones
    // a test arranges.
    body.SetUseGravity(false);
    return *body.object().GetComponent<BallHitEffect>();
  }

  // A static collider far from everything, with that name and tag.
  Collider& Thing(const std::string& name, std::string_view tag) {
    Object& thing = scene().CreateObject(name);
    EXPECT_TRUE(thing.SetTag(tag));
    thing.transform().SetPosition({50.0f, 50.0f, 50.0f});
    return *thing.AddComponent<BoxCollider>();
  }

  static std::string ClipPath(const BallHitEffect& hit) {
    const auto& clip = hit.audioSource->clip;
    return clip ? clip->resourcePath() : "(none)";
  }
};

TEST_F(BallHitEffectTest, FirstContactWithANonShellShowsTheEffectOnce) {
  MakeCannon("Cannon_05");  // ice: effects_IceHit
  BallHitEffect& hit = Shell(&*cannon().cannonData);
  // A contact with something tagged Ball leaves hitPlayed false, so the shell still has its effect
  // to show at the obstacle that follows.
  hit.PlayHitEffect(Thing("Other shell", "Ball"), false, 2.0f);
  EXPECT_FALSE(hit.hitPlayed);
  EXPECT_EQ(CountInstances("effects_IceHit"), 0);
  EXPECT_EQ(HapticFeedback::pendingLevel, 0);

  hit.PlayHitEffect(Thing("Obstacles-Cube", "Obstacles"), false, 2.0f);
  EXPECT_TRUE(hit.hitPlayed);
  EXPECT_EQ(CountInstances("effects_IceHit"), 1);
  EXPECT_EQ(HapticFeedback::pendingLevel, 1) << "a light pulse";

  // Clears the first pulse. Otherwise level 1 would still be pending, and the 0 expected below
  // could not show that the repeated contact sent none.
  HapticFeedback::ResetForTests();
  hit.PlayHitEffect(Thing("Obstacles-Cube", "Obstacles"), false, 2.0f);
  EXPECT_EQ(CountInstances("effects_IceHit"), 1);
  EXPECT_EQ(HapticFeedback::pendingLevel, 0);
}

TEST_F(BallHitEffectTest, ShellWithoutHitEffectCountsTheHitAsHandledWithoutAPulse) {
  MakeCannon("Cannon_01");  // no hit effect
  BallHitEffect& hit = Shell(&*cannon().cannonData);
  EXPECT_EQ(hit.EffectExplosionPrefab, nullptr);
  hit.PlayHitEffect(Thing("Obstacles-Cube", "Obstacles"), false, 2.0f);
  EXPECT_TRUE(hit.hitPlayed);
  EXPECT_EQ(HapticFeedback::pendingLevel, 0);
}

TEST_F(BallHitEffectTest, AdsorptionEffectRidesWithTheShellOthersStayAndGoAfterTwoSeconds) {
  struct Case {
    const char* cannonId;
    const char* effect;
    bool attached;
  };
  for (const Case& c : {Case{"Cannon_07", "effects_LightingHit_02", true},
                        Case{"Cannon_02", "effects_LightingHit_01", false}}) {
    MakeCannon(c.cannonId);
    BallHitEffect& hit = Shell(&*cannon().cannonData);
    Collision contact;
    contact.collider = &Thing("Obstacles-Cube", "Obstacles");
    hit.OnCollisionEnter(contact);
    const Transform& shell = hit.transform();
    const Transform* effect = nullptr;
    for (Transform* child : shell.children()) {
      if (child->object().name() == std::string(c.effect) + "(Clone)") effect = child;
    }
    EXPECT_EQ(effect != nullptr, c.attached) << c.cannonId;
    // The two lookups complement each other: an effect riding with the shell is found among its
    // children and counts 0 here, while one left in the scene counts 1.
    EXPECT_EQ(CountInstances(c.effect), c.attached ? 0 : 1) << c.cannonId;
    // At 0.02 s a frame this is 2.1 s, just past the two seconds after which an unattached effect
    // has to be gone.
    StepFrames(105);
    const bool stillThere = c.attached ? shell.childCount() > 0 : CountInstances(c.effect) > 0;
    EXPECT_EQ(stillThere, c.attached) << c.cannonId;
    scene().Destroy(&cannon().object());
  }
}

TEST_F(BallHitEffectTest, GlassAndTntObstaclesPlayTheirSound) {
  MakeCannon("Cannon_01");
  struct Case {
    const char* name;
    const char* tag;
    const char* clip;
  };
  // The rows pin down the precedence: "Glass" anywhere in the name wins over "TNT", and neither
  // name matters unless the tag is Obstacles.
  const Case cases[] = {
      {"Obstacles-Cube", "Obstacles", "(none)"},
      {"Obstacles-Glass", "Obstacles", "Sounds/glass"},
      {"Obstacles-Cube-Glass", "Obstacles", "Sounds/glass"},  // a frozen block
      {"TNT", "Obstacles", "Sounds/bigball"},
      {"TNT-Glass", "Obstacles", "Sounds/glass"},
      {"Glass", "Untagged", "(none)"},
      {"TNT", "Ball", "(none)"},
  };
  for (const Case& c : cases) {
    // Each row gets a new shell, so a clip set by the row before cannot pass for this row's
    // result.
    BallHitEffect& hit = Shell(&*cannon().cannonData);
    hit.PlayHitSound(Thing(c.name, c.tag));
    EXPECT_EQ(ClipPath(hit), c.clip) << c.name << " tagged " << c.tag;
  }
}

TEST_F(BallHitEffectTest, SuperShellShowsTheArmedSuperFiresHitEffect) {
  MakeCannon("Cannon_05");
  struct Case {
    const char* superFireId;
    const char* effect;  // null: none
  };
  for (const Case& c : {Case{"SF_01", "Effects/RawArts/pp/effects_SF_01_03"}, Case{"SF_04", nullptr}}) {
    ui().SetCurrentSuperFireInfo(SuperFire(c.superFireId));
    BallHitEffect& hit = Shell(nullptr, true);
    EXPECT_FALSE(hit.cannonData);
    if (c.effect) {
      ASSERT_NE(hit.EffectExplosionPrefab, nullptr);
      EXPECT_EQ(hit.EffectExplosionPrefab->resourcePath(), c.effect);
    } else {
      EXPECT_EQ(hit.EffectExplosionPrefab, nullptr) << c.superFireId;
    }
  }
}

TEST_F(BallHitEffectTest, ShellFlyingIntoAGlassBlockShowsItsEffectAndPlaysGlass) {
  MakeCannon("Cannon_10");  // ice: effects_IceHit
  BallHitEffect& hit = Shell(&*cannon().cannonData);
  Rigidbody& body = *hit.GetComponent<Rigidbody>();
  hit.transform().SetPosition({0.0f, 20.0f, 0.0f});
  // At 30 units a second, ten frames of 0.02 s cover 6 units, twice the 3 to the block's centre,
  // and without gravity the shell keeps its height of 20.
  body.SetVelocity({0.0f, 0.0f, 30.0f});
  Collider& glass = Thing("Obstacles-Glass", "Obstacles");
  glass.transform().SetPosition({0.0f, 20.0f, 3.0f});
  StepFrames(10);
  EXPECT_TRUE(hit.hitPlayed);
  EXPECT_EQ(CountInstances("effects_IceHit"), 1);
  EXPECT_EQ(ClipPath(hit), "Sounds/glass");
}

}  // namespace
}  // namespace qx::test
