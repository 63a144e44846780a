// The cannon's content against the catalogues: every turret model with its parts, points and clips,
// every shell and effect template the records name, and the cannon object itself.

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/assets/ObjectTree.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/TextMesh.h"
#include "game/battle/CannonController.h"
#include "game/core/GameConfig.h"
#include "game/core/GameUtils.h"
#include "tests/game/battle/BattleFixture.h"

namespace qx::test {
namespace {

using CannonContentTest = BattleFixture;

// Loads a template and puts an instance of it in the scene. Failures are recorded with EXPECT_
// because the ASSERT_ macros return void and can't be used in a function that returns a reference.
Object& Build(Scene& scene, const std::string& path) {
  auto source = Resources::Load<Template>(path);
  EXPECT_TRUE(source) << source.error();
  auto made = Instantiate(scene, *source.value());
  EXPECT_TRUE(made) << made.error();
  return *made.value();
}

// Pads the number to two digits, as the point names in the models are written: ("ef_01_", 3) gives
// "ef_01_03" and ("ef_01_", 12) gives "ef_01_12".
std::string Numbered(const std::string& prefix, int number) {
  return prefix + (number < 10 ? "0" : "") + std::to_string(number);
}

TEST_F(CannonContentTest, EveryTurretHasItsPartsPointsAndClips) {
  std::set<std::string> looks;
  for (const CannonData& record : GameConfig::Cannons) {
    SCOPED_TRACE(record.Id);
    const std::string path = "Turrets/" + record.Id;
    Object& model = Build(scene(), path);

    // The turret must be a direct child of the model's root. If several children had "Turret" in
    // their name, the last one would be taken.
    Transform* turret = nullptr;
    for (Transform* child : model.transform().children()) {
      if (child->object().name().find("Turret") != std::string::npos) turret = child;
    }
    ASSERT_NE(turret, nullptr);
    // These three points have to sit directly under the turret, so the direct children are
    // compared by name. The numbered points further down may lie at any depth of the model.
    for (const char* point : {"ef_00", "ef_01", "ef_02"}) {
      bool direct = false;
      for (Transform* child : turret->children()) direct = direct || child->object().name() == point;
      EXPECT_TRUE(direct) << point;
    }
    // Counting starts at 1 because the first shell has the unnumbered ef_01. A record with a
    // BallCount of 3 needs ef_01_01 and ef_01_02 as well; a BallCount of 1 needs no numbered
    // point.
    for (int k = 1; k < record.BallCount; ++k) {
      EXPECT_NE(GameUtils::FindChildRecursive(model.transform(), Numbered("ef_01_", k)), nullptr) << k;
    }
    for (int k = 1; k < record.MuzzleCount; ++k) {
      EXPECT_NE(GameUtils::FindChildRecursive(model.transform(), Numbered("ef_02_", k)), nullptr) << k;
    }
    // The upper bound: with a BallCount of 3, ef_01_03 must be absent, so the model offers no more
    // shell points than the record fires. Muzzle points have no such bound here.
    EXPECT_EQ(GameUtils::FindChildRecursive(model.transform(), Numbered("ef_01_", record.BallCount)),
              nullptr);

    auto* animation = model.GetComponent<Animation>();
    ASSERT_NE(animation, nullptr);
    EXPECT_FALSE(animation->playAutomatically);
    // A birth clip is required of each record, while the disappearing clip is optional. With the
    // equal sizes below, the model may carry no clip beyond those named.
    std::vector<std::string> clips = {"Cannon_Fire", *record.BornAnimation};
    if (record.DisappearAnimation) clips.push_back(*record.DisappearAnimation);
    EXPECT_EQ(animation->clips.size(), clips.size());
    for (const std::string& name : clips) {
      const AnimationClip* clip = animation->GetClip(name);
      ASSERT_NE(clip, nullptr) << name;
      // An empty path animates the model's root itself. Any other path has to lead to an object of
      // this model, so renaming or moving a part means updating the clip curves too.
      for (const AnimationClipCurve& curve : clip->curves) {
        EXPECT_TRUE(curve.path.empty() || model.transform().Find(curve.path)) << name << ": " << curve.path;
      }
    }

    // Distinct models: the trees differ once their names are set aside.
    auto source = Resources::Load<Template>(path);
    // A copy, so the erasing below leaves the loaded template as it was. Just the root's name and
    // components go; the same keys deeper in the tree still count towards the difference.
    nlohmann::json tree = source.value()->tree;
    tree.erase("name");
    tree.erase("components");
    // The insertion reports false when an earlier cannon has already left the same text in the
    // set.
    EXPECT_TRUE(looks.insert(tree.dump()).second) << "looks like another cannon";
  }
}

TEST_F(CannonContentTest, EveryEffectAndShellTheCataloguesNameExists) {
  // Sets, because several records may name the same template; each path is then built and checked
  // once.
  std::set<std::string> shells;
  std::set<std::string> effects;
  for (const CannonData& record : GameConfig::Cannons) {
    // The loop runs over pointers to optional paths: the first dereference gives the optional, the
    // second the string. Unset paths are skipped.
    for (const auto* path : {&record.BallEffect, &record.SplitBallEffect}) {
      if (*path) shells.insert(**path);
    }
    for (const auto* path : {&record.AttachEffect, &record.MuzzleEffect, &record.HitEffect,
                             &record.SuperFireEffect, &record.BornEffect, &record.SplitSonEffect}) {
      if (*path) effects.insert(**path);
    }
    // Hit sounds and the shoot sound are read without a check for absence, so each cannon record
    // has to supply both.
    for (const std::string& sound : *record.HitSounds)
      EXPECT_TRUE(Resources::Load<AudioClip>(sound)) << sound;
    EXPECT_TRUE(Resources::Load<AudioClip>(*record.ShootSound)) << *record.ShootSound;
  }
  for (const SuperFireData& superFire : GameConfig::SuperFires) {
    if (superFire.BallEffect) shells.insert(*superFire.BallEffect);
    for (const auto* path : {&superFire.MuzzleEffect, &superFire.HitEffect}) {
      if (*path) effects.insert(**path);
    }
  }
  // The number of distinct shell templates over cannons and super fires together. It has to be
  // changed along with the catalogues when a record brings in a new shell path or drops the last
  // use of one.
  EXPECT_EQ(shells.size(), 26u);
  for (const std::string& path : shells) {
    Object& shell = Build(scene(), path);
    EXPECT_TRUE(shell.CompareTag("Ball")) << path;
    EXPECT_NE(shell.GetComponent<Rigidbody>(), nullptr) << path;
    EXPECT_NE(shell.GetComponent<SphereCollider>(), nullptr) << path;
  }
  for (const std::string& path : effects) {
    Object& effect = Build(scene(), path);
    EXPECT_EQ(effect.GetComponent<Rigidbody>(), nullptr) << path << ": an effect is not a body";
  }
}

TEST_F(CannonContentTest, CannonObjectWiresItsCounterAndSound) {
  Object& object = Build(scene(), "Battle/Cannon");
  EXPECT_TRUE(object.CompareTag("Player"));
  auto* cannon = object.GetComponent<CannonController>();
  ASSERT_NE(cannon, nullptr);
  EXPECT_TRUE(cannon->BallText);
  EXPECT_TRUE(cannon->BallTextShadow);
  EXPECT_TRUE(cannon->ExtraText);
  EXPECT_TRUE(cannon->ExtraTextShadow);
  // Fatal checks, since the lines below dereference both animations.
  ASSERT_TRUE(cannon->BallTextAnimation);
  ASSERT_TRUE(cannon->BallTextWarningAnimation);
  EXPECT_NE(cannon->BallTextAnimation->clip, nullptr);
  EXPECT_NE(cannon->BallTextWarningAnimation->clip, nullptr);
  // Two separate components are needed: the warning can then be stopped and queried without
  // touching the other animation of the counter.
  EXPECT_NE(cannon->BallTextAnimation.Get(), cannon->BallTextWarningAnimation.Get());
  EXPECT_FALSE(cannon->ExtraText->object().activeSelf());
  auto* audio = object.GetComponent<AudioSource>();
  ASSERT_NE(audio, nullptr);
  EXPECT_FALSE(audio->playOnAwake);
}

}  // namespace
}  // namespace qx::test
