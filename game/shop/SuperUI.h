#pragma once
// The super-fire shop screen: a title, the skills owned out of all, a list of one SuperItem per skill,
// and a shake of the whole screen when a skill that cannot be chosen is tapped. The rules are
// SuperFireShop's. Show() (or activating the object) opens it; closing brings the main menu back.

#include <memory>

#include "game/shop/ShopScreen.h"

namespace qx {

class SuperFireShop;

class SuperUI : public ShopScreen {
 public:
  SuperUI();
  ~SuperUI() override;
  void Awake() override;
  void Start() override;

  void OnClickClose();
  // Chooses an owned skill, shakes for one not owned.
  void OnSelectedItem(int index);
  // A skill has been paid for: the progress and every price colour are brought up to date.
  void OnPurchased();

  SuperFireShop* shop() const { return shop_.get(); }

 protected:
  int selectedIndex() const override;
  void ClearPending() override;

 private:
  std::unique_ptr<SuperFireShop> shop_;
};

}  // namespace qx
