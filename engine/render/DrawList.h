#pragma once
// What one camera draws in a frame, in order and grouped into batches: opaque renderers first, grouped
// by render queue, material and mesh; then transparent ones by sorting layer, sorting order, render
// queue and distance (far first), with neighbours that share a material merged. Needs no GL, so tests
// check the order and the batching headless.

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

namespace qx {

class Camera;
class Material;
class MeshRenderer;
class ParticleSystem;
class TextMesh;

enum class DrawKind { Meshes, Particles, Text };

struct DrawBatch {
  DrawKind kind = DrawKind::Meshes;
  const Material* material = nullptr;
  int mesh = -1;  // the PrimitiveType, for DrawKind::Meshes
  bool transparent = false;
  size_t first = 0;  // into meshTransforms, particleSystems or texts, by kind
  size_t count = 0;
};

class DrawList {
 public:
  // Gathers the enabled renderers of the camera's scene on layers the camera draws.
  void Build(const Camera& camera);

  const std::vector<DrawBatch>& batches() const { return batches_; }
  const std::vector<glm::mat4>& meshTransforms() const { return meshTransforms_; }
  const std::vector<const ParticleSystem*>& particleSystems() const { return particleSystems_; }
  const std::vector<const TextMesh*>& texts() const { return texts_; }

  // What renderers without a material draw with.
  static const Material& DefaultMeshMaterial();
  static const Material& DefaultParticleMaterial();
  static const Material& DefaultTextMaterial();

 private:
  std::vector<DrawBatch> batches_;
  std::vector<glm::mat4> meshTransforms_;
  std::vector<const ParticleSystem*> particleSystems_;
  std::vector<const TextMesh*> texts_;
};

}  // namespace qx
