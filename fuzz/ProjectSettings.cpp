// assets/ProjectSettings.json: tags, layers, the first scene and the layer collision matrix. Any text
// is taken or refused with a line naming the file, never a crash.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/LayerCollisionMatrix.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::unique_ptr<qx::Engine> engine = [] {
    qx::Log::SetStderrLevel(static_cast<qx::LogLevel>(3));
    return std::make_unique<qx::Engine>();
  }();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)engine->ApplyProjectSettings(text);
  const nlohmann::json settings = nlohmann::json::parse(text, nullptr, false);
  if (!settings.is_discarded()) {
    qx::LayerCollisionMatrix matrix;
    (void)matrix.Read(settings);
  }
  return 0;
}
