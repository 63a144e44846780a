/*
 * Carries out the reward panels' requests on the main UI controller. GameUI::Instance is looked up
 * in each call that needs it instead of being kept, so a controller that comes or goes with its
 * scene is followed.
 */
#include "game/ui/rewards/RewardHost.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/battle/CannonController.h"
#include "game/battle/GameWorld.h"
#include "game/ui/GameUI.h"

namespace qx::rewards {
namespace {

// The flag of a running super-cannon trial: the run's, never saved.
bool trailingSuperCannon = false;

}  // namespace

// The counter is above zero while a trial lasts; zero means the player's own cannon is in use.
bool CannonTrialRunning() { return GameUI::Instance && GameUI::Instance->TrialCannonSubLevel > 0; }

// Needs both the controller and the level manager; with either absent the answer is false.
bool OnLastSubLevel() {
  return GameUI::Instance && GameWorld::Instance &&
         GameUI::Instance->currentsubLevel == GameWorld::Instance->subLevelCount;
}

void MarkVideoOnLastSubLevel() {
  if (GameUI::Instance) GameUI::Instance->AlreadyRewardVideo = true;
}

void SetTrailingSuperCannon(bool on) { trailingSuperCannon = on; }

void ShowWinPanelAfterLevelUp() {
  if (GameUI::Instance) GameUI::Instance->ReturnToWinPanel();
}

// A reload during a trial would replace the lent cannon with the owned one, so it is skipped. The
// cannon is found by its "Player" tag, and a scene without one is left alone.
void ReloadCurrentCannon() {
  GameUI* ui = GameUI::Instance;
  Scene* scene = Scene::Current();
  if (!ui || !scene || CannonTrialRunning()) return;
  if (Object* player = scene->FindWithTag("Player")) {
    if (auto* cannon = player->GetComponent<CannonController>()) cannon->LoadAvatar(ui->CurrentAvatarId);
  }
}

void UpdateUnlockInfo() {
  if (GameUI::Instance) GameUI::Instance->UpdateUnlockInfo();
}

void SavePlayerData() {
  if (GameUI::Instance) GameUI::Instance->SetPlayerData();
}

}  // namespace qx::rewards
