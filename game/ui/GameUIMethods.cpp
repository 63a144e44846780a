// The main UI controller's methods that the battle scene's controls call by name: the START button and
// the fire control's press and release, the super-fire button and the trial button.

#include "engine/ui/UIMethods.h"
#include "game/ui/GameUI.h"

namespace qx {

QX_REGISTER_UI_METHOD(GameUI, Play);
QX_REGISTER_UI_METHOD(GameUI, OnFireTouchDown);
QX_REGISTER_UI_METHOD(GameUI, OnFireTouchUp);
QX_REGISTER_UI_METHOD(GameUI, OnClickSuper);
QX_REGISTER_UI_METHOD(GameUI, OnClickTryCannon);

}  // namespace qx
