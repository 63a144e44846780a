// The window's event pump as a step of the engine: it runs first among the platform events, so the
// input system sees this frame's pointer events.

#include "engine/app/Engine.h"
#include "engine/app/EngineSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"

namespace qx {
namespace {

class WindowEvents : public EngineSystem {
 public:
  explicit WindowEvents(Engine& engine) : engine_(engine) {}
  void PollEvents() override {
    if (Window* window = Window::Current(); window && !engine_.options().headless)
      window->PumpEvents(engine_);
  }

 private:
  Engine& engine_;
};

const bool windowEventsRegistered = [] {
  SystemRegistry::Register({"WindowEvents", kWindowEventsOrder,
                            [](Engine& engine) { return std::make_unique<WindowEvents>(engine); }});
  return true;
}();

}  // namespace
}  // namespace qx
