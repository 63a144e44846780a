#pragma once

namespace qx {

// Behaviour of a cannon's shells. "Noraml" is spelled so: stored data and callers use the name.
enum class BallType {
  Noraml = 0,
  ElectrostaticArc = 1,
  ElectrostaticAdsorption = 2,
  ElectrostaticDouble = 3,
  FireBallBomb = 4,
  FireBallSplit = 5,
  IceBallFrozen = 6,
};

}  // namespace qx
