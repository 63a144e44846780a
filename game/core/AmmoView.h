#pragma once
// The shell icons the battle keeps up to date, so the cannon and the level manager need no screen code.
// The HUD's shell display implements it and records itself as Instance while it lives.

namespace qx {

class AmmoView {
 public:
  // The live display; null when the screen has none.
  static inline AmmoView* Instance = nullptr;

  virtual ~AmmoView() = default;
  virtual void UpdateAmmonCount(int n) = 0;       // the cannon's shells
  virtual void UpdateExtraAmmonCount(int n) = 0;  // its bonus shells
};

}  // namespace qx
