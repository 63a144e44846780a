#pragma once
// The graphics of a canvas in the order they are drawn: its tree depth first, parents before children,
// siblings in order, skipping inactive objects and disabled graphics, each with the screen rectangle
// that the masks above it leave visible. Drawing and hit testing share this one order.

#include <functional>
#include <optional>

#include "engine/ui/Rect.h"

namespace qx {

class Canvas;
class Graphic;

struct DrawnGraphic {
  Graphic& graphic;
  std::optional<Rect> clip;  // none: not masked
  bool visible = true;       // false for a mask graphic kept off screen; it is still hit
  int drawOrder = 0;
};

void ForEachDrawnGraphic(Canvas& canvas, const std::function<void(const DrawnGraphic&)>& visit);

}  // namespace qx
