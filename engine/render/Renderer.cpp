/*
 * Copies the shared material only when material() is first called; assigning another shared one
 * discards that copy.
 */
#include "engine/render/Renderer.h"

namespace qx {

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  shared_ = std::move(material);
  instance_.reset();
}

const std::shared_ptr<Material>& Renderer::material() {
  if (!instance_) instance_ = shared_ ? std::make_shared<Material>(*shared_) : std::make_shared<Material>();
  return instance_;
}

}  // namespace qx
