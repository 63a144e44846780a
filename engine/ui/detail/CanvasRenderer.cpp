/*
 * Uploads a frame's UI vertices and indices in one go, then walks the batches in list order, so
 * later ones blend over earlier ones. Draw sets the shared UI state lazily through UseUIState, and
 * DrawBatch adds what differs per batch: clip, texture and material uniforms. A batch that carries
 * a camera is handed to the callback instead, after which the UI state counts as lost. Create must
 * succeed before Draw, and Draw must not follow Forget, which leaves no program to use.
 */
#include "engine/ui/detail/CanvasRenderer.h"

#include <cstddef>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Texture.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GpuTextures.h"
#include "engine/ui/UIDrawList.h"

namespace qx::detail {
namespace {

// The attribute locations must match the indices given in Init. The canvas position travels beside
// the drawn position because the spotlight measures its distance in canvas units.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aCanvas;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
out vec2 vCanvas;
void main() {
  vUv = aUv;
  vColor = aColor;
  vCanvas = aCanvas;
  gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// uLook: 0 the default look, 1 grey, 2 the spotlight (dark except a round hole, soft over 2 units).
constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec2 vCanvas;
uniform sampler2D uTexture;
uniform vec4 uMaterialColor;
uniform int uLook;
uniform vec2 uCenter;
uniform float uRadius;
out vec4 fragColor;
void main() {
  vec4 color = texture(uTexture, vUv) * vColor * uMaterialColor;
  if (uLook == 1) color.rgb = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));
  if (uLook == 2) color.a *= smoothstep(uRadius, uRadius + 2.0, distance(vCanvas, uCenter));
  if (color.a <= 0.0) discard;
  fragColor = color;
}
)";

}  // namespace

Result<std::unique_ptr<CanvasRenderer>> CanvasRenderer::Create(uint64_t contextId) {
  std::unique_ptr<CanvasRenderer> renderer(new CanvasRenderer());
  renderer->contextId_ = contextId;
  // On failure the half-made renderer is destroyed here; names not yet generated are still 0 and
  // the destructor skips them.
  if (auto made = renderer->Init(); !made) return MakeError(made.error());
  return renderer;
}

Status CanvasRenderer::Init() {
  program_ = std::make_unique<GlProgram>();
  if (auto built = program_->Build("UI", kVertexShader, kFragmentShader); !built) return built;
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindVertexArray(vao_);
  // Both buffers are bound while the vertex array is: glVertexAttribPointer records the current
  // array buffer for each attribute, and the index buffer binding is part of the vertex array
  // itself. Draw can then refill the buffers without describing the layout again.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  const auto stride = static_cast<GLsizei>(sizeof(UIDrawVertex));
  const auto attribute = [stride](GLuint index, GLint size, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
  };
  attribute(0, 2, offsetof(UIDrawVertex, position));
  attribute(1, 2, offsetof(UIDrawVertex, uv));
  attribute(2, 4, offsetof(UIDrawVertex, color));
  attribute(3, 2, offsetof(UIDrawVertex, canvasPosition));
  glBindVertexArray(0);
  return Ok();
}

CanvasRenderer::~CanvasRenderer() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
  if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}

// With the names at 0 and the program released, the destructor makes no GL call afterwards.
void CanvasRenderer::Forget() {
  // Deleting the old names now would hit whatever the new context calls by the same numbers; the
  // program object is let go unfreed for the same reason.
  [[maybe_unused]] GlProgram* abandoned = program_.release();
  vao_ = vertexBuffer_ = indexBuffer_ = 0;
}

void CanvasRenderer::Draw(const UIDrawList& list, int width, int height,
                          const std::function<void(const Camera&)>& drawCamera) {
  // Leaves before any GL state is read or changed.
  if (list.batches().empty()) return;
  const GLboolean depthTest = glIsEnabled(GL_DEPTH_TEST);
  const GLboolean cullFace = glIsEnabled(GL_CULL_FACE);
  const GLboolean blend = glIsEnabled(GL_BLEND);

  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices().size() * sizeof(UIDrawVertex)),
               list.vertices().data(), GL_STREAM_DRAW);
  // Bound before the index buffer, since that binding would otherwise go into whichever vertex
  // array was current.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices().size() * sizeof(uint32_t)),
               list.indices().data(), GL_STREAM_DRAW);

  // A camera drawn in between leaves the 3D renderer's state behind; the UI's is set again after it.
  bool uiState = false;
  for (const UIDrawBatch& batch : list.batches()) {
    if (batch.camera) {
      // The last batch's clip rectangle must not cut the camera's picture.
      glDisable(GL_SCISSOR_TEST);
      drawCamera(*batch.camera);
      uiState = false;
      continue;
    }
    if (!uiState) {
      UseUIState(width, height);
      uiState = true;
    }
    DrawBatch(batch);
  }

  // The three flags read at the start are put back whatever the batches or cameras did to them;
  // the scissor test is simply left off.
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  if (depthTest)
    glEnable(GL_DEPTH_TEST);
  else
    glDisable(GL_DEPTH_TEST);
  if (cullFace)
    glEnable(GL_CULL_FACE);
  else
    glDisable(GL_CULL_FACE);
  if (blend)
    glEnable(GL_BLEND);
  else
    glDisable(GL_BLEND);
}

void CanvasRenderer::UseUIState(int width, int height) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own source factor so that see-through UI keeps an opaque target opaque: 0.5 over
  // 1.0 gives 0.5 + 0.5 = 1.0, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glViewport(0, 0, width, height);
  program_->Use();
  // One unit is one pixel with the origin at the bottom left, the same system glScissor uses, so
  // clip rectangles need no flipping.
  program_->Set("uProjection", glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height)));
  program_->Set("uTexture", 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
}

void CanvasRenderer::DrawBatch(const UIDrawBatch& batch) {
  if (batch.clip) {
    glEnable(GL_SCISSOR_TEST);
    // Rounded outwards so that partly covered pixels stay visible: 10.4 to 20.2 becomes 10 to 21,
    // a width of 11. An inverted rectangle is held at size 0, as glScissor refuses negative sizes.
    const glm::ivec2 lo = glm::ivec2(glm::floor(batch.clip->min));
    const glm::ivec2 hi = glm::ivec2(glm::ceil(batch.clip->max()));
    glScissor(lo.x, lo.y, std::max(0, hi.x - lo.x), std::max(0, hi.y - lo.y));
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  // A batch without a texture samples the white one, so a single shader serves both cases.
  glBindTexture(GL_TEXTURE_2D,
                batch.texture ? GpuTextureName(*batch.texture, TextureUse::Canvas) : GpuWhiteTexture());
  program_->Set("uMaterialColor", batch.materialColor);
  program_->Set("uLook", static_cast<int>(batch.look));
  // With radius 50 the alpha factor is 0 up to distance 50, 0.5 at 51 and 1 from 52 on.
  program_->Set("uCenter", batch.spotlightCenter);
  program_->Set("uRadius", batch.spotlightRadius);
  // The last argument is a byte offset into the bound index buffer, not a pointer: first index 6
  // means byte 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(batch.firstIndex * sizeof(uint32_t)));
}

}  // namespace qx::detail
