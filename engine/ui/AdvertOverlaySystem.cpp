// Puts adverts on screen in a window: an engine with a window installs an overlay presenter on the
// advert service of the run (see AdvertOverlay.h). Headless engines install none, so their adverts end
// by themselves as the service scripts them. The service holds the presenter weakly: once this engine
// is gone its adverts are automatic again.

#include <memory>

#include "engine/app/Engine.h"
#include "engine/app/EngineSystem.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/Window.h"
#include "engine/ui/AdvertOverlay.h"

namespace qx {
namespace {

class AdvertOverlaySystem : public EngineSystem {
 public:
  explicit AdvertOverlaySystem(Engine& engine) {
    if (engine.options().headless || !Window::Current()) return;
    presenter_ = std::make_shared<AdvertOverlayPresenter>();
    // The platform services, made with a smaller order, are in place by now.
    PlatformServices::Current().adverts().SetPresenter(presenter_);
  }

 private:
  std::shared_ptr<AdvertOverlayPresenter> presenter_;
};

[[maybe_unused]] const bool registered = [] {
  SystemRegistry::Register({"AdvertOverlay", 910, [](Engine& engine) -> std::unique_ptr<EngineSystem> {
                              return std::make_unique<AdvertOverlaySystem>(engine);
                            }});
  return true;
}();

}  // namespace
}  // namespace qx
