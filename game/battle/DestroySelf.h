#pragma once
// Destroys its object lifeLine seconds of game time after it starts.

#include "engine/core/Component.h"

namespace qx {

class DestroySelf : public Component {
 public:
  float lifeLine = 1.0f;  // seconds; read once, when it starts

  void Start() override;
};

}  // namespace qx
