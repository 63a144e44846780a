#pragma once
// The player's diamonds on a text of a shop, kept current while the shop is open, so a purchase shows
// what it cost.

#include "engine/core/Component.h"

namespace qx {

class DiamondBalance : public Component {
 public:
  void OnEnable() override;
  void Update() override;

 private:
  void Show();
  int shown_ = -1;
};

}  // namespace qx
