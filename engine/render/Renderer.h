#pragma once
// Base of everything drawn in the 3D scene: a material and a place in the draw order. Transparent
// renderers are drawn after the opaque ones, by sorting layer, then sorting order, then render queue,
// then from far to near.

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace qx {

namespace detail {
struct RendererFieldAccess;
}

class Renderer : public Component {
 public:
  int sortingLayerID = 0;
  int sortingOrder = 0;

  // The material as assigned, shared with every renderer that names it; this renderer's own copy once
  // material() has made one.
  const std::shared_ptr<Material>& sharedMaterial() const { return instance_ ? instance_ : shared_; }
  // Assigns a shared material and drops this renderer's own copy.
  void SetSharedMaterial(std::shared_ptr<Material> material);
  void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
  // This renderer's own copy of its material, made on the first call (from a default material when none
  // is assigned) and freed with the renderer, so changing it touches no other object.
  const std::shared_ptr<Material>& material();
  bool hasOwnMaterial() const { return instance_ != nullptr; }

 private:
  friend struct detail::RendererFieldAccess;

  std::shared_ptr<Material> shared_;
  std::shared_ptr<Material> instance_;
};

namespace detail {
// Lets the registrations of renderer types name the shared material as their "material" field.
struct RendererFieldAccess {
  static constexpr std::shared_ptr<Material> Renderer::*kSharedMaterial = &Renderer::shared_;
};
}  // namespace detail

}  // namespace qx
