#pragma once
// What the canvases draw in a frame, back to front: every visible graphic's triangles in screen pixels,
// grouped into batches that share a texture, a material look and a clip rectangle. Canvas cameras (see
// Camera.h) take their place in between as batches of their own: a camera comes after every root
// canvas of its canvasSortingOrder or lower, so its models cover those canvases and the canvases above
// cover the models. Needs no GL, so the order, the clipping and the batching are tested headless.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/ui/Rect.h"

namespace qx {

class Camera;
class Scene;
class Texture;

struct UIDrawVertex {
  glm::vec2 position{0.0f};  // screen pixels
  glm::vec2 uv{0.0f};
  Color color{1.0f};               // the graphic's colour times its tint
  glm::vec2 canvasPosition{0.0f};  // canvas units from the canvas centre, for the spotlight
};

enum class UILook { Default, Gray, Spotlight };

struct UIDrawBatch {
  std::shared_ptr<Texture> texture;  // null: plain colour
  UILook look = UILook::Default;
  Color materialColor{1.0f};
  glm::vec2 spotlightCenter{0.0f};
  float spotlightRadius = 0.0f;
  std::optional<Rect> clip;  // screen pixels
  // Set: this canvas camera draws here, and the batch has no triangles. Valid for the frame it was built.
  const Camera* camera = nullptr;
  size_t firstIndex = 0;
  size_t indexCount = 0;
};

class UIDrawList {
 public:
  void Build(const Scene& scene);

  const std::vector<UIDrawVertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  const std::vector<UIDrawBatch>& batches() const { return batches_; }

 private:
  void BuildOnce(const Scene& scene);

  std::vector<UIDrawVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<UIDrawBatch> batches_;
};

}  // namespace qx
