#pragma once
// Keeps one player of the background music across scene loads: the music object survives loads, and
// when a scene brings a second one (tagged "BGMusic"), the later of the two goes, so the music plays on.

#include "engine/core/Component.h"

namespace qx {

class BGMusic : public Component {
 public:
  static constexpr const char* kTag = "BGMusic";

  void Start() override;
};

}  // namespace qx
