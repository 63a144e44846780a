/*
 * Rebuilds a mesh with a shifted, recoloured copy of its vertices ahead of the originals, doubling
 * both vertices and indices.
 */
#include "engine/ui/Shadow.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/UIMesh.h"

namespace qx {

QX_REGISTER_COMPONENT(Shadow) {
  type.Field("effectColor", &Shadow::effectColor)
      .Field("effectDistance", &Shadow::effectDistance)
      .Field("useGraphicAlpha", &Shadow::useGraphicAlpha);
}

void Shadow::ModifyMesh(UIMesh& mesh) {
  const size_t count = mesh.vertices.size();
  const auto offset = static_cast<uint32_t>(count);
  UIMesh shaded;
  shaded.vertices.reserve(count * 2);
  shaded.indices.reserve(mesh.indices.size() * 2);
  // The shadow goes first so the graphic draws over it.
  for (const UIVertex& vertex : mesh.vertices) {
    Color color = effectColor;
    // Lets the shadow fade with its graphic: 0.5 times a vertex alpha of 0.5 gives 0.25.
    if (useGraphicAlpha) color.a *= vertex.color.a;
    shaded.vertices.push_back({vertex.position + effectDistance, vertex.uv, color});
  }
  shaded.vertices.insert(shaded.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
  shaded.indices = mesh.indices;
  // The originals now follow the copies, so with four vertices index 2 becomes 6.
  for (uint32_t index : mesh.indices) shaded.indices.push_back(index + offset);
  mesh = std::move(shaded);
}

}  // namespace qx
