/*
 * Draws the scene through a GL renderer that is made on demand for the current window's context
 * and replaced when that context changes. Render does this each time it is called;
 * DrawCanvasCamera only adds to a renderer that Render has already made. Both copy the renderer's
 * stats into lastFrame_.
 */
#include "engine/render/RenderSystem.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/render/gl/GlRenderer.h"

namespace qx {
namespace {

const bool renderSystemRegistered = [] {
  SystemRegistry::Register(
      {"Render", kRenderSystemOrder, [](Engine& engine) { return std::make_unique<RenderSystem>(engine); }});
  return true;
}();

}  // namespace

RenderSystem::RenderSystem(Engine& engine) : engine_(engine) {}

RenderSystem::~RenderSystem() = default;

void RenderSystem::Render() {
  Window* window = Window::Current();
  // failed_ is never cleared, so one failed start ends drawing for this object's lifetime and its
  // error is logged once, not every frame.
  if (!window || window->minimized() || failed_) return;
  // A renderer made for an earlier window lost its GL objects with that window's context.
  if (renderer_ && renderer_->contextId() != window->contextId()) renderer_.reset();
  if (!renderer_) {
    auto made = detail::GlRenderer::Create(window->contextId());
    if (!made) {
      failed_ = true;
      Log::Error("renderer: " + made.error());
      return;
    }
    renderer_ = std::move(made.value());
  }
  renderer_->DrawFrame(engine_.scene(), Screen::width(), Screen::height());
  lastFrame_ = renderer_->stats();
}

void RenderSystem::DrawCanvasCamera(const Camera& camera) {
  const Window* window = Window::Current();
  // After a window change, renderer_ belongs to the old context until the next Render, hence the
  // id comparison.
  if (!renderer_ || !window || renderer_->contextId() != window->contextId()) return;
  renderer_->DrawCanvasCamera(engine_.scene(), camera, Screen::width(), Screen::height());
  lastFrame_ = renderer_->stats();
}

}  // namespace qx
