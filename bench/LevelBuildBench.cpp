// Building a sub-level from level data, as the level manager does at each load:
//   ShippedBusiest  the busiest shipped level data (a boss stage), read, parsed and built
//   Stack150        150 blocks on a base, already parsed: the builder and the templates alone
// Each iteration builds the tree and destroys it again; templates stay cached as they do in play.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "engine/app/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/battle/LevelBuilder.h"
#include "game/battle/LevelObject.h"

namespace qx {
namespace {

constexpr const char* kBusiestShipped = "Boss_39";
constexpr int kColumns = 6;
constexpr int kRows = 5;
constexpr int kLayers = 5;  // 150 blocks

LevelObject Node(std::string target, std::string tag, glm::vec3 position, glm::vec3 scale) {
  LevelObject node;
  node.target = std::move(target);
  node.tag = std::move(tag);
  node.position = position;
  node.scale = scale;
  return node;
}

LevelObject Stack150() {
  LevelObject root = Node("Stack150", "Untagged", glm::vec3(0.0f), glm::vec3(1.0f));
  LevelObject stage = Node("Stage", "Untagged", {0.0f, -0.25f, 14.0f}, {10.0f, 0.5f, 8.0f});
  stage.mesh = "Base-Platform";
  root.children.push_back(stage);
  const char* kinds[] = {"Obstacles-Cube", "Obstacles-Cylinder", "Glass-Cube", "TNT-Box"};
  int next = 0;
  for (int layer = 0; layer < kLayers; ++layer) {
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        const glm::vec3 at(1.02f * (column - 0.5f * (kColumns - 1)), 0.5f + layer,
                           14.0f + 1.02f * (row - 0.5f * (kRows - 1)));
        root.children.push_back(Node(kinds[next++ % 4], "Obstacles", at, glm::vec3(1.0f)));
      }
    }
  }
  return root;
}

class LevelBuild {
 public:
  LevelBuild() : engine_(EngineOptions{}) {
    Resources::SetRoot(QX_DEFAULT_ASSETS_DIR);
    if (!engine_.LoadProjectSettings()) std::abort();
  }
  Scene& scene() { return engine_.scene(); }

  template <class Build>
  void Run(benchmark::State& state, Build build) {
    for (auto _ : state) {
      Result<Object*> built = build();
      if (!built) {
        state.SkipWithError(built.error().c_str());
        return;
      }
      benchmark::DoNotOptimize(built.value());
      state.PauseTiming();
      scene().Destroy(built.value());
      scene().FlushDestroyed();
      state.ResumeTiming();
    }
  }

 private:
  Engine engine_;
};

void ShippedBusiest(benchmark::State& state) {
  LevelBuild bench;
  bench.Run(state, [&] { return BuildLevelFromData(bench.scene(), kBusiestShipped); });
}

void Stack150Blocks(benchmark::State& state) {
  LevelBuild bench;
  const LevelObject stack = Stack150();
  bench.Run(state, [&] { return BuildObject(bench.scene(), stack); });
}

BENCHMARK(ShippedBusiest)->Unit(benchmark::kMicrosecond);
BENCHMARK(Stack150Blocks)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qx
