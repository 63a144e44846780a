/*
 * Fills the panel's four texts when it starts and answers its two buttons. Both buttons hide the
 * panel; quitting then asks the main UI controller to save and reload the scene.
 */
#include "game/ui/BackPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/UIMethods.h"
#include "game/core/GameConst.h"
#include "game/ui/GameUI.h"
#include "game/ui/PanelTexts.h"

namespace qx {

QX_REGISTER_COMPONENT(BackPanel) {
  type.Field("TextTitle", &BackPanel::TextTitle)
      .Field("TextDesc", &BackPanel::TextDesc)
      .Field("TextStay", &BackPanel::TextStay)
      .Field("TextQuit", &BackPanel::TextQuit);
}
QX_REGISTER_UI_METHOD(BackPanel, OnClickCancel);
QX_REGISTER_UI_METHOD(BackPanel, OnClickQuit);

void BackPanel::Start() {
  SetText(TextTitle, GameConst::TextBackToMain());
  SetText(TextDesc, GameConst::TextLoseRecord());
  SetText(TextStay, GameConst::TextStay());
  SetText(TextQuit, GameConst::TextQuit());
}

void BackPanel::OnClickCancel() { object().SetActive(false); }

void BackPanel::OnClickQuit() {
  object().SetActive(false);
  // The pointer is null while no GameUI is alive, and the click then only closes the panel.
  if (GameUI* ui = GameUI::Instance) ui->BackToMain();
}

}  // namespace qx
