// Hosts the platform services in the engine: the callbacks of the stand-ins are delivered at the start
// of every frame, with the other platform events. A program or test that installed its own set before
// the engine started keeps it. Otherwise an engine with a data folder makes a set that records into
// that folder's state folder, and one without (most tests) uses the fallback, which records nothing.

#include <memory>

#include "engine/app/Engine.h"
#include "engine/app/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/platform/AppConfig.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlatformServices.h"

namespace qx {
namespace {

PlatformServicesSettings SettingsFor(const EngineOptions& options) {
  PlatformServicesSettings settings;
  auto paths = Paths::Prepare(options.dataDir);
  if (!paths) {
    Log::Warning("platform services: " + paths.error() + "; calls will not be recorded");
    return settings;
  }
  settings.logDirectory = paths->stateDir;
  settings.allowedUrls = {AppConfig::LoadOrDefaults(paths->configFile).privacyDocUrl};
  return settings;
}

class PlatformServicesSystem : public EngineSystem {
 public:
  explicit PlatformServicesSystem(Engine& engine) {
    if (PlatformServices::IsInstalled() || engine.options().dataDir.empty()) return;
    owned_ = std::make_unique<PlatformServices>(SettingsFor(engine.options()));
    PlatformServices::Install(owned_.get());
  }
  ~PlatformServicesSystem() override {
    if (owned_ && &PlatformServices::Current() == owned_.get()) PlatformServices::Install(nullptr);
  }

  void PollEvents() override { PlatformServices::Current().Pump(); }

 private:
  std::unique_ptr<PlatformServices> owned_;
};

[[maybe_unused]] const bool registered = [] {
  SystemRegistry::Register({"PlatformServices", 0, [](Engine& engine) -> std::unique_ptr<EngineSystem> {
                              return std::make_unique<PlatformServicesSystem>(engine);
                            }});
  return true;
}();

}  // namespace
}  // namespace qx
