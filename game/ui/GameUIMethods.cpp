// The main UI controller's methods that the scene's controls call by name: the START button, the fire
// control's press and release, the win panel's continue and spin buttons, the back buttons.

#include "engine/ui/UIMethods.h"
#include "game/ui/GameUI.h"

namespace qx {

QX_REGISTER_UI_METHOD(GameUI, Play);
QX_REGISTER_UI_METHOD(GameUI, OnFireTouchDown);
QX_REGISTER_UI_METHOD(GameUI, OnFireTouchUp);
QX_REGISTER_UI_METHOD(GameUI, NextLevel);
QX_REGISTER_UI_METHOD(GameUI, OnClickSpin);
QX_REGISTER_UI_METHOD(GameUI, OnClickBack);
QX_REGISTER_UI_METHOD(GameUI, ContinueGame);
QX_REGISTER_UI_METHOD(GameUI, BackToMain);
QX_REGISTER_UI_METHOD(GameUI, OnClickShopUI);
QX_REGISTER_UI_METHOD(GameUI, OnClickSceneUI);
QX_REGISTER_UI_METHOD(GameUI, OnClickSuperUI);
QX_REGISTER_UI_METHOD(GameUI, OnClickCollection);
QX_REGISTER_UI_METHOD(GameUI, OnClickSetting);

// Declared on GameUI's menus base: the argument type cannot be deduced through the base, so it is named.
[[maybe_unused]] static const bool multiplyRegistered = [] {
  UIMethods::Register<GameUI, int>("GameUI", "OnClickMuchDiamond", &GameUI::OnClickMuchDiamond);
  return true;
}();

}  // namespace qx
