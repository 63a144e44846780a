// The main UI controller's methods that the battle scene's controls call by name: the START button, the
// fire control's press and release, the main menu's buttons and the win panel's offers.

#include "engine/ui/UIMethods.h"
#include "game/ui/GameUI.h"

namespace qx {

QX_REGISTER_UI_METHOD(GameUI, Play);
QX_REGISTER_UI_METHOD(GameUI, OnFireTouchDown);
QX_REGISTER_UI_METHOD(GameUI, OnFireTouchUp);
QX_REGISTER_UI_METHOD(GameUI, OnClickShopUI);
QX_REGISTER_UI_METHOD(GameUI, OnClickSceneUI);
QX_REGISTER_UI_METHOD(GameUI, OnClickSuperUI);
QX_REGISTER_UI_METHOD(GameUI, OnClickCollection);
QX_REGISTER_UI_METHOD(GameUI, OnClickSetting);
QX_REGISTER_UI_METHOD(GameUI, OnClickSpin);

// Declared on GameUI's menus base: the argument type cannot be deduced through the base, so it is named.
[[maybe_unused]] static const bool multiplyRegistered = [] {
  UIMethods::Register<GameUI, int>("GameUI", "OnClickMuchDiamond", &GameUI::OnClickMuchDiamond);
  return true;
}();

}  // namespace qx
