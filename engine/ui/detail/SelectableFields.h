#pragma once
// The serialized fields every control derived from Selectable shares, for their registrations.

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace qx::detail {

template <class T>
void DescribeSelectable(ComponentTypeBuilder<T>& type) {
  type.Field("interactable", static_cast<bool T::*>(SelectableFieldAccess::kInteractable))
      .Field("useColorTint", static_cast<bool T::*>(&Selectable::useColorTint))
      .Field("colors", static_cast<ColorBlock T::*>(&Selectable::colors))
      .Field("targetGraphic", static_cast<Ref<Graphic> T::*>(&Selectable::targetGraphic));
}

}  // namespace qx::detail
