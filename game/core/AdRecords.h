#pragma once
// The advert network's records, as the relay builds them from callback payloads.

#include <cstdint>
#include <string>

namespace qx {

struct AdPlacement {
  std::string placementName;
  std::string rewardName;
  int32_t rewardAmount = 0;

  friend bool operator==(const AdPlacement&, const AdPlacement&) = default;
};

struct AdError {
  int32_t code = -1;  // -1 when the payload gives none
  std::string description;

  friend bool operator==(const AdError&, const AdError&) = default;
};

}  // namespace qx
