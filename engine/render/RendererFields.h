#pragma once
// The serialized fields every renderer type shares, for their component registrations.

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Renderer.h"

namespace qx {

template <class T>
ComponentTypeBuilder<T>& DescribeRendererFields(ComponentTypeBuilder<T>& type) {
  return type
      .template Field<std::shared_ptr<Material>>("material", detail::RendererFieldAccess::kSharedMaterial)
      .template Field<int>("sortingLayerID", &T::sortingLayerID)
      .template Field<int>("sortingOrder", &T::sortingOrder);
}

}  // namespace qx
