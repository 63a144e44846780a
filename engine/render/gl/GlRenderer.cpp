/*
 * Draws a scene's cameras with OpenGL: instanced primitive meshes, camera-facing particles and
 * text. DrawFrame and DrawCanvasCamera each wrap DrawCamera in BeginPass, which sets the shared
 * state and light, and EndPass, which restores what later passes rely on. DrawCamera stores the
 * view, has list_ sort out the batches, uploads the mesh instances in one go and then draws batch
 * by batch. Particles and text are built on the CPU in spriteVertices_ and share DrawSprites. GL
 * objects are made once in Init and belong to the context named by contextId_.
 */
#include "engine/render/gl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/geometry/PrimitiveMeshes.h"
#include "engine/render/Camera.h"
#include "engine/render/EnabledList.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TextMeshGeometry.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/render/gl/GpuTextures.h"
#include "engine/render/gl/ShaderSources.h"
#include "engine/ui/Font.h"
#include "engine/ui/GlyphAtlas.h"

namespace qx::detail {
namespace {

// Relies on Quad being the last PrimitiveType and on the values running from 0 without gaps, as
// Init casts each index below this count to a type.
constexpr int kPrimitiveCount = static_cast<int>(PrimitiveType::Quad) + 1;
constexpr size_t kFloatsPerInstance = 16 + 9;  // model matrix, normal matrix
// Locations 0 to 2 hold the mesh's position, normal and uv. A mat4 attribute takes one location
// per column, so the model matrix fills 3 to 6 and the normal matrix 7 to 9.
constexpr GLuint kModelAttribute = 3;
constexpr GLuint kNormalMatrixAttribute = 7;
constexpr float kDefaultGlossiness = 0.2f;

void* ByteOffset(size_t bytes) { return reinterpret_cast<void*>(bytes); }

// Points the per-instance attributes of the bound VAO at the instances from `firstInstance` on. There is
// no base-instance draw in GL 3.3, so each batch moves the pointers instead.
void PointInstanceAttributes(size_t firstInstance) {
  const GLsizei stride = kFloatsPerInstance * sizeof(float);
  // An instance is 25 floats, or 100 bytes. For firstInstance 2 the base is 200, so model column 1
  // starts at byte 216 and the normal matrix, after 16 floats, at byte 264.
  const size_t base = firstInstance * stride;
  for (GLuint column = 0; column < 4; ++column) {
    glVertexAttribPointer(kModelAttribute + column, 4, GL_FLOAT, GL_FALSE, stride,
                          ByteOffset(base + column * 4 * sizeof(float)));
  }
  for (GLuint column = 0; column < 3; ++column) {
    glVertexAttribPointer(kNormalMatrixAttribute + column, 3, GL_FLOAT, GL_FALSE, stride,
                          ByteOffset(base + (16 + column * 3) * sizeof(float)));
  }
}

// Uploads `data` into `buffer`, orphaning the old storage so the driver need not wait for last frame.
template <class T>
void StreamInto(GLuint buffer, const std::vector<T>& data) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  const auto bytes = static_cast<GLsizeiptr>(data.size() * sizeof(T));
  // Only the storage is replaced; the buffer keeps its name, so vertex arrays that point at it
  // stay valid.
  glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, data.data());
}

}  // namespace

// The context with this id must be current, since Init compiles shaders and makes buffers at once.
// On an error the half-made renderer is destroyed here.
Result<std::unique_ptr<GlRenderer>> GlRenderer::Create(uint64_t contextId) {
  auto renderer = std::unique_ptr<GlRenderer>(new GlRenderer());
  renderer->contextId_ = contextId;
  if (auto ready = renderer->Init(); !ready) return MakeError(ready.error());
  return renderer;
}

Status GlRenderer::Init() {
  if (auto built = lit_.Build("lit", kMeshVertexShader, kLitFragmentShader); !built) return built;
  if (auto built = unlit_.Build("unlit", kMeshVertexShader, kUnlitFragmentShader); !built) return built;
  if (auto built = sprite_.Build("sprite", kSpriteVertexShader, kSpriteFragmentShader); !built) return built;

  // Made before the loop because each mesh's vertex array records this buffer as the source of its
  // instance attributes.
  glGenBuffers(1, &instanceBuffer_);
  meshes_.resize(kPrimitiveCount);
  for (int type = 0; type < kPrimitiveCount; ++type) {
    const MeshData& data = PrimitiveMesh(static_cast<PrimitiveType>(type));
    GpuMesh& mesh = meshes_[static_cast<size_t>(type)];
    std::vector<float> interleaved;
    interleaved.reserve(data.positions.size() * 8);
    for (size_t i = 0; i < data.positions.size(); ++i) {
      // Eight floats per vertex, 32 bytes: position at 0, normal at 12, uv at 24, matching the
      // pointers set below. Normals and uvs are read by the position's index, so those arrays must
      // be at least as long.
      interleaved.insert(interleaved.end(),
                         {data.positions[i].x, data.positions[i].y, data.positions[i].z, data.normals[i].x,
                          data.normals[i].y, data.normals[i].z, data.uvs[i].x, data.uvs[i].y});
    }
    glGenVertexArrays(1, &mesh.vao);
    glBindVertexArray(mesh.vao);
    glGenBuffers(1, &mesh.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
                 interleaved.data(), GL_STATIC_DRAW);
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, ByteOffset(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, ByteOffset(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, ByteOffset(6 * sizeof(float)));
    glGenBuffers(1, &mesh.indices);
    // The index buffer binding is stored in the vertex array, so it is bound while mesh.vao is;
    // DrawMeshes then binds only the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    mesh.indexCount = static_cast<GLsizei>(data.indices.size());
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    for (GLuint attribute = kModelAttribute; attribute < kNormalMatrixAttribute + 3; ++attribute) {
      glEnableVertexAttribArray(attribute);
      // A divisor of 1 moves these attributes on once per instance and not once per vertex.
      glVertexAttribDivisor(attribute, 1);
    }
    PointInstanceAttributes(0);
  }

  glGenVertexArrays(1, &spriteVao_);
  glBindVertexArray(spriteVao_);
  glGenBuffers(1, &spriteBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, spriteBuffer_);
  const GLsizei stride = sizeof(SpriteVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, ByteOffset(offsetof(SpriteVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, ByteOffset(offsetof(SpriteVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, ByteOffset(offsetof(SpriteVertex, color)));
  glBindVertexArray(0);
  return Ok();
}

GlRenderer::~GlRenderer() {
  // After the window is gone its context took every GL object with it.
  const Window* window = Window::Current();
  // A window opened later has another contextId. Its context may use the same numbers for other
  // objects, so deleting our names there would destroy things that are not ours.
  if (!window || window->contextId() != contextId_) return;
  for (GpuMesh& mesh : meshes_) {
    glDeleteVertexArrays(1, &mesh.vao);
    glDeleteBuffers(1, &mesh.vertices);
    glDeleteBuffers(1, &mesh.indices);
  }
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteVertexArrays(1, &spriteVao_);
  glDeleteBuffers(1, &spriteBuffer_);
}

void GlRenderer::DrawFrame(const Scene& scene, int width, int height) {
  // The counts restart here and DrawCanvasCamera adds to them, so canvas cameras drawn after
  // DrawFrame are counted in the same frame.
  stats_ = RenderStats{};
  DeleteReleasedGpuTextures();
  BeginPass(scene, width, height);
  const std::vector<const Camera*> cameras = Camera::SceneCamerasInDrawOrder(scene);
  // With no camera nothing else would clear the buffers, so the frame is made black here.
  if (cameras.empty()) {
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  for (const Camera* camera : cameras) DrawCamera(*camera);
  EndPass();
  stats_.cameras = static_cast<int>(cameras.size());
}

void GlRenderer::DrawCanvasCamera(const Scene& scene, const Camera& camera, int width, int height) {
  BeginPass(scene, width, height);
  DrawCamera(camera);
  EndPass();
  ++stats_.cameras;
}

void GlRenderer::BeginPass(const Scene& scene, int width, int height) {
  glViewport(0, 0, width, height);
  // Every built-in mesh is wound clockwise seen from outside (see PrimitiveMeshes.h).
  glFrontFace(GL_CW);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);

  // With no light the light colour is zero and a fixed ambient does all the lighting. toLight_
  // points against the light's forward, from the surface back to the light.
  const Light* light = Light::FirstIn(scene);
  toLight_ = light ? -light->transform().forward() : glm::vec3(0.0f, 1.0f, 0.0f);
  lightColor_ = light ? glm::vec3(light->color) * light->intensity : glm::vec3(0.0f);
  ambient_ = light ? glm::vec3(light->ambientColor) : glm::vec3(0.45f, 0.47f, 0.52f);
}

void GlRenderer::EndPass() {
  glBindVertexArray(0);
  // Depth writes go back on because glClear leaves the depth buffer alone while they are off.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void GlRenderer::DrawCamera(const Camera& camera) {
  // An earlier batch may have been transparent and left depth writes off, which would turn the
  // depth clears below into nothing.
  glDepthMask(GL_TRUE);
  switch (camera.clearFlags) {
    case CameraClearFlags::SolidColor:
      glClearColor(camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b, 1.0f);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::Depth:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::Nothing:
      break;
  }
  // Applied right to left: world to camera first, then the projection.
  viewProjection_ = camera.projectionMatrix() * camera.worldToCameraMatrix();
  cameraPosition_ = camera.viewPosition();
  // A canvas camera faces the screen whatever its transform.
  cameraRight_ = camera.isCanvasCamera() ? glm::vec3(1.0f, 0.0f, 0.0f) : camera.transform().right();
  cameraUp_ = camera.isCanvasCamera() ? glm::vec3(0.0f, 1.0f, 0.0f) : camera.transform().up();
  camera_ = &camera;

  list_.Build(camera);
  instanceData_.clear();
  for (const glm::mat4& model : list_.meshTransforms()) {
    // The inverse transpose keeps normals at right angles to surfaces under uneven scaling: where
    // a model is stretched by 2 along x, a normal's x is halved.
    const glm::mat3 normal = glm::inverseTranspose(glm::mat3(model));
    instanceData_.insert(instanceData_.end(), glm::value_ptr(model), glm::value_ptr(model) + 16);
    instanceData_.insert(instanceData_.end(), glm::value_ptr(normal), glm::value_ptr(normal) + 9);
  }
  // One upload serves the camera's mesh batches. The data follows the order of meshTransforms(),
  // so batch.first is also the instance's index in the buffer.
  if (!instanceData_.empty()) StreamInto(instanceBuffer_, instanceData_);
  stats_.meshInstances += static_cast<int>(list_.meshTransforms().size());

  // Drawn strictly in the order the list gives, as blended batches depend on what is already in
  // the frame.
  for (const DrawBatch& batch : list_.batches()) {
    if (batch.kind == DrawKind::Meshes) {
      DrawMeshes(batch);
    } else if (batch.kind == DrawKind::Particles) {
      DrawParticles(batch);
    } else {
      DrawTexts(batch);
    }
  }
}

GlProgram& GlRenderer::ProgramFor(const DrawBatch& batch) {
  if (batch.kind != DrawKind::Meshes) return sprite_;
  // Any shader name other than "lit" is drawn unlit.
  return batch.material->shader() == "lit" ? lit_ : unlit_;
}

void GlRenderer::ApplyMaterialState(const Material& material, GlProgram& program, bool sprite,
                                    const Texture* texture) {
  // The program has to be current before the first Set, or the values would go to the program used
  // last.
  program.Use();
  program.Set("uViewProjection", viewProjection_);
  program.Set("uColor", material.color());
  // A texture given in place of the material's (the glyph atlas) comes with exact coordinates.
  const bool materialTexture = texture == nullptr;
  const glm::vec2 scale = materialTexture ? material.mainTextureScale() : glm::vec2(1.0f);
  const glm::vec2 offset = materialTexture ? material.mainTextureOffset() : glm::vec2(0.0f);
  // Scale goes in x and y, offset in z and w; a given texture gets (1, 1, 0, 0), which leaves its
  // coordinates unchanged.
  program.Set("uUvTransform", glm::vec4(scale, offset));
  glActiveTexture(GL_TEXTURE0);
  if (materialTexture) texture = material.mainTexture().get();
  glBindTexture(GL_TEXTURE_2D, texture ? GpuTextureName(*texture, TextureUse::World) : GpuWhiteTexture());
  program.Set("uMainTex", 0);

  const bool transparent = material.DrawsTransparent();
  // Particles and glyphs have soft edges whatever pass they are drawn in.
  if (transparent || sprite) {
    glEnable(GL_BLEND);
    // Additive adds the colour times its alpha to what is there. Otherwise the background is faded
    // by the rest: at alpha 0.25 the result is a quarter new colour and three quarters old.
    glBlendFunc(GL_SRC_ALPHA, material.blend() == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    // The depth test stays on, so blended surfaces are still hidden by nearer opaque ones, but
    // they write no depth and cannot hide what is drawn after them.
    glDepthMask(GL_FALSE);
  } else {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
  }
  if (sprite || material.doubleSided()) {
    // The corners in DrawParticles run counter-clockwise along the right and up axes, while
    // BeginPass makes clockwise the front, so sprites are drawn without culling.
    glDisable(GL_CULL_FACE);
  } else {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
  }
  if (sprite) return;
  program.Set("uOpaque", transparent ? 0.0f : 1.0f);
  // Programs are told apart by address; the light values are set only on lit_.
  if (&program == &lit_) {
    program.Set("uToLight", toLight_);
    program.Set("uLightColor", lightColor_);
    program.Set("uAmbient", ambient_);
    program.Set("uCameraPosition", cameraPosition_);
    program.Set("uGlossiness",
                material.HasProperty("_Glossiness") ? material.GetFloat("_Glossiness") : kDefaultGlossiness);
    program.Set("uFlipBackFaces", material.doubleSided() ? 1.0f : 0.0f);
  }
}

void GlRenderer::DrawMeshes(const DrawBatch& batch) {
  GlProgram& program = ProgramFor(batch);
  ApplyMaterialState(*batch.material, program, false);
  const GpuMesh& mesh = meshes_[static_cast<size_t>(batch.mesh)];
  glBindVertexArray(mesh.vao);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // The pointers are stored in the bound vertex array and taken from the bound array buffer, so
  // both binds above must come first.
  PointInstanceAttributes(batch.first);
  glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(batch.count));
  ++stats_.drawCalls;
}

void GlRenderer::DrawParticles(const DrawBatch& batch) {
  spriteVertices_.clear();
  static constexpr glm::vec2 kCorners[6] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
  // batch.first and count index particleSystems() here, not the instance buffer; all systems of
  // the batch end up in one draw call.
  for (size_t i = batch.first; i < batch.first + batch.count; ++i) {
    const ParticleSystem& system = *list_.particleSystems()[i];
    for (const Particle& particle : system.particles()) {
      const glm::vec3 center = system.WorldPositionOf(particle);
      const float size = system.SizeOf(particle);
      const Color color = system.ColorOf(particle);
      for (const glm::vec2& corner : kCorners) {
        // Corners run from 0 to 1 and are centred first: with size 2, corner (1, 0) becomes (1,
        // -1), so the quad spans size around the particle. The uncentred corner serves as its uv.
        const glm::vec2 offset = (corner - 0.5f) * size;
        spriteVertices_.push_back({center + cameraRight_ * offset.x + cameraUp_ * offset.y, corner, color});
      }
    }
    stats_.particles += system.particleCount();
  }
  DrawSprites(*batch.material, nullptr);
}

void GlRenderer::DrawTexts(const DrawBatch& batch) {
  GlyphAtlas& atlas = Font::Atlas();
  // Placing a glyph may start the atlas over and void the coordinates of glyphs taken before it; the
  // second pass then finds every glyph of this batch already placed.
  for (int pass = 0; pass < 2; ++pass) {
    // Read before any glyph is placed, so the check after the loop can tell whether the atlas
    // started over in this pass.
    const uint64_t generation = atlas.generation();
    spriteVertices_.clear();
    for (size_t i = batch.first; i < batch.first + batch.count; ++i) {
      const TextMesh& text = *list_.texts()[i];
      // Text at or behind the camera is treated as 0.1 away, which keeps the depth passed to
      // PixelsPerUnitAt above zero.
      const float depth = std::max(camera_->WorldToScreenPoint(text.transform().position()).z, 0.1f);
      const float scale = std::abs(text.transform().lossyScale().y);
      const float pixelsPerEm = text.emSize() * scale * camera_->PixelsPerUnitAt(depth);
      // The glyph size follows the size on screen: an em of 1 at scale 2 with 50 pixels per unit
      // asks for 100. The clamp stops tiny text below 6 and huge text above 160. If one text
      // fails, the whole batch is left undrawn.
      if (!AppendTextMeshGlyphs(text, std::clamp(pixelsPerEm, 6.0f, 160.0f), spriteVertices_)) return;
    }
    if (atlas.generation() == generation) break;
  }
  // The texture is asked for only after the glyphs are placed, so it comes from the atlas in its
  // final state for this batch.
  DrawSprites(*batch.material, atlas.texture().get());
}

void GlRenderer::DrawSprites(const Material& material, const Texture* texture) {
  // An empty batch, such as systems with no live particles, changes no GL state and is not counted
  // as a draw call.
  if (spriteVertices_.empty()) return;
  // A null texture means the material's own, as for particles; text passes the glyph atlas.
  ApplyMaterialState(material, sprite_, true, texture);
  glBindVertexArray(spriteVao_);
  StreamInto(spriteBuffer_, spriteVertices_);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(spriteVertices_.size()));
  ++stats_.drawCalls;
}

}  // namespace qx::detail
