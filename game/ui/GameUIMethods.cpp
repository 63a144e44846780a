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

}  // namespace qx
