// Frames per second and draw calls per frame of a busy battle-sized scene, drawn by the real renderer
// into an offscreen window (SDL_VIDEODRIVER=offscreen works without a display). Skipped without GL.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/app/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"

namespace qx {
namespace {

// Makes a new material per call. Blocks share one by being given the same pointer, so call this
// once per look, not once per object.
std::shared_ptr<Material> MakeMaterial(const Color& color, bool transparent = false) {
  auto material = std::make_shared<Material>();
  material->SetColor(color);
  material->SetTransparent(transparent);
  return material;
}

// A stack of blocks on a base, a cannon, glass, a background and effects: more than a sub-level holds.
void BuildBusyScene(Scene& scene, int blocks) {
  Object& camera = scene.CreateObject("Main Camera");
  (void)camera.SetTag("MainCamera");
  // The camera stands behind and above the blocks, which begin at z = 6, and is pitched 15
  // degrees.
  camera.transform().SetPosition({0, 6, -14});
  camera.transform().SetEulerAngles({15, 0, 0});
  camera.AddComponent<Camera>()->fieldOfView = 45.0f;
  scene.CreateObject("Sun").AddComponent<Light>()->transform().SetEulerAngles({50, -30, 0});

  const auto wood = MakeMaterial({0.8f, 0.6f, 0.3f, 1});
  const auto stone = MakeMaterial({0.6f, 0.6f, 0.65f, 1});
  const auto glass = MakeMaterial({0.7f, 0.9f, 1.0f, 0.45f}, true);
  const auto base = MakeMaterial({0.3f, 0.5f, 0.3f, 1});
  const char* meshes[] = {"Cube", "Triangle", "Cylinder", "ETriangle"};
  for (int i = 0; i < blocks; ++i) {
    Object& block = scene.CreateObject("Block");
    // Fills a wall 8 wide and 12 high, then starts another 1.2 further back after 96 blocks. Block
    // 100 is in column 4, row 0 of the second wall: x = 0.5, y = 0.5, z = 7.2.
    block.transform().SetPosition({(i % 8) - 3.5f, 0.5f + (i / 8) % 12, 6.0f + (i / 96) * 1.2f});
    auto* renderer = block.AddComponent<MeshRenderer>();
    renderer->mesh = meshes[i % 4];
    // The test for glass comes first, so block 9 is glass although it is odd; of the rest, odd
    // blocks are wood and even ones stone.
    renderer->SetSharedMaterial(i % 9 == 0 ? glass : (i % 2 ? wood : stone));
    // Some blocks carry their own recoloured copy, as frozen and burning blocks do.
    if (i % 25 == 0) renderer->material()->SetColor({0.5f, 0.8f, 1.0f, 1});
  }
  for (int i = 0; i < 40; ++i) {
    Object& scenery = scene.CreateObject("Scenery");
    // Four rows of ten behind the blocks, x from -15 to 12 and z from 30 to 42.
    scenery.transform().SetPosition({(i % 10) * 3.0f - 15.0f, 0.0f, 30.0f + (i / 10) * 4.0f});
    scenery.transform().SetLocalScale({2, 4 + i % 3, 2});
    auto* renderer = scenery.AddComponent<MeshRenderer>();
    renderer->mesh = i % 2 ? "Sphere" : "Cylinder";
    renderer->SetSharedMaterial(base);
  }
  Object& ground = scene.CreateObject("Ground");
  ground.transform().SetEulerAngles({90, 0, 0});
  ground.transform().SetLocalScale({60, 60, 1});
  auto* groundRenderer = ground.AddComponent<MeshRenderer>();
  groundRenderer->mesh = "Quad";
  groundRenderer->SetSharedMaterial(base);
  for (int i = 0; i < 6; ++i) {
    Object& effect = scene.CreateObject("Effect");
    effect.transform().SetPosition({i * 1.5f - 4.0f, 2.0f, 5.0f});
    auto* particles = effect.AddComponent<ParticleSystem>();
    particles->looping = true;
    // At 60 particles a second living about one second, an effect levels off near 60 particles, so
    // the six together hold about 360.
    particles->rateOverTime = 60.0f;
    particles->startLifetime = {0.8f, 1.2f};
  }
}

void BM_BusySceneFrame(benchmark::State& state) {
  // The last argument, 0, keeps a driver already set in the environment. This must come before the
  // window opens, as SDL reads the variable when its video starts.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  WindowOptions options;
  // With vsync on, the display's refresh rate would cap the figures.
  options.vsync = false;
  auto window = Window::Open(options);
  if (!window) {
    state.SkipWithError(("no OpenGL context: " + window.error()).c_str());
    return;
  }
  {
    // The engine is created after the window and destroyed before it, so its renderer has a live
    // GL context from start to end.
    EngineOptions engineOptions;
    engineOptions.headless = false;
    Engine engine(engineOptions);
    BuildBusyScene(engine.scene(), static_cast<int>(state.range(0)));
    // Half a second of game time runs untimed, keeping first-frame work out of the result.
    for (int warmUp = 0; warmUp < 30; ++warmUp) engine.Step(1.0f / 60.0f);
    const auto* render = engine.GetSystem<RenderSystem>();
    for (auto _ : state) {
      window.value()->BeginFrame();
      engine.Step(1.0f / 60.0f);
      window.value()->Present();
    }
    // kIsRate divides by the elapsed time: 300 iterations in 2 s show as 150.
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // These counts describe the last frame drawn, not an average over the run.
    state.counters["drawCalls"] = render->lastFrame().drawCalls;
    state.counters["instances"] = render->lastFrame().meshInstances;
    state.counters["particles"] = render->lastFrame().particles;
    state.SetLabel(window.value()->rendererName());
  }
}
// The arguments are block counts: 120 fills one wall and part of a second, 400 reaches a fifth.
// UseRealTime bases the rate on wall-clock time, so time spent waiting in Present counts too.
BENCHMARK(BM_BusySceneFrame)->Arg(120)->Arg(400)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace qx
