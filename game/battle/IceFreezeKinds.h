#pragma once
// The block kinds the ice shell freezes, told by parts of the block's name. The first part found in
// this order wins, so "Obstacles-CubeGlass" (a cube frozen before) is a cube again.

#include <array>
#include <string_view>

namespace qx {

enum class IceGlassPiece { Cube, Cylinder, ETriangle, Triangle };

struct IceFreezeKind {
  std::string_view namePart;
  int noOfPieces;  // glass pieces the frozen block shatters into
  IceGlassPiece piece;
};

inline constexpr std::array<IceFreezeKind, 4> kIceFreezeKinds{{
    {"Obstacles-Cube", 5, IceGlassPiece::Cube},
    {"Obstacles-Cylinder", 4, IceGlassPiece::Cylinder},
    {"Obstacles-ETriangle", 4, IceGlassPiece::ETriangle},
    {"Obstacles-Triangle", 4, IceGlassPiece::Triangle},
}};

// The kind of a block by its object name; null for a block that is not frozen.
inline const IceFreezeKind* FindIceFreezeKind(std::string_view blockName) {
  for (const IceFreezeKind& kind : kIceFreezeKinds) {
    if (blockName.find(kind.namePart) != std::string_view::npos) return &kind;
  }
  return nullptr;
}

}  // namespace qx
