#pragma once
// Which layers collide with which. Symmetric; every pair collides until told otherwise. The project
// settings may list pairs that do not:
//   "layerCollisions": {"ignore": [["Ghost", "Objects"], ["UI", "UI"]]}

#include <array>
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Result.h"
#include "engine/core/Tags.h"

namespace qx {

class LayerCollisionMatrix {
 public:
  LayerCollisionMatrix();

  bool Collide(int layerA, int layerB) const;
  void Set(int layerA, int layerB, bool collide);
  // The layers that `layer` collides with, one bit each.
  uint32_t Mask(int layer) const;
  // Counts every change, so that the world knows when to refilter its objects.
  uint64_t version() const { return version_; }

  // Applies the "layerCollisions" section of the project settings, if it has one. Layer names must be
  // known; on any error nothing changes and the error names the entry.
  Status Read(const nlohmann::json& settings);

 private:
  std::array<uint32_t, LayerMask::kLayerCount> masks_;
  uint64_t version_ = 0;
};

}  // namespace qx
