// Frames per second and draw calls per frame of the shipped battle scene in an offscreen window
// (SDL_VIDEODRIVER=offscreen works without a display): the background, the HUD and the cannon around the
// busiest sub-level of the level data (boss data "Boss_41", which level 42 plays last), standing, and
// under fire with a shot every 15 frames (shells, muzzle smoke, hits, glass pieces, blasts); the
// sub-level is built again, outside the timing, once half of it has been knocked down.
// Draw calls count the 3D scene; the HUD canvas is drawn after it. Skipped without GL.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "bench/BusySubLevel.h"
#include "engine/app/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"

namespace qx {
namespace {

void BattleFrames(benchmark::State& state, bool underFire) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  WindowOptions options;
  options.vsync = false;
  auto window = Window::Open(options);
  if (!window) {
    state.SkipWithError(("no OpenGL context: " + window.error()).c_str());
    return;
  }
  {
    EngineOptions engineOptions;
    engineOptions.headless = false;
    engineOptions.dataDir = std::filesystem::temp_directory_path() / "qx-battle-render-bench";
    Engine engine(engineOptions);
    if (!engine.LoadProjectSettings() || !engine.LoadScene("Main")) {
      state.SkipWithError(("the battle scene does not load: " + engine.lastLoadError()).c_str());
      return;
    }
    auto step = [&] {
      window.value()->BeginFrame();
      engine.Step(1.0f / 60.0f);
      window.value()->Present();
    };
    step();
    BusySubLevel busy;
    if (!busy.Begin()) {
      state.SkipWithError("the busy sub-level does not build");
      return;
    }
    const auto* render = engine.GetSystem<RenderSystem>();
    int frame = 0;
    int mostDrawCalls = 0;
    auto play = [&] {
      if (underFire) busy.Shoot(frame);
      step();
      mostDrawCalls = std::max(mostDrawCalls, render->lastFrame().drawCalls);
      ++frame;
    };
    // The cannon's first model change ends, and every effect and sound has been loaded once.
    for (int warmUp = 0; warmUp < 120; ++warmUp) play();
    for (auto _ : state) {
      busy.RebuildWhenSpent(state);
      play();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = render->lastFrame().drawCalls;
    state.counters["mostDrawCalls"] = mostDrawCalls;
    state.counters["instances"] = render->lastFrame().meshInstances;
    state.counters["particles"] = render->lastFrame().particles;
    state.SetLabel(window.value()->rendererName());
  }
}

void BM_BattleStanding(benchmark::State& state) { BattleFrames(state, false); }
void BM_BattleUnderFire(benchmark::State& state) { BattleFrames(state, true); }
BENCHMARK(BM_BattleStanding)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BattleUnderFire)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace qx
