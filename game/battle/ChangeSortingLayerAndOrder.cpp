/*
 * Copies the two registered fields to the Renderer on the same object in Start; changing Layer or
 * Order later has no effect here, and an object without a renderer is left alone.
 */
#include "game/battle/ChangeSortingLayerAndOrder.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Renderer.h"

namespace qx {

QX_REGISTER_COMPONENT(ChangeSortingLayerAndOrder) {
  type.Field("Layer", &ChangeSortingLayerAndOrder::Layer).Field("Order", &ChangeSortingLayerAndOrder::Order);
}

void ChangeSortingLayerAndOrder::Start() {
  auto* renderer = GetComponent<Renderer>();
  if (!renderer) return;
  renderer->sortingLayerID = Layer;
  renderer->sortingOrder = Order;
}

}  // namespace qx
