// The physics step of a busy sub-level, 150 blocks stacked on a base and 10 shells fired into them,
// three ways over the same 60 fixed steps (1.2 s, the impact and the scattering after it):
//   RawBullet     the same bodies in a bare Bullet world with the engine's settings
//   PhysicsWorld  the engine's physics system: sync, forces, Bullet step, write-back, contact events
//   EngineFrame   whole headless engine frames, one fixed step each
// The ratio PhysicsWorld / RawBullet is what the engine's layers above Bullet cost.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "engine/app/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/detail/RawBulletScene.h"

namespace qx {
namespace {

// Times one scene, a block stack hit by a volley of shells, at three depths: Bullet alone, the
// physics system called directly, and the whole engine frame. BuildBusySubLevel decides the bodies
// and their order and hands them to two callbacks, so the runs differ in who simulates, not in
// what. Each iteration builds a fresh scene, steps it and frees it with only the stepping on the
// clock, because a stack already knocked over would be a different load.
constexpr int kSteps = 60;
constexpr float kStep = 0.02f;
constexpr int kColumns = 6;
constexpr int kRows = 5;
constexpr int kLayers = 5;  // 6 x 5 x 5 = 150 blocks
constexpr int kShells = 10;
constexpr float kShellSpeed = 120.0f;

// Both callbacks must be set: BuildBusySubLevel calls them unchecked, and an empty std::function
// throws.
struct SceneBuilder {
  std::function<void(const glm::vec3& position, const glm::vec3& size, float mass)> box;
  std::function<void(const glm::vec3& position, float radius, float mass, const glm::vec3& velocity)> shell;
};

void BuildBusySubLevel(const SceneBuilder& build) {
  // Centred at -0.5 and 1 thick, the base has its top at y = 0, where the lowest blocks (centre
  // 0.5) rest.
  build.box({0, -0.5f, 0}, {14, 1, 14}, 0.0f);
  for (int layer = 0; layer < kLayers; ++layer) {
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        // Columns run from 1.02 * (0 - 2.5) = -2.55 to 2.55. The spacing leaves gaps of 0.02
        // sideways and 0.001 between layers, so no blocks overlap at the start.
        const glm::vec3 at(1.02f * (column - 0.5f * (kColumns - 1)), 0.5f + 1.001f * layer,
                           1.02f * (row - 0.5f * (kRows - 1)));
        build.box(at, glm::vec3(1.0f), 1.0f);
      }
    }
  }
  for (int shell = 0; shell < kShells; ++shell) {
    // The shells rise in a diagonal from (-2.5, 0.6) to (2.45, 4.2), all within the stack's face.
    // At 2.4 units a step they cover the 17.2 to the front row in the eighth step.
    const glm::vec3 from(-2.5f + 0.55f * shell, 0.6f + 0.4f * shell, -20.0f);
    build.shell(from, 0.25f, 5.0f, {0, 0, kShellSpeed});
  }
}

void RawBullet(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto raw = std::make_unique<detail::RawBulletScene>();
    BuildBusySubLevel(
        {[&](const glm::vec3& at, const glm::vec3& size, float mass) { raw->AddBox(at, size, mass); },
         [&](const glm::vec3& at, float radius, float mass, const glm::vec3& velocity) {
           raw->AddSphere(at, radius, mass, velocity, true);
         }});
    state.ResumeTiming();
    for (int step = 0; step < kSteps; ++step) raw->Step(kStep);
    state.PauseTiming();
    benchmark::DoNotOptimize(raw->awakeBodies());
    // Freed by hand while the clock is paused; left to the end of the loop body, the destructor
    // would be timed.
    raw.reset();
    state.ResumeTiming();
  }
  // Inverted rate, so it reads as time per step: an iteration of 30 ms gives 30 / 60 = 0.5 ms.
  state.counters["per_step"] =
      benchmark::Counter(kSteps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

std::unique_ptr<Engine> BuildEngineScene() {
  auto engine = std::make_unique<Engine>(EngineOptions{});
  Scene& scene = engine->scene();
  // The explicit return type matters: without it the lambda would return an Object by value.
  auto place = [&](const glm::vec3& at) -> Object& {
    Object& object = scene.CreateObject("Body");
    object.transform().SetPosition(at);
    return object;
  };
  BuildBusySubLevel({[&](const glm::vec3& at, const glm::vec3& size, float mass) {
                       Object& object = place(at);
                       object.AddComponent<BoxCollider>()->SetSize(size);
                       // Massless boxes get a collider and no Rigidbody, which leaves the base
                       // static.
                       if (mass > 0.0f) object.AddComponent<Rigidbody>()->SetMass(mass);
                     },
                     [&](const glm::vec3& at, float radius, float mass, const glm::vec3& velocity) {
                       Object& object = place(at);
                       object.AddComponent<SphereCollider>()->SetRadius(radius);
                       auto* body = object.AddComponent<Rigidbody>();
                       body->SetMass(mass);
                       // A shell moves 2.4 units a step, over twice a block's width, so discrete
                       // detection could skip through blocks.
                       body->SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
                       body->SetVelocity(velocity);
                     }});
  return engine;
}

void PhysicsWorldStep(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = BuildEngineScene();
    PhysicsWorld& world = *engine->GetSystem<PhysicsWorld>();
    state.ResumeTiming();
    for (int step = 0; step < kSteps; ++step) world.FixedStep(kStep);
    state.PauseTiming();
    // Read before the reset below, since the engine owns this world.
    benchmark::DoNotOptimize(world.bodyCount());
    engine.reset();
    state.ResumeTiming();
  }
  state.counters["per_step"] =
      benchmark::Counter(kSteps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void EngineFrame(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = BuildEngineScene();
    state.ResumeTiming();
    // The frame time equals kStep, to match the simulated time of the other two runs.
    for (int step = 0; step < kSteps; ++step) engine->Step(kStep);
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
  state.counters["per_step"] =
      benchmark::Counter(kSteps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(RawBullet)->Unit(benchmark::kMillisecond);
BENCHMARK(PhysicsWorldStep)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qx
