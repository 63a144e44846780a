/*
 * Flattens the root canvases of a scene into one vertex array, one index array and a list of
 * batches that point into the indices. Each visible graphic fills a scratch mesh, its enabled
 * effects alter that mesh, and the result is moved to world space and appended. The order of the
 * batches is the drawing order, so a graphic joins the last batch or starts a new one, and is
 * never merged further back. Canvas cameras are slotted in by sorting order as batches without
 * triangles.
 */
#include "engine/ui/UIDrawList.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/UIMesh.h"
#include "engine/ui/UIShaders.h"

namespace qx {
namespace {

// Fills in the drawing state only; the caller sets firstIndex and indexCount. Without a material
// the batch keeps the default look and colour.
UIDrawBatch BatchFor(const Graphic& graphic, const std::shared_ptr<Texture>& texture,
                     const std::optional<Rect>& clip) {
  UIDrawBatch batch;
  batch.texture = texture;
  batch.clip = clip;
  if (const Material* material = graphic.material.get()) {
    batch.materialColor = material->color();
    if (material->shader() == kUIGrayShader) {
      batch.look = UILook::Gray;
    } else if (IsSpotlight(*material)) {
      batch.look = UILook::Spotlight;
      batch.spotlightCenter = glm::vec2(material->GetVector("_Center"));
      batch.spotlightRadius = material->GetFloat("_Silder");
    }
  }
  return batch;
}

// The index range is left out because it is where a batch lies, not how it draws. A new field that
// affects drawing must be compared here, or graphics that differ in it would be merged. Since a
// graphic's batch has a null camera, it never joins a camera's batch.
bool SameState(const UIDrawBatch& a, const UIDrawBatch& b) {
  return a.camera == b.camera && a.texture == b.texture && a.look == b.look &&
         a.materialColor == b.materialColor && a.spotlightCenter == b.spotlightCenter &&
         a.spotlightRadius == b.spotlightRadius && a.clip == b.clip;
}

}  // namespace

void UIDrawList::Build(const Scene& scene) {
  // A text may fill the glyph atlas and make it start over, which voids the glyphs of texts already
  // gathered this frame; gathering again finds them all in the new atlas.
  const uint64_t generation = Font::Atlas().generation();
  BuildOnce(scene);
  if (Font::Atlas().generation() != generation) BuildOnce(scene);
  Font::Atlas().texture();
}

void UIDrawList::BuildOnce(const Scene& scene) {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  UIMesh mesh;
  const std::vector<const Camera*> cameras = Camera::CanvasCamerasInDrawOrder(scene);
  auto nextCamera = cameras.begin();
  // Cameras of orders below `order`, all that are left without one.
  const auto addCamerasBelow = [&](std::optional<int> order) {
    // Strictly below: a camera of order 5 waits while a canvas of order 5 is added and goes in
    // before a canvas of order 6. nextCamera only moves forward, so each camera is added once.
    for (; nextCamera != cameras.end() && (!order || *(*nextCamera)->canvasSortingOrder < *order);
         ++nextCamera) {
      UIDrawBatch batch;
      batch.camera = *nextCamera;
      batch.firstIndex = indices_.size();
      batches_.push_back(batch);
    }
  };
  for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder(scene)) {
    addCamerasBelow(canvas->sortingOrder);
    const glm::mat4 toCanvas = canvas->transform().worldToLocalMatrix();
    ForEachDrawnGraphic(*canvas, [&](const DrawnGraphic& drawn) {
      if (!drawn.visible) return;
      Graphic& graphic = drawn.graphic;
      mesh.Clear();
      graphic.PopulateMesh(mesh);
      // Effects run in component order, each on the mesh the one before it left.
      for (MeshEffect* effect : graphic.object().GetComponents<MeshEffect>()) {
        if (effect->enabled()) effect->ModifyMesh(mesh);
      }
      // Leaving before a batch is opened keeps an empty graphic from splitting two neighbours that
      // share their state.
      if (mesh.indices.empty()) return;
      graphic.rectTransform().RefreshChain();
      const glm::mat4& toWorld = graphic.transform().localToWorldMatrix();
      const Color tint = graphic.tint();
      const auto base = static_cast<uint32_t>(vertices_.size());
      for (const UIVertex& vertex : mesh.vertices) {
        const glm::vec4 world = toWorld * glm::vec4(vertex.position, 0.0f, 1.0f);
        vertices_.push_back({glm::vec2(world), vertex.uv, vertex.color * tint, glm::vec2(toCanvas * world)});
      }
      UIDrawBatch batch = BatchFor(graphic, graphic.mainTexture(), drawn.clip);
      if (batches_.empty() || !SameState(batches_.back(), batch)) {
        batch.firstIndex = indices_.size();
        batches_.push_back(batch);
      }
      // Mesh indices count from the graphic's own first vertex: with 8 vertices already gathered,
      // index 2 becomes 10.
      for (uint32_t index : mesh.indices) indices_.push_back(base + index);
      // Measured from the batch's start, so it is right for a new and an extended batch alike:
      // start 6 and 18 indices in all give 12.
      batches_.back().indexCount = indices_.size() - batches_.back().firstIndex;
    });
  }
  // Cameras at or above the last canvas's order, or all of them when there is no canvas.
  addCamerasBelow(std::nullopt);
}

}  // namespace qx
