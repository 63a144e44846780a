#pragma once
// The shell icons of the battle HUD: the first n icons of a row are shown and the rest hidden, for the
// cannon's shells (left row) and its bonus shells (right row).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/AmmoView.h"

namespace qx {

// Shows icons[i] exactly when i < count, from the last icon to the first; missing icons are skipped.
void ShowFirstIcons(const std::vector<Ref<Object>>& icons, int count);

class AmmoDisplay : public Component, public AmmoView {
 public:
  // The display created last; cleared when it is destroyed.
  static inline AmmoDisplay* Instance = nullptr;

  std::vector<Ref<Object>> LeftAmmos;   // normal shells, index 0 first
  std::vector<Ref<Object>> RightAmmos;  // bonus shells

  ~AmmoDisplay() override;
  void Awake() override;

  void UpdateAmmonCount(int n) override { ShowFirstIcons(LeftAmmos, n); }
  void UpdateExtraAmmonCount(int n) override { ShowFirstIcons(RightAmmos, n); }
};

}  // namespace qx
