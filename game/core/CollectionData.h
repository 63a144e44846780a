#pragma once

#include <string>
#include <vector>

#include "game/core/RewardData.h"

namespace qx {

struct CollectionData {
  std::string Id{};
  std::vector<std::string> ItemIds{};  // level-template names, collected by clearing them
  std::vector<RewardData> Rewards{};   // in the order of the reward buttons; a claim is kept by position
};

}  // namespace qx
