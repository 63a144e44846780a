// What the engine's physics layers cost above Bullet, in the cases where they used to grow with the
// world: each benchmark steps the engine's physics world and a raw Bullet world of the same bodies in
// the same run, alternating, and prints both and their ratio. Both worlds are built by the same
// BulletWorldSetup (dispatcher, broadphase, solver), so the ratios measure the engine's own work.
//   SleepingStacks   2,000 boxes asleep in stacks; goal: ratio (engine / raw step) <= 1.2
//   ShrinkingPieces  1,000 blocks at rest with 100 pieces shrinking on the ground, against the same
//                    world at rest; goal: shrink_ratio (shrinking / at rest) <= 1.2. Bullet alone pays
//                    raw_shrink_ratio for the same pieces, so the engine's share is printed apart:
//                    overhead_rest and overhead_shrinking (engine / raw Bullet in each state) and
//                    engine_extra_ms, what the shrinking costs the engine beyond what it costs Bullet.
//   UnloadLevel      2,000 blocks destroyed as one tree, then the next step; goal: engine_ms < 5
// The times are per step (per unload for UnloadLevel), in milliseconds.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/app/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/RawBulletScene.h"

namespace qx {
namespace {

constexpr float kStep = 0.02f;
constexpr int kSettleSteps = 150;  // 3 s: every stack below is asleep well before

using Clock = std::chrono::steady_clock;

double SecondsOf(const std::function<void()>& run) {
  const auto start = Clock::now();
  run();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Stacks of unit boxes on a static base, `count` boxes in columns `height` high.
struct Stacks {
  int count;
  int height;
  float originX = 0.0f;

  template <class AddBox>
  void Build(AddBox addBox) const {
    const int columns = count / height;
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(columns))));
    addBox(glm::vec3(originX, -0.5f, 0.0f), glm::vec3(2.0f * side + 40.0f, 1.0f, 2.0f * side + 40.0f), 0.0f);
    for (int column = 0; column < columns; ++column) {
      const float x = originX + 1.05f * static_cast<float>(column % side - side / 2);
      const float z = 1.05f * static_cast<float>(column / side - side / 2);
      for (int level = 0; level < height; ++level)
        addBox(glm::vec3(x, 0.5f + 1.0f * level, z), glm::vec3(1.0f), 1.0f);
    }
  }
};

// The engine's side: a headless engine whose scene holds the same boxes as objects.
class EngineWorld {
 public:
  EngineWorld() : engine_(std::make_unique<Engine>(EngineOptions{})) {}

  Object& AddBox(const glm::vec3& at, const glm::vec3& size, float mass, Transform* parent = nullptr) {
    Object& object = engine_->scene().CreateObject("Box", parent);
    object.transform().SetPosition(at);
    object.AddComponent<BoxCollider>()->SetSize(size);
    if (mass > 0.0f) object.AddComponent<Rigidbody>()->SetMass(mass);
    return object;
  }
  void Step() { world().FixedStep(kStep); }
  int AwakeBodies() {
    int awake = 0;
    for (Rigidbody* body : engine_->scene().FindObjectsOfType<Rigidbody>())
      awake += body->IsSleeping() ? 0 : 1;
    return awake;
  }
  PhysicsWorld& world() { return *engine_->GetSystem<PhysicsWorld>(); }
  Scene& scene() { return engine_->scene(); }

 private:
  std::unique_ptr<Engine> engine_;
};

void Report(benchmark::State& state, const char* engineName, double engineSeconds, const char* rawName,
            double rawSeconds, const char* ratioName, double perIteration) {
  const double iterations = static_cast<double>(state.iterations()) * perIteration;
  state.counters[engineName] = 1e3 * engineSeconds / iterations;
  state.counters[rawName] = 1e3 * rawSeconds / iterations;
  state.counters[ratioName] = rawSeconds > 0.0 ? engineSeconds / rawSeconds : 0.0;
}

void SleepingStacks(benchmark::State& state) {
  const Stacks stacks{static_cast<int>(state.range(0)), 5};
  detail::RawBulletScene raw;
  EngineWorld engine;
  stacks.Build([&](const glm::vec3& at, const glm::vec3& size, float mass) { raw.AddBox(at, size, mass); });
  stacks.Build(
      [&](const glm::vec3& at, const glm::vec3& size, float mass) { engine.AddBox(at, size, mass); });
  for (int step = 0; step < kSettleSteps; ++step) {
    raw.Step(kStep);
    engine.Step();
  }
  if (raw.awakeBodies() != 0 || engine.AwakeBodies() != 0)
    state.SkipWithError("the stacks did not fall asleep");
  constexpr int kStepsPerIteration = 10;
  double engineSeconds = 0.0;
  double rawSeconds = 0.0;
  for (auto _ : state) {
    rawSeconds += SecondsOf([&] {
      for (int step = 0; step < kStepsPerIteration; ++step) raw.Step(kStep);
    });
    const double seconds = SecondsOf([&] {
      for (int step = 0; step < kStepsPerIteration; ++step) engine.Step();
    });
    engineSeconds += seconds;
    state.SetIterationTime(seconds);
  }
  Report(state, "engine_ms", engineSeconds, "raw_ms", rawSeconds, "ratio", kStepsPerIteration);
}

// The pieces lie apart on the ground beside the stacks and shrink to half their size and back, over and
// over, as glass pieces, the kill zone's catch and the black hole's do.
constexpr int kPieces = 100;

glm::vec3 PieceScale(int step) { return glm::vec3(1.0f - 0.5f * static_cast<float>(step % 100) / 100.0f); }

glm::vec3 PiecePosition(int piece) {
  return {-30.0f - 1.5f * static_cast<float>(piece % 10), 0.25f, 1.5f * static_cast<float>(piece / 10)};
}

void ShrinkingPieces(benchmark::State& state) {
  const Stacks stacks{1000, 5};
  // Colliders join the world of the engine made last, so each world is built before the next is made.
  std::vector<Transform*> pieces;
  auto build = [&](std::unique_ptr<EngineWorld>& world, bool keepPieces) {
    world = std::make_unique<EngineWorld>();
    stacks.Build(
        [&](const glm::vec3& at, const glm::vec3& size, float mass) { world->AddBox(at, size, mass); });
    for (int piece = 0; piece < kPieces; ++piece) {
      Object& object = world->AddBox(PiecePosition(piece), glm::vec3(0.5f), 0.1f);
      if (keepPieces) pieces.push_back(&object.transform());
    }
  };
  std::unique_ptr<EngineWorld> shrinkingWorld;
  std::unique_ptr<EngineWorld> restingWorld;
  build(shrinkingWorld, true);
  build(restingWorld, false);
  EngineWorld& shrinking = *shrinkingWorld;
  EngineWorld& resting = *restingWorld;
  detail::RawBulletScene raw;
  detail::RawBulletScene rawResting;
  std::vector<int> rawPieces;
  for (detail::RawBulletScene* scene : {&raw, &rawResting}) {
    stacks.Build(
        [&](const glm::vec3& at, const glm::vec3& size, float mass) { scene->AddBox(at, size, mass); });
    for (int piece = 0; piece < kPieces; ++piece) {
      const int index = scene->AddBox(PiecePosition(piece), glm::vec3(0.5f), 0.1f);
      if (scene == &raw) rawPieces.push_back(index);
    }
  }
  for (int step = 0; step < kSettleSteps; ++step) {
    shrinking.Step();
    resting.Step();
    raw.Step(kStep);
    rawResting.Step(kStep);
  }
  if (shrinking.world().bodyCount() != resting.world().bodyCount()) state.SkipWithError("the worlds differ");
  constexpr int kStepsPerIteration = 10;
  double shrinkingSeconds = 0.0;
  double restingSeconds = 0.0;
  double rawSeconds = 0.0;
  double rawRestingSeconds = 0.0;
  int step = 0;
  for (auto _ : state) {
    restingSeconds += SecondsOf([&] {
      for (int i = 0; i < kStepsPerIteration; ++i) resting.Step();
    });
    rawRestingSeconds += SecondsOf([&] {
      for (int i = 0; i < kStepsPerIteration; ++i) rawResting.Step(kStep);
    });
    rawSeconds += SecondsOf([&] {
      for (int i = 0; i < kStepsPerIteration; ++i) {
        for (int index : rawPieces) raw.SetScale(index, PieceScale(step + i));
        raw.Step(kStep);
      }
    });
    const double seconds = SecondsOf([&] {
      for (int i = 0; i < kStepsPerIteration; ++i) {
        for (Transform* piece : pieces) piece->SetLocalScale(PieceScale(step + i));
        shrinking.Step();
      }
    });
    step += kStepsPerIteration;
    shrinkingSeconds += seconds;
    state.SetIterationTime(seconds);
  }
  Report(state, "shrinking_ms", shrinkingSeconds, "rest_ms", restingSeconds, "shrink_ratio",
         kStepsPerIteration);
  const double iterations = static_cast<double>(state.iterations()) * kStepsPerIteration;
  state.counters["raw_shrinking_ms"] = 1e3 * rawSeconds / iterations;
  // What Bullet alone pays for the moving pieces, for comparison with shrink_ratio.
  state.counters["raw_rest_ms"] = 1e3 * rawRestingSeconds / iterations;
  state.counters["raw_shrink_ratio"] = rawRestingSeconds > 0.0 ? rawSeconds / rawRestingSeconds : 0.0;
  state.counters["overhead_rest"] = rawRestingSeconds > 0.0 ? restingSeconds / rawRestingSeconds : 0.0;
  state.counters["overhead_shrinking"] = rawSeconds > 0.0 ? shrinkingSeconds / rawSeconds : 0.0;
  state.counters["engine_extra_ms"] =
      1e3 * ((shrinkingSeconds - restingSeconds) - (rawSeconds - rawRestingSeconds)) / iterations;
}

void UnloadLevel(benchmark::State& state) {
  const Stacks stacks{static_cast<int>(state.range(0)), 5};
  double engineSeconds = 0.0;
  double destroySeconds = 0.0;
  double rawSeconds = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    EngineWorld engine;
    Object& level = engine.scene().CreateObject("Level");
    stacks.Build([&](const glm::vec3& at, const glm::vec3& size, float mass) {
      engine.AddBox(at, size, mass, &level.transform());
    });
    detail::RawBulletScene raw;
    stacks.Build([&](const glm::vec3& at, const glm::vec3& size, float mass) { raw.AddBox(at, size, mass); });
    for (int step = 0; step < 5; ++step) {
      engine.Step();
      raw.Step(kStep);
    }
    rawSeconds += SecondsOf([&] {
      raw.RemoveAll();
      raw.Step(kStep);
    });
    const double destroy = SecondsOf([&] {
      engine.scene().Destroy(&level);
      engine.scene().FlushDestroyed();
    });
    const double seconds = destroy + SecondsOf([&] { engine.Step(); });
    destroySeconds += destroy;
    engineSeconds += seconds;
    state.SetIterationTime(seconds);
    if (engine.world().bodyCount() != 0) state.SkipWithError("bodies were left in the world");
    state.ResumeTiming();
  }
  Report(state, "engine_ms", engineSeconds, "raw_ms", rawSeconds, "ratio", 1.0);
  state.counters["destroy_ms"] = 1e3 * destroySeconds / static_cast<double>(state.iterations());
}

BENCHMARK(SleepingStacks)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ShrinkingPieces)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(UnloadLevel)->Arg(2000)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qx
