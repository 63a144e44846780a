#pragma once
// Base of everything a canvas draws (images, texts): a colour, an optional material, whether it takes
// the pointer, and its geometry in the local space of its rectangle. A graphic is drawn and hit only
// while it is enabled and its object is active; its enabled flag is its own, apart from the object's.

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace qx {

class Canvas;
class Material;
class RectTransform;
class Texture;
struct UIMesh;

class Graphic : public Component {
 public:
  Color color = kWhite;
  bool raycastTarget = true;
  // Null draws with the default UI look.
  std::shared_ptr<Material> material;

  RectTransform& rectTransform() const;
  // The root canvas the graphic belongs to; null outside a canvas.
  Canvas* canvas() const;

  // The triangles to draw, in the rectangle's local space, coloured by `color`, before the tint.
  virtual void PopulateMesh(UIMesh& mesh) = 0;
  // What the triangles sample; null for plain colour.
  virtual std::shared_ptr<Texture> mainTexture() const { return nullptr; }
  // Whether a pointer at a screen point inside the rectangle hits the graphic. A spotlight material lets
  // the pointer through its hole.
  virtual bool IsRaycastLocationValid(const glm::vec2& screen);

  // A colour multiplied into the drawing, for transitions such as a button's tint. It fades to `target`
  // over `duration` seconds of real time (at once for 0).
  void CrossFadeColor(const Color& target, float duration);
  Color tint() const;

  void Awake() override;

 private:
  Color tintFrom_{1.0f};
  Color tintTo_{1.0f};
  double fadeStart_ = 0.0;
  float fadeDuration_ = 0.0f;
};

}  // namespace qx
