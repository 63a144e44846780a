#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace qx {

QX_REGISTER_COMPONENT(Canvas) { type.Field("sortingOrder", &Canvas::sortingOrder); }

namespace {

// Layout groups of an object set the rectangles of its children, so they run before the walk goes down.
void LayOutTree(Object& object) {
  auto* rect = object.GetComponent<RectTransform>();
  if (rect) rect->Refresh();
  if (object.activeInHierarchy()) {
    for (LayoutGroup* group : object.GetComponents<LayoutGroup>()) {
      if (group->enabled()) group->SetLayout();
    }
  }
  for (Transform* child : object.transform().children()) LayOutTree(child->object());
}

// Every canvas alive, in creation order (the order in which equal sorting orders draw).
std::vector<Canvas*>& LiveCanvases() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

}  // namespace

Canvas::Canvas() { LiveCanvases().push_back(this); }

Canvas::~Canvas() { std::erase(LiveCanvases(), this); }

void Canvas::Awake() { RectTransform::Of(object()); }

RectTransform& Canvas::rectTransform() const { return RectTransform::Of(object()); }

bool Canvas::isRootCanvas() const {
  for (const Transform* at = transform().parent(); at; at = at->parent()) {
    if (at->object().GetComponent<Canvas>()) return false;
  }
  return true;
}

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  for (const Transform* at = transform().parent(); at; at = at->parent()) {
    if (auto* canvas = at->object().GetComponent<Canvas>()) root = canvas;
  }
  return root;
}

Canvas* Canvas::Of(const Object& object) {
  Canvas* found = nullptr;
  for (const Transform* at = &object.transform(); at; at = at->parent()) {
    if (auto* canvas = at->object().GetComponent<Canvas>()) found = canvas;
  }
  return found;
}

void Canvas::UpdateLayout(const glm::vec2& screenPixels) {
  const auto* scaler = GetComponent<CanvasScaler>();
  scaleFactor_ = scaler && scaler->enabled() ? scaler->ScaleFactorFor(screenPixels) : 1.0f;
  RectTransform& rect = rectTransform();
  // Each setter lays out the whole tree below, so only what changed is written; on most frames that is
  // nothing, and the one walk below does the work.
  if (rect.pivot() != glm::vec2(0.5f)) rect.SetPivot(glm::vec2(0.5f));
  // The canvas is expected at the root (or below untransformed objects): its local pose is the screen.
  rect.SetPlacement(glm::vec2(0.0f), glm::vec2(0.0f), screenPixels / scaleFactor_, screenPixels * 0.5f);
  const glm::quat upright(1.0f, 0.0f, 0.0f, 0.0f);
  if (transform().localRotation() != upright) transform().SetLocalRotation(upright);
  const glm::vec3 scale(scaleFactor_, scaleFactor_, 1.0f);
  if (transform().localScale() != scale) transform().SetLocalScale(scale);
  LayOutTree(object());
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder(const Scene& scene) {
  std::vector<Canvas*> roots;
  for (Canvas* canvas : LiveCanvases()) {
    if (canvas->IsActiveAndEnabled() && &canvas->object().scene() == &scene && canvas->isRootCanvas()) {
      roots.push_back(canvas);
    }
  }
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return roots;
}

}  // namespace qx
