/*
 * Drives particle systems with hand-made time steps and checks emission, lifetimes, the particle
 * limit, motion and blending over life. MakeSystem returns an active system with no rate and a
 * fixed lifetime of one second, which each test then adjusts before it emits or plays. Most tests
 * call Simulate directly, while the activation test steps engine frames to see the system start by
 * itself.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/EngineFixture.h"

namespace qx::test {
namespace {

class ParticleSystemTest : public EngineFixture {
 protected:
  // A system that emits nothing until the test says so.
  ParticleSystem& MakeSystem() {
    Object& object = scene().CreateObject("Effect");
    // Inactive while the component is added and set up, so activation finds the rate already at 0.
    object.SetActive(false);
    auto* system = object.AddComponent<ParticleSystem>();
    system->rateOverTime = 0.0f;
    system->startLifetime = {1.0f, 1.0f};
    object.SetActive(true);
    return *system;
  }

  static void Run(ParticleSystem& system, float seconds, float step = 0.02f) {
    // The small margin absorbs rounding: steps of 0.02 may add up to slightly less than the wanted
    // time, and a bare comparison would then run one step too many.
    for (float done = 0.0f; done + 1e-4f < seconds; done += step) system.Simulate(step);
  }
};

TEST_F(ParticleSystemTest, EmitsBurstsAtTheirTimeAndTheRateInBetween) {
  ParticleSystem& system = MakeSystem();
  system.bursts = {{0.0f, 30}, {0.5f, 5}};
  system.rateOverTime = 20.0f;
  system.duration = 1.0f;
  system.startLifetime = {5.0f, 5.0f};
  system.Play();
  system.Simulate(0.02f);
  // The burst at time 0 fires within the first step. The rate has earned 20 x 0.02 = 0.4 of a
  // particle by then, so none is added yet.
  EXPECT_EQ(system.particleCount(), 30);
  Run(system, 1.1f);
  // 30 + 5 from the bursts and 20 from the rate over the cycle; a non-looping system then stops.
  EXPECT_EQ(system.particleCount(), 55);
  EXPECT_FALSE(system.isEmitting());
  // Emission is over, but the particles live 5 s, and a system counts as playing until the last
  // one is gone.
  EXPECT_TRUE(system.isPlaying());
}

TEST_F(ParticleSystemTest, LoopingRepeatsTheCycleAndParticlesDieAtTheirLifetime) {
  ParticleSystem& system = MakeSystem();
  system.looping = true;
  system.duration = 0.5f;
  system.bursts = {{0.0f, 10}};
  system.startLifetime = {0.7f, 0.7f};
  system.Play();
  // At 0.6 s the bursts from 0 and 0.5 s are both alive. At 0.8 s the first has passed its 0.7 s
  // and the second lives on until 1.2 s.
  Run(system, 0.6f);
  EXPECT_EQ(system.particleCount(), 20) << "second cycle's burst";
  Run(system, 0.2f);
  EXPECT_EQ(system.particleCount(), 10) << "the first burst has lived 0.7 s";
  // Without this the loop would go on firing a burst every 0.5 s and the count would never reach
  // 0.
  system.Stop();
  Run(system, 1.0f);
  EXPECT_EQ(system.particleCount(), 0);
  EXPECT_FALSE(system.isPlaying());
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveUnlessCleared) {
  ParticleSystem& system = MakeSystem();
  system.Emit(8);
  system.Stop();
  EXPECT_EQ(system.particleCount(), 8);
  EXPECT_TRUE(system.isPlaying());
  system.Stop(true);
  EXPECT_EQ(system.particleCount(), 0);
  EXPECT_FALSE(system.isPlaying());
}

TEST_F(ParticleSystemTest, NeverHoldsMoreThanItsMaximum) {
  ParticleSystem& system = MakeSystem();
  system.maxParticles = 12;
  system.Emit(50);
  EXPECT_EQ(system.particleCount(), 12);
  system.Clear();
  // Half a second at this rate asks for 5e11 particles, more than a 32-bit int holds, with a burst
  // of two billion on top. The limit must hold without the count overflowing.
  system.rateOverTime = 1e12f;
  system.bursts = {{0.0f, 2000000000}};
  system.Play();
  system.Simulate(0.5f);
  EXPECT_EQ(system.particleCount(), 12);
}

TEST_F(ParticleSystemTest, GravityBendsTheFlightAndLifeBlendsColourAndSize) {
  ParticleSystem& system = MakeSystem();
  system.shape = ParticleShape::Point;
  system.startSpeed = {2.0f, 2.0f};
  system.gravityModifier = 1.0f;
  system.startSize = {1.0f, 1.0f};
  system.startColor = Color(1, 1, 1, 1);
  system.colorOverLifetimeEnd = Color(1, 0, 0, 0);
  system.sizeOverLifetimeEnd = 0.0f;
  system.Emit(1);
  Run(system, 0.5f, 0.01f);
  // Half of the 1 s lifetime has passed: z is 2 x 0.5 = 1, y is about -1.23, and size, green and
  // alpha are halfway from 1 to 0. The tolerance on y is wider because gravity is added step by
  // step.
  const Particle& particle = system.particles().at(0);
  EXPECT_NEAR(particle.position.z, 1.0f, 1e-3f) << "flies along the emitter's forward";
  EXPECT_NEAR(particle.position.y, -0.5f * 9.81f * 0.25f, 0.05f);
  EXPECT_NEAR(system.SizeOf(particle), 0.5f, 1e-3f);
  EXPECT_NEAR(system.ColorOf(particle).g, 0.5f, 1e-3f);
  EXPECT_NEAR(system.ColorOf(particle).a, 0.5f, 1e-3f);
}

TEST_F(ParticleSystemTest, LocalParticlesFollowTheEmitter) {
  ParticleSystem& system = MakeSystem();
  system.simulationSpace = ParticleSpace::Local;
  system.shape = ParticleShape::Point;
  system.startSpeed = {0.0f, 0.0f};
  system.Emit(1);
  // The emitter moves after the particle was born, so only a position kept relative to the emitter
  // ends up at x = 3.
  system.transform().SetPosition({3, 0, 0});
  EXPECT_EQ(system.WorldPositionOf(system.particles().at(0)), glm::vec3(3, 0, 0));
}

TEST_F(ParticleSystemTest, PlaysOnActivationAndClearsOnDeactivation) {
  ParticleSystem& system = MakeSystem();
  system.bursts = {{0.0f, 4}};
  StepFrames(1);
  EXPECT_EQ(system.particleCount(), 4);
  system.object().SetActive(false);
  EXPECT_EQ(system.particleCount(), 0);
  // Activation starts the cycle again from time 0, which makes the burst at 0 due once more.
  system.object().SetActive(true);
  StepFrames(1);
  EXPECT_EQ(system.particleCount(), 4) << "the burst fires again";
}

TEST_F(ParticleSystemTest, EffectsLeaveTheGamesRandomSequenceAlone) {
  Random::InitState(11);
  const float expected = Random::value();
  // The same seed again, set before the system is made, so that a draw from the shared sequence
  // during creation, emission or simulation would shift the value compared at the end.
  Random::InitState(11);
  ParticleSystem& system = MakeSystem();
  system.shape = ParticleShape::Sphere;
  system.Emit(100);
  system.Simulate(0.1f);
  EXPECT_EQ(Random::value(), expected);
}

}  // namespace
}  // namespace qx::test
