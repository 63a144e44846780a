#pragma once
// Makes a level object slide back and forth along one axis of its parent's space and spin about one of
// its own axes. Only one axis slides (x before y before z) and only one spins (z before x before y);
// the slide and the spin are independent.

#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "game/battle/LevelObject.h"

namespace qx {

// 0, 1, 2 for x, y, z; none when no flag is set. A slide also needs a moveTime above 0: a slide of no
// time would divide by zero.
std::optional<int> SlideAxis(const MovementInfo& info);
std::optional<int> SpinAxis(const MovementInfo& info);

// Holds the fields of MovementInfo under their own names, as the level data gives them.
class MovementScript : public Component, public MovementInfo {
 public:
  float rotSpeed = 0.0f;  // degrees per second, drawn when the component starts

  // Before the component first runs.
  void CopyFrom(const MovementInfo& info) { static_cast<MovementInfo&>(*this) = info; }

  void Start() override;
  void Update() override;
};

}  // namespace qx
