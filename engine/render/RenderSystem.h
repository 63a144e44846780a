#pragma once
// The engine's 3D drawing step. Every engine has one; it draws only in engines that are not headless
// and only while a Window is open, making its GL resources on the first frame it draws.

#include <memory>

#include "engine/app/EngineSystem.h"
#include "engine/render/RenderStats.h"

namespace qx {

class Camera;

namespace detail {
class GlRenderer;
}

// Systems that draw after the 3D scene (the UI canvases) register with a larger order.
inline constexpr int kRenderSystemOrder = 800;
// The window's event pump runs before the input system reads the pointer.
inline constexpr int kWindowEventsOrder = 50;

class RenderSystem : public EngineSystem {
 public:
  explicit RenderSystem(Engine& engine);
  ~RenderSystem() override;

  void Render() override;
  // Draws a canvas camera over what is drawn so far (the UI calls it between its canvases); nothing
  // before the renderer has started in the current window.
  void DrawCanvasCamera(const Camera& camera);
  const RenderStats& lastFrame() const { return lastFrame_; }
  // False after the GL renderer failed to start (its error is in the log); nothing is drawn then.
  bool healthy() const { return !failed_; }

 private:
  Engine& engine_;
  std::unique_ptr<detail::GlRenderer> renderer_;
  RenderStats lastFrame_;
  bool failed_ = false;
};

}  // namespace qx
