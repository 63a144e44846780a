#pragma once
// On the root of a built sub-level: the shells the player gets for it.

#include "engine/core/Component.h"

namespace qx {

class NoOfBalls : public Component {
 public:
  int noOfBalls = 5;
};

}  // namespace qx
