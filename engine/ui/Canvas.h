#pragma once
// A screen-space canvas: the root of a tree of UI rectangles laid over the 3D view. Its own rectangle
// covers the screen, measured in canvas units (screen pixels divided by the scale factor of a
// CanvasScaler on the same object, 1 without one); world space below it is screen pixels. Canvases
// draw in increasing sortingOrder, equal orders in creation order; the last one drawn is on top and
// is the first to be hit by the pointer. A canvas below another canvas is a plain part of that one.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace qx {

class RectTransform;
class Scene;

class Canvas : public Component {
 public:
  Canvas();
  ~Canvas() override;

  int sortingOrder = 0;

  // Screen pixels per canvas unit, as of the last layout.
  float scaleFactor() const { return scaleFactor_; }
  bool isRootCanvas() const;
  // The outermost canvas this one belongs to (itself when it is a root).
  Canvas* rootCanvas();
  RectTransform& rectTransform() const;

  // Fits the rectangle to a screen of that many pixels, then places everything below it: rectangles
  // and layout groups, parents before children. Only for root canvases.
  void UpdateLayout(const glm::vec2& screenPixels);

  // The active, enabled root canvases of the scene, back to front. Read from the list of live canvases,
  // which their creation and destruction keep, not from a walk over every component of the scene.
  static std::vector<Canvas*> RootCanvasesInDrawOrder(const Scene& scene);
  // The canvas an object belongs to (the root canvas above it); null when none.
  static Canvas* Of(const Object& object);

  void Awake() override;

 private:
  float scaleFactor_ = 1.0f;
};

}  // namespace qx
