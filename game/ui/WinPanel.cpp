/*
 * Fills the level-complete panel in two steps. Start sets the fixed captions and the spin button's
 * picture, while Init writes the score and the reward and hands that same reward to the small
 * wheel. Init copies the values as they stand at the call, so it has to run again once they
 * change.
 */
#include "game/ui/WinPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "game/core/GameConst.h"
#include "game/ui/GameUI.h"
#include "game/ui/PanelHooks.h"
#include "game/ui/PanelTexts.h"

namespace qx {

QX_REGISTER_COMPONENT(WinPanel) {
  type.Field("TextTitle", &WinPanel::TextTitle)
      .Field("TextComplete", &WinPanel::TextComplete)
      .Field("ImgBtnSpinWheel", &WinPanel::ImgBtnSpinWheel)
      .Field("TextBtnContinue", &WinPanel::TextBtnContinue)
      .Field("TextBtnContinueOR", &WinPanel::TextBtnContinueOR)
      .Field("TextScore", &WinPanel::TextScore)
      .Field("TextDiamond", &WinPanel::TextDiamond)
      .Field("SimpleSpin", &WinPanel::SimpleSpin);
}

void WinPanel::Start() {
  SetText(TextTitle, GameConst::TextCongrats());
  SetText(TextComplete, GameConst::TextCompleted());
  SetSprite(ImgBtnSpinWheel, GameConst::ImgBtn8());
  SetText(TextBtnContinue, GameConst::TextContinue());
  SetText(TextBtnContinueOR, GameConst::TextOr());
}

void WinPanel::Init() {
  const GameUI* ui = GameUI::Instance;
  const int score = ui ? ui->BigLevelScore : 0;
  // With no main UI controller the panel falls back to score 0 and the reward configured for that
  // score.
  const int reward = ui ? ui->LevelReward : GameConfig::GetLevelReward(0);
  SetText(TextScore, GameConst::TextLevelScore() + std::to_string(score));
  SetText(TextDiamond, GameConst::TextReward() + std::to_string(reward));
  if (SimpleSpinHook* wheel = GameUI::FindHook<SimpleSpinHook>(SimpleSpin)) wheel->Init(reward);
}

}  // namespace qx
