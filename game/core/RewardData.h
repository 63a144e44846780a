#pragma once

#include <string>

namespace qx {

enum class RewardType {
  Diamond = 0,
  SuperFire = 1,
  Cannon = 2,
  DiamondRatio = 3,
  DiamondCollectionRatio = 4,
};

// One reward of a collection.
struct RewardData {
  int Index = 0;  // how many of the collection's items must be collected before it can be claimed
  RewardType Type = RewardType::Diamond;
  std::string Id{};  // item id for Cannon and SuperFire rewards; also the icon name under "UIAssets/"
  int Quantity = 0;  // diamonds for a Diamond reward, otherwise the amount shown
};

}  // namespace qx
