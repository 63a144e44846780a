#pragma once
// Private to the UI: draws a frame's UI draw list with OpenGL 3.3 core over what the 3D renderer drew.
// Needs the window's context current for its whole life.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Result.h"

namespace qx {
class Camera;
class UIDrawList;
struct UIDrawBatch;
}  // namespace qx

namespace qx::detail {

class GlProgram;

class CanvasRenderer {
 public:
  // `contextId` is the window's; GL objects are deleted only while that context lives.
  static Result<std::unique_ptr<CanvasRenderer>> Create(uint64_t contextId);
  ~CanvasRenderer();
  CanvasRenderer(const CanvasRenderer&) = delete;
  CanvasRenderer& operator=(const CanvasRenderer&) = delete;

  uint64_t contextId() const { return contextId_; }
  // `drawCamera` draws the list's canvas cameras where they stand in it.
  void Draw(const UIDrawList& list, int width, int height,
            const std::function<void(const Camera&)>& drawCamera);
  // The context went away: drop the GL names without calling GL.
  void Forget();

 private:
  CanvasRenderer() = default;
  Status Init();
  void UseUIState(int width, int height);
  void DrawBatch(const UIDrawBatch& batch);

  uint64_t contextId_ = 0;
  std::unique_ptr<GlProgram> program_;
  unsigned vao_ = 0;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
};

}  // namespace qx::detail
