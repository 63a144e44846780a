/*
 * Turns the enabled mesh, particle and text renderers into sorted batches for one camera. Build
 * records a DrawItem per drawable renderer, SortForDrawing orders the records, and a last pass
 * appends each renderer's payload to the array of its kind while extending the newest batch or
 * opening another. Payloads are appended in sorted order, so each batch covers one unbroken range
 * of its array. Batches, particle systems and texts are held as plain pointers, so a built list is
 * valid only while those objects live.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/geometry/PrimitiveMeshes.h"
#include "engine/render/Camera.h"
#include "engine/render/EnabledList.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"

namespace qx {
namespace {

// A round dot that fades to its rim.
std::shared_ptr<Texture> MakeSoftDot() {
  constexpr int kSize = 64;
  // All channels start at 255, so the dot stays white and the loop writes alpha alone.
  std::vector<uint8_t> rgba(kSize * kSize * 4, 255);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Measures from texel centres to keep the dot symmetric: x = 0 gives 0.5 / 64 * 2 - 1 =
      // -0.984 and x = 63 gives +0.984.
      const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
      const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
      // The clamp matters because fade is squared next: a corner lies about 1.39 from the middle,
      // and an unclamped -0.39 would square to a visible alpha.
      const float fade = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
      rgba[static_cast<size_t>(y * kSize + x) * 4 + 3] = static_cast<uint8_t>(fade * fade * 255.0f);
    }
  }
  auto texture = std::make_shared<Texture>(kSize, kSize, std::move(rgba));
  texture->wrap = TextureWrap::Clamp;
  return texture;
}

// EnabledList spans every scene, so the scene is compared here, by address.
template <class T>
bool Drawable(const T& renderer, const Camera& camera) {
  const Object& object = renderer.object();
  return &object.scene() == &camera.object().scene() && renderer.IsActiveAndEnabled() &&
         camera.DrawsLayer(object.layer());
}

struct DrawItem {
  DrawKind kind;
  const Material* material;
  // -1 for particles and text, which leaves their relative order alone when a run is sorted by
  // mesh.
  int mesh;
  size_t source;  // index into the gathered renderers of its kind
  float depth;    // along the camera's forward
  int sortingLayer;
  int sortingOrder;
  int queue;
};

// Opaque items first, grouped for the fewest state changes (the depth buffer settles their overlap);
// then transparent ones in their draw order.
void SortForDrawing(std::vector<DrawItem>& items) {
  // The pass is decided by DrawsTransparent, not by queue alone: a material flagged transparent
  // with queue 2000 still lands in the second part.
  auto firstTransparent = std::stable_partition(
      items.begin(), items.end(), [](const DrawItem& item) { return !item.material->DrawsTransparent(); });
  // Materials compare by address, which groups equal ones but gives no meaningful order between
  // different ones; only the queue does that.
  std::stable_sort(items.begin(), firstTransparent, [](const DrawItem& a, const DrawItem& b) {
    return std::tie(a.queue, a.material, a.kind, a.mesh) < std::tie(b.queue, b.material, b.kind, b.mesh);
  });
  std::stable_sort(firstTransparent, items.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.queue != b.queue) return a.queue < b.queue;
    // Far before near: of depths 8 and 3, the 8 is drawn first and the 3 blends over it.
    return a.depth > b.depth;
  });
  // Neighbours with one material look the same whichever is blended first, so a run of them is drawn
  // by mesh, a call per mesh instead of one each time the mesh changes.
  for (auto run = firstTransparent; run != items.end();) {
    // The queue needs no test here, since it was read from the material and equal materials have
    // equal queues.
    const auto sameLook = [&](const DrawItem& item) {
      return item.material == run->material && item.kind == run->kind &&
             item.sortingLayer == run->sortingLayer && item.sortingOrder == run->sortingOrder;
    };
    // The item at run always matches itself, so runEnd lies beyond it and the loop advances.
    const auto runEnd = std::find_if_not(run, items.end(), sameLook);
    std::stable_sort(run, runEnd, [](const DrawItem& a, const DrawItem& b) { return a.mesh < b.mesh; });
    run = runEnd;
  }
}

}  // namespace

// Built on first use and kept for the rest of the run. The one address lets renderers without a
// material share batches, and the material counts in Material::LiveCount from then on.
const Material& DrawList::DefaultMeshMaterial() {
  static const auto material = std::make_shared<Material>();
  return *material;
}

const Material& DrawList::DefaultParticleMaterial() {
  static const auto material = [] {
    // SetShader's status can be dropped because "particle" is in the set KnownShaders starts with.
    auto made = std::make_shared<Material>();
    (void)made->SetShader("particle");
    made->SetTransparent(true);
    made->SetMainTexture(MakeSoftDot());
    return made;
  }();
  return *material;
}

const Material& DrawList::DefaultTextMaterial() {
  static const auto material = [] {
    auto made = std::make_shared<Material>();
    (void)made->SetShader("unlit");
    made->SetTransparent(true);
    return made;
  }();
  return *material;
}

void DrawList::Build(const Camera& camera) {
  batches_.clear();
  meshTransforms_.clear();
  particleSystems_.clear();
  texts_.clear();

  const glm::vec3 eye = camera.viewPosition();
  const glm::vec3 forward = camera.viewForward();
  std::vector<DrawItem> items;
  std::vector<const MeshRenderer*> meshes;
  auto add = [&](DrawKind kind, const Renderer& renderer, const Material* fallback, int mesh, size_t source) {
    const Material* material = renderer.sharedMaterial() ? renderer.sharedMaterial().get() : fallback;
    // Distance along the view direction, not straight-line distance: from an eye at the origin
    // looking along +z, an object at (3, 0, 5) has depth 5. The object's origin is measured, not
    // its extent.
    const float depth = glm::dot(renderer.transform().position() - eye, forward);
    items.push_back(DrawItem{kind, material, mesh, source, depth, renderer.sortingLayerID,
                             renderer.sortingOrder, material->renderQueue()});
  };

  for (const MeshRenderer* renderer : EnabledList<MeshRenderer>::Items()) {
    if (!Drawable(*renderer, camera)) continue;
    const auto mesh = PrimitiveTypeFromName(renderer->mesh);
    if (!mesh) {
      // Lives across calls, so a bad mesh name is logged once rather than every frame, naming the
      // first object found with it.
      static std::set<std::string, std::less<>> reported;
      if (reported.insert(renderer->mesh).second) {
        Log::Warning("MeshRenderer on \"" + renderer->object().name() + "\": unknown mesh \"" +
                     renderer->mesh + "\"; it is not drawn");
      }
      continue;
    }
    // meshes.size() is the slot the push_back below fills, so add has to run first. Systems and
    // texts follow the same order.
    add(DrawKind::Meshes, *renderer, &DefaultMeshMaterial(), static_cast<int>(*mesh), meshes.size());
    meshes.push_back(renderer);
  }
  std::vector<const ParticleSystem*> systems;
  for (const ParticleSystem* system : EnabledList<ParticleSystem>::Items()) {
    if (!Drawable(*system, camera) || system->particleCount() == 0) continue;
    add(DrawKind::Particles, *system, &DefaultParticleMaterial(), -1, systems.size());
    systems.push_back(system);
  }
  std::vector<const TextMesh*> texts;
  for (const TextMesh* text : EnabledList<TextMesh>::Items()) {
    if (!Drawable(*text, camera) || text->text.empty()) continue;
    add(DrawKind::Text, *text, &DefaultTextMaterial(), -1, texts.size());
    texts.push_back(text);
  }

  SortForDrawing(items);

  for (const DrawItem& item : items) {
    const bool transparent = item.material->DrawsTransparent();
    // Only the last batch is a candidate, so the sorted order is never changed to save a draw.
    const bool joins = !batches_.empty() && batches_.back().kind == item.kind &&
                       batches_.back().material == item.material && batches_.back().mesh == item.mesh &&
                       batches_.back().transparent == transparent;
    if (!joins) {
      DrawBatch batch;
      batch.kind = item.kind;
      batch.material = item.material;
      batch.mesh = item.mesh;
      batch.transparent = transparent;
      // Read before the payload is pushed, so it points at this item. Cube, cube, sphere with one
      // opaque material gives a batch with first 0 and count 2, then one with first 2 and count 1.
      batch.first = item.kind == DrawKind::Meshes      ? meshTransforms_.size()
                    : item.kind == DrawKind::Particles ? particleSystems_.size()
                                                       : texts_.size();
      batches_.push_back(batch);
    }
    ++batches_.back().count;
    switch (item.kind) {
      case DrawKind::Meshes:
        // The matrix is copied, so a later move does not reach this list; particle systems and
        // texts are stored as pointers instead.
        meshTransforms_.push_back(meshes[item.source]->transform().localToWorldMatrix());
        break;
      case DrawKind::Particles:
        particleSystems_.push_back(systems[item.source]);
        break;
      case DrawKind::Text:
        texts_.push_back(texts[item.source]);
        break;
    }
  }
}

}  // namespace qx
