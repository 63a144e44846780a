/*
 * Fills in the panel's captions, plays the title's entrance and passes the two buttons on to
 * GameUI. Neither button closes the panel here; that is left to what GameUI does.
 */
#include "game/ui/LostPanel.h"

#include "engine/anim/Tween.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIMethods.h"
#include "game/core/GameConfig.h"
#include "game/core/GameConst.h"
#include "game/ui/GameUI.h"
#include "game/ui/PanelTexts.h"

namespace qx {

// The names tie scene data to the members, so renaming one here breaks the link to templates that
// use it.
QX_REGISTER_COMPONENT(LostPanel) {
  type.Field("TextGameOver", &LostPanel::TextGameOver)
      .Field("TextRetry", &LostPanel::TextRetry)
      .Field("TextContinue", &LostPanel::TextContinue);
}
QX_REGISTER_UI_METHOD(LostPanel, OnClickContinue);
QX_REGISTER_UI_METHOD(LostPanel, OnClickRetry);

namespace {
constexpr float kTitlePopSeconds = 0.35f;
}

void LostPanel::Start() {
  SetText(TextGameOver, GameConst::TextGameOver());
  SetText(TextRetry, GameConst::TextRetry());
  SetText(TextContinue, GameConst::TextContinue());
  if (Text* title = TextGameOver.Get()) {
    Transform& pop = title->object().transform();
    // The scale must be 0 before the tween is made, so that the title grows from nothing to full
    // size in 0.35 seconds.
    pop.SetLocalScale(glm::vec3(0.0f));
    Tween::LocalScale(pop, 1.0f, kTitlePopSeconds);
  }
}

void LostPanel::OnClickContinue() {
  if (GameUI* ui = GameUI::Instance) ui->ContinueGame();
}

void LostPanel::OnClickRetry() {
  // Set before the return to the menu, so the request is already in place while BackToMain runs.
  GameConfig::RetryRequested = true;
  if (GameUI* ui = GameUI::Instance) ui->BackToMain();
}

}  // namespace qx
