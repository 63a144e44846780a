#pragma once
// Private to the renderer: draws a scene's cameras with OpenGL 3.3 core. Needs a current context for its
// whole life; made by the RenderSystem on the first frame that has a window.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "engine/core/Result.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderStats.h"
#include "engine/render/SpriteVertex.h"
#include "engine/render/gl/GlProgram.h"

namespace qx {
class Camera;
class Scene;
class Texture;
}  // namespace qx

namespace qx::detail {

class GlRenderer {
 public:
  // `contextId` is the window's; the renderer deletes its GL objects only while that context lives.
  static Result<std::unique_ptr<GlRenderer>> Create(uint64_t contextId);
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Draws the scene's cameras of the 3D scene, lowest depth first, into a width x height viewport.
  void DrawFrame(const Scene& scene, int width, int height);
  // Draws one canvas camera over what is drawn so far; the UI calls it between canvases. It adds to the
  // stats of the frame.
  void DrawCanvasCamera(const Scene& scene, const Camera& camera, int width, int height);
  const RenderStats& stats() const { return stats_; }
  uint64_t contextId() const { return contextId_; }

 private:
  struct GpuMesh {
    GLuint vao = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei indexCount = 0;
  };

  GlRenderer() = default;
  Status Init();
  // GL state and the scene's light for a run of cameras, and the state left for others after it.
  void BeginPass(const Scene& scene, int width, int height);
  void EndPass();
  void DrawCamera(const Camera& camera);
  void DrawMeshes(const DrawBatch& batch);
  void DrawParticles(const DrawBatch& batch);
  void DrawTexts(const DrawBatch& batch);
  void DrawSprites(const Material& material, const Texture* texture);
  GlProgram& ProgramFor(const DrawBatch& batch);
  // The material's main texture unless `texture` is given.
  void ApplyMaterialState(const Material& material, GlProgram& program, bool sprite,
                          const Texture* texture = nullptr);

  uint64_t contextId_ = 0;
  GlProgram lit_;
  GlProgram unlit_;
  GlProgram sprite_;
  std::vector<GpuMesh> meshes_;
  GLuint instanceBuffer_ = 0;
  GLuint spriteVao_ = 0;
  GLuint spriteBuffer_ = 0;
  DrawList list_;
  std::vector<float> instanceData_;
  std::vector<SpriteVertex> spriteVertices_;
  glm::mat4 viewProjection_{1.0f};
  glm::vec3 cameraPosition_{0.0f};
  glm::vec3 cameraRight_{1.0f, 0.0f, 0.0f};
  glm::vec3 cameraUp_{0.0f, 1.0f, 0.0f};
  const Camera* camera_ = nullptr;  // the one being drawn
  glm::vec3 toLight_{0.0f, 1.0f, 0.0f};
  glm::vec3 lightColor_{0.0f};
  glm::vec3 ambient_{0.45f};
  RenderStats stats_;
};

}  // namespace qx::detail
