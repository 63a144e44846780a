/*
 * Collects hits by walking the root canvases in draw order, and within each the graphics it draws,
 * then sorts them into the reverse order so that the topmost comes first.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"

namespace qx {

std::vector<RaycastResult> RaycastAll(const Scene& scene, const glm::vec2& screen) {
  std::vector<RaycastResult> hits;
  const std::vector<Canvas*> canvases = Canvas::RootCanvasesInDrawOrder(scene);
  for (size_t canvasOrder = 0; canvasOrder < canvases.size(); ++canvasOrder) {
    ForEachDrawnGraphic(*canvases[canvasOrder], [&](const DrawnGraphic& drawn) {
      Graphic& graphic = drawn.graphic;
      if (!graphic.raycastTarget) return;
      if (drawn.clip && !drawn.clip->Contains(screen)) return;
      if (!RectTransformUtility::RectangleContainsScreenPoint(graphic.rectTransform(), screen)) return;
      // Comes after the rectangle test because it expects a point already inside the rectangle.
      if (!graphic.IsRaycastLocationValid(screen)) return;
      hits.push_back({Ref<Object>(&graphic.object()), Ref<Graphic>(&graphic), static_cast<int>(canvasOrder),
                      drawn.drawOrder, screen});
    });
  }
  // The canvas decides before the draw order does: a hit with canvasOrder 1 and drawOrder 0 sorts
  // ahead of one with canvasOrder 0 and drawOrder 9.
  std::sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
    if (a.canvasOrder != b.canvasOrder) return a.canvasOrder > b.canvasOrder;
    return a.drawOrder > b.drawOrder;
  });
  return hits;
}

}  // namespace qx
