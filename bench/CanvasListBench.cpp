// Finding the root canvases, which the UI does several times a frame (layout, hit testing, drawing),
// headless too: a scene of a busy battle's size (2,000 blocks of three components each) with the three
// canvases of the battle screen.

#include <benchmark/benchmark.h>

#include "engine/app/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"

namespace qx {
namespace {

void RootCanvases(benchmark::State& state) {
  Engine engine(EngineOptions{});
  Scene& scene = engine.scene();
  for (int canvas = 0; canvas < 3; ++canvas) scene.CreateObject("Canvas").AddComponent<Canvas>();
  for (int block = 0; block < state.range(0); ++block) {
    Object& object = scene.CreateObject("Block");
    object.AddComponent<BoxCollider>();
    object.AddComponent<Rigidbody>();
  }
  for (auto _ : state) benchmark::DoNotOptimize(Canvas::RootCanvasesInDrawOrder(scene));
}

BENCHMARK(RootCanvases)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qx
