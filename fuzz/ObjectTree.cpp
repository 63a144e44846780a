// Templates and scene files from assets/: any text builds a whole tree or nothing, with an error naming
// the file, never a crash, a stack overflow or a build without end. Resource paths it names are read
// from the shipped assets, which the loader confines.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "engine/app/Engine.h"
#include "engine/assets/ObjectTree.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace {

qx::Engine& FuzzEngine() {
  static std::unique_ptr<qx::Engine> engine = [] {
    qx::Log::SetStderrLevel(qx::LogLevel::Error);
    auto made = std::make_unique<qx::Engine>();
    (void)made->LoadProjectSettings();
    qx::Log::SetStderrLevel(static_cast<qx::LogLevel>(3));  // past Error: the fuzzer's output stays its own
    return made;
  }();
  return *engine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qx::Engine& engine = FuzzEngine();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object() || qx::JsonDepth(parsed) > qx::kMaxJsonDepth) return 0;

  const size_t before = engine.scene().objectCount();
  qx::Template tree;
  tree.tree = parsed;
  tree.file = "Fuzz.json";
  auto built = qx::Instantiate(engine.scene(), tree);
  if (!built && engine.scene().objectCount() != before) std::abort();  // a failed build leaves nothing

  qx::SceneFile scene;
  scene.document = std::move(parsed);
  scene.file = "Fuzz.scene.json";
  const size_t beforeScene = engine.scene().objectCount();
  if (!qx::BuildSceneFile(engine.scene(), scene) && engine.scene().objectCount() != beforeScene) std::abort();

  engine.scene().Clear();
  return 0;
}
