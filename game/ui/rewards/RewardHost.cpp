#include "game/ui/rewards/RewardHost.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/battle/CannonController.h"
#include "game/battle/GameWorld.h"
#include "game/ui/GameUI.h"

namespace qx::rewards {
namespace {

// Kept here until the main UI controller holds them.
bool trailingSuperCannon = false;
bool videoOnLastSubLevel = false;

}  // namespace

bool CannonTrialRunning() { return false; }

bool OnLastSubLevel() {
  return GameUI::Instance && GameWorld::Instance &&
         GameUI::Instance->currentsubLevel == GameWorld::Instance->subLevelCount;
}

void MarkVideoOnLastSubLevel() { videoOnLastSubLevel = true; }

void SetTrailingSuperCannon(bool on) { trailingSuperCannon = on; }

void ShowWinPanelAfterLevelUp() {
  GameUI* ui = GameUI::Instance;
  if (!ui || ui->state != GameState::LevelUp) return;
  if (Object* panel = ui->WinPanel.Get()) panel->SetActive(true);
}

void ReloadCurrentCannon() {
  GameUI* ui = GameUI::Instance;
  Scene* scene = Scene::Current();
  if (!ui || !scene || CannonTrialRunning()) return;
  if (Object* player = scene->FindWithTag("Player")) {
    if (auto* cannon = player->GetComponent<CannonController>()) cannon->LoadAvatar(ui->CurrentAvatarId);
  }
}

void UpdateUnlockInfo() {}

void SavePlayerData() {
  if (GameUI::Instance) GameUI::Instance->SetPlayerData();
}

}  // namespace qx::rewards
