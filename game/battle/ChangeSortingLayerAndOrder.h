#pragma once
// Puts the object's renderer in a sorting layer and order once, when it starts.

#include "engine/core/Component.h"

namespace qx {

class ChangeSortingLayerAndOrder : public Component {
 public:
  int Layer = 0;  // sorting layer identifier
  int Order = 0;  // order within the layer

  void Start() override;
};

}  // namespace qx
