#pragma once
// The scene shop screen: the title, the scenes owned out of all, a list whose first cell is the random
// choice and whose others are the catalogue scenes, and a shake when a scene that cannot be chosen is
// tapped. The rules are SceneShop's. Show() (or activating the object) opens it; closing puts the chosen
// background behind the battle and brings the main menu back.

#include <memory>

#include "game/shop/ShopScreen.h"

namespace qx {

class SceneShop;

class SceneUI : public ShopScreen {
 public:
  SceneUI();
  ~SceneUI() override;
  void Awake() override;
  void Start() override;

  void OnClickClose();
  // The random cell, an owned scene, or a shake for a scene not owned; the progress loses its tag.
  void OnSelectedItem(int index);
  // After a tap was decided: the new selection shown, or a shake; the progress loses its tag.
  void ShowChoice(bool chosen);
  // A scene has been taken: the selection and the progress are brought up to date.
  void OnPurchased();

  SceneShop* shop() const { return shop_.get(); }

 protected:
  int selectedIndex() const override;
  void ClearPending() override;

 private:
  std::unique_ptr<SceneShop> shop_;
};

}  // namespace qx
