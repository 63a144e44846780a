#pragma once
// Run-wide configuration of the game: switches fixed at start and counters that outlive a scene reload.

#include "game/core/Language.h"

namespace qx {

struct GameConfig {
  // The language of every bilingual text and catalogue text getter.
  static inline qx::Language Language = qx::Language::EN;
};

}  // namespace qx
