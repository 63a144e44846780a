/*
 * Hands the scene's play-control panel to the tutorial guide on waking; GameUI empties the guide's
 * targets when its scene ends.
 */
#include "game/ui/BattleHUDPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/ui/GuideManager.h"

namespace qx {

QX_REGISTER_COMPONENT(BattleHUDPanel) { type.Field("PlayCtrlPanel", &BattleHUDPanel::PlayCtrlPanel); }

void BattleHUDPanel::Awake() {
  GuideManager::Instance().guideTargets[GuideTarget::PlayCtrlPanel] = PlayCtrlPanel;
}

}  // namespace qx
