/*
 * Registers the UI as an engine system and ties layout, pointer events and drawing to the frame's
 * steps. Layout goes before pointer processing and is repeated in LateUpdate; Render then gathers
 * the scene into the draw list and hands it to a renderer made on first need.
 */
#include "engine/ui/UISystem.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/detail/CanvasRenderer.h"

namespace qx {
namespace {

const bool uiSystemRegistered = [] {
  SystemRegistry::Register({"UI", kUISystemOrder, [](Engine& engine) -> std::unique_ptr<EngineSystem> {
                              return std::make_unique<UISystem>(engine);
                            }});
  return true;
}();

}  // namespace

UISystem::UISystem(Engine& engine) : engine_(engine) {}

// Defined here because the header only declares CanvasRenderer, and the unique_ptr needs the full
// type to delete it.
UISystem::~UISystem() = default;

UISystem* UISystem::Current() {
  Engine* engine = Engine::Current();
  return engine ? engine->GetSystem<UISystem>() : nullptr;
}

void UISystem::LayOutCanvases(const Scene& scene) {
  const glm::vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder(scene)) canvas->UpdateLayout(screen);
}

void UISystem::PointerEvents() {
  Scene& scene = engine_.scene();
  LayOutCanvases(scene);
  PointerSource& source = source_ ? *source_ : input_;
  events_.Process(scene, source.Read());
}

void UISystem::LateUpdate() { LayOutCanvases(engine_.scene()); }

void UISystem::BeforeSceneUnload() { events_.Reset(); }

void UISystem::Render() {
  Window* window = Window::Current();
  // renderFailed_ is never cleared, so a failed creation is logged once and not tried again each
  // frame.
  if (!window || window->minimized() || renderFailed_) return;
  // Dropping the renderer here lets the block below make one for the new context in the same
  // frame.
  if (renderer_ && renderer_->contextId() != window->contextId()) {
    // Its GL objects died with the old context.
    renderer_->Forget();
    renderer_.reset();
  }
  if (!renderer_) {
    auto made = detail::CanvasRenderer::Create(window->contextId());
    if (!made) {
      renderFailed_ = true;
      Log::Error("UI renderer: " + made.error());
      return;
    }
    renderer_ = std::move(made.value());
  }
  drawList_.Build(engine_.scene());
  RenderSystem* render = engine_.GetSystem<RenderSystem>();
  renderer_->Draw(drawList_, Screen::width(), Screen::height(), [render](const Camera& camera) {
    // Without a RenderSystem the camera batches draw nothing, and the canvases are still drawn.
    if (render) render->DrawCanvasCamera(camera);
  });
}

}  // namespace qx
