#pragma once
// The UI's place in the frame. Before the pointer events of a frame and again after LateUpdate, every
// root canvas is fitted to the screen and laid out (rectangles and layout groups); in between the
// pointer's frame is turned into UI notifications. In a window the canvases are drawn after the 3D
// scene, back to front, with the canvas cameras' 3D models in between (see UIDrawList.h).

#include <memory>

#include "engine/app/EngineSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerSource.h"
#include "engine/ui/UIDrawList.h"

namespace qx {

class Engine;
class Scene;

namespace detail {
class CanvasRenderer;
}

// Draws after the 3D renderer.
inline constexpr int kUISystemOrder = 900;

class UISystem : public EngineSystem {
 public:
  explicit UISystem(Engine& engine);
  ~UISystem() override;

  // The system of the running engine; null when none runs.
  static UISystem* Current();

  EventSystem& eventSystem() { return events_; }
  // Where the pointer comes from; null returns to the engine's input system. The source must outlive
  // its use here.
  void SetPointerSource(PointerSource* source) { source_ = source; }

  // Lays out every root canvas of the scene for the current screen.
  static void LayOutCanvases(const Scene& scene);

  void PointerEvents() override;
  void LateUpdate() override;
  void Render() override;
  void BeforeSceneUnload() override;

 private:
  Engine& engine_;
  EventSystem events_;
  InputPointerSource input_;
  PointerSource* source_ = nullptr;
  std::unique_ptr<detail::CanvasRenderer> renderer_;
  UIDrawList drawList_;  // kept to reuse its storage from frame to frame
  bool renderFailed_ = false;
};

}  // namespace qx
