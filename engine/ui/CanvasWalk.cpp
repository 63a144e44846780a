/*
 * Walks a canvas tree recursively, numbering the enabled graphics in draw order and narrowing the
 * clip rectangle at each enabled mask.
 */
#include "engine/ui/CanvasWalk.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace qx {
namespace {

struct Walker {
  const std::function<void(const DrawnGraphic&)>& visit;
  int drawOrder = 0;

  void Walk(Object& object, const std::optional<Rect>& clip) {
    if (!object.activeInHierarchy() || object.IsDestroying()) return;
    const Mask* mask = object.GetComponent<Mask>();
    const bool masking = mask && mask->enabled();
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
      if (!graphic->enabled()) continue;
      // A hidden mask graphic still gets a number, and a mask's own graphics get the outer clip,
      // not the mask's.
      visit({*graphic, clip, !masking || mask->showMaskGraphic, drawOrder++});
    }
    std::optional<Rect> inner = clip;
    // Nested masks intersect, so a child shows only where all enabled masks above it overlap.
    if (masking) inner = clip ? clip->Intersect(mask->ScreenRect()) : mask->ScreenRect();
    for (Transform* child : object.transform().children()) Walk(child->object(), inner);
  }
};

}  // namespace

void ForEachDrawnGraphic(Canvas& canvas, const std::function<void(const DrawnGraphic&)>& visit) {
  Walker walker{visit};
  walker.Walk(canvas.object(), std::nullopt);
}

}  // namespace qx
