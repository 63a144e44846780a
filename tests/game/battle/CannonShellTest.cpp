// The shells the cannon makes: their parts, their behaviour by the record's BallType, the live-shell table.

#include <algorithm>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/ObjectTree.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/battle/BallHitEffect.h"
#include "tests/game/battle/CannonFixture.h"

namespace qx::test {
namespace {

// The behaviour components a shell carries beside its hit effect.
std::vector<std::string> Behaviours(const Object& shell) {
  // Matched against the components' type names. A behaviour missing from this list goes unnoticed
  // by the tests that use this function, so a new handler has to be added here as well.
  static const std::vector<std::string> kBehaviours = {
      "ElectrostaticArcHandler", "ElectrostaticAdsorptionHandler", "ElectrostaticDoubleHandler",
      "FireBallBombHandler",     "FireBallSplitHandler",           "IceBallFrozenHandler"};
  std::vector<std::string> found;
  for (const auto& component : shell.components()) {
    const std::string type = component->TypeName();
    if (std::find(kBehaviours.begin(), kBehaviours.end(), type) != kBehaviours.end()) found.push_back(type);
  }
  // In the order of the shell's components, with repeats kept, so a handler added twice shows up
  // twice.
  return found;
}

using CannonShellTest = CannonFixture;

TEST_F(CannonShellTest, ShellHasItsPartsAndIsALiveShell) {
  MakeCannon("Cannon_05");
  // SetupBall is called directly, without a press, so one shell can be examined with chosen
  // arguments: the template, whether it's a super shell, the record and the effect to attach.
  auto made = cannon().SetupBall(*cannon().ballTemplate, false, &*cannon().cannonData,
                                 cannon().ballAttachTemplate.get());
  ASSERT_TRUE(made) << made.error();
  Object& shell = made.value()->object();
  EXPECT_EQ(made.value()->collisionDetectionMode(), CollisionDetectionMode::ContinuousDynamic);
  EXPECT_NE(shell.GetComponent<Collider>(), nullptr);
  EXPECT_NE(shell.GetComponent<AudioSource>(), nullptr);
  auto* hit = shell.GetComponent<BallHitEffect>();
  ASSERT_NE(hit, nullptr);
  EXPECT_FALSE(hit->IsSuper);
  EXPECT_EQ(hit->HitSounds.size(), 2u);
  // The hit effect has to play through the shell's own audio source, not one found elsewhere.
  EXPECT_EQ(hit->audioSource.Get(), shell.GetComponent<AudioSource>());
  // Fatal, because the next line takes the first child. Exactly one child means the attached
  // effect was added once.
  ASSERT_EQ(shell.transform().childCount(), 1);
  const Transform& attached = *shell.transform().GetChild(0);
  EXPECT_EQ(attached.object().name(), "effects_Ice_Attach_01(Clone)");
  EXPECT_EQ(attached.localPosition(), glm::vec3(0.0f));
  // The table is keyed by the id of the shell's object, and the entry has to lead back to this
  // very object.
  EXPECT_EQ(world().cacheAliveBalls.count(shell.id()), 1u);
  EXPECT_EQ(world().cacheAliveBalls[shell.id()].Get(), &shell);
}

TEST_F(CannonShellTest, TemplateWithoutBodyOrColliderGetsBoth) {
  MakeCannon("Cannon_01");
  Template bare;
  // A tree with just a name and a tag, so that whatever else the shell has must come from
  // SetupBall.
  bare.tree = {{"name", "Bare"}, {"tag", "Ball"}};
  bare.file = "bare";
  auto made = cannon().SetupBall(bare, true, nullptr, nullptr);
  ASSERT_TRUE(made) << made.error();
  // The result is itself the shell's body, so its success already shows there is one; the collider
  // still has to be looked up.
  EXPECT_NE(made.value()->object().GetComponent<SphereCollider>(), nullptr);
  EXPECT_TRUE(Behaviours(made.value()->object()).empty()) << "super shells carry no behaviour";
  EXPECT_EQ(made.value()->object().GetComponent<BallHitEffect>()->HitSounds.size(), 2u)
      << "the equipped cannon's hit sounds";
}

TEST_F(CannonShellTest, EachShellKindGetsItsBehaviour) {
  // Ball types left out of this map are expected to give a shell without any behaviour.
  const std::map<BallType, std::string> expected = {
      {BallType::ElectrostaticArc, "ElectrostaticArcHandler"},
      {BallType::ElectrostaticAdsorption, "ElectrostaticAdsorptionHandler"},
      {BallType::ElectrostaticDouble, "ElectrostaticDoubleHandler"},
      {BallType::FireBallBomb, "FireBallBombHandler"},
      {BallType::FireBallSplit, "FireBallSplitHandler"},
      {BallType::IceBallFrozen, "IceBallFrozenHandler"},
  };
  MakeCannon("Cannon_01");
  for (const CannonData& record : GameConfig::Cannons) {
    // The equipped cannon and the template stay the same for all records, so a difference in
    // behaviour can only come from the record passed in.
    auto made = cannon().SetupBall(*cannon().ballTemplate, false, &record, nullptr);
    ASSERT_TRUE(made) << made.error();
    const auto found = Behaviours(made.value()->object());
    const auto wanted = expected.find(record.BallType);
    if (wanted == expected.end()) {
      EXPECT_TRUE(found.empty()) << record.Id;
    } else {
      // Comparing with a list of one demands exactly this behaviour: a second one, or the same one
      // twice, fails.
      EXPECT_EQ(found, std::vector<std::string>{wanted->second}) << record.Id;
    }
  }
}

}  // namespace
}  // namespace qx::test
