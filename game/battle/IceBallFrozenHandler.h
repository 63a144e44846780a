#pragma once
// An ice shell that freezes the blocks around its first contact with a non-shell.
// The cannon adds it to a shell of a matching record and calls Init; its contact behaviour comes with
// the shell behaviours, until then the shell flies as a plain one.

#include <optional>

#include "engine/core/Component.h"
#include "game/core/CannonData.h"

namespace qx {

class IceBallFrozenHandler : public Component {
 public:
  std::optional<CannonData> cannonData;
  bool triggered = false;

  void Init(const CannonData& data);
};

}  // namespace qx
