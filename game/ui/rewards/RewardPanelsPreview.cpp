/*
 * Opens the reward panels on demand with fixed sample values, one UI method per panel. Panels with
 * an entry method are searched for in the current scene, hidden ones included, and opened
 * directly. The new-cannon window and the reward popup are raised through the events they listen
 * to, so their components must have started. The collection panel is given a sample catalogue
 * first. A panel that is not in the scene makes its button do nothing.
 */
#include "game/ui/rewards/RewardPanelsPreview.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIMethods.h"
#include "game/core/EventMessenger.h"
#include "game/core/GameConst.h"
#include "game/ui/GameUI.h"
#include "game/ui/rewards/CollectionUI.h"
#include "game/ui/rewards/PanelTrialSuperCannon.h"
#include "game/ui/rewards/ReviewPanel.h"
#include "game/ui/rewards/SpinWheel.h"
#include "game/ui/rewards/SpinWheelSimple.h"
#include "game/ui/rewards/TrialUI.h"

namespace qx {

QX_REGISTER_COMPONENT(RewardPanelsPreview) {}
QX_REGISTER_UI_METHOD(RewardPanelsPreview, ShowSpinWheel);
QX_REGISTER_UI_METHOD(RewardPanelsPreview, ShowSimpleWheel);
QX_REGISTER_UI_METHOD(RewardPanelsPreview, ShowNewCannon);
QX_REGISTER_UI_METHOD(RewardPanelsPreview, ShowSuperTrial);
QX_REGISTER_UI_METHOD(RewardPanelsPreview, ShowTrialAgain);
QX_REGISTER_UI_METHOD(RewardPanelsPreview, ShowDiamondReward);
QX_REGISTER_UI_METHOD(RewardPanelsPreview, ShowCannonReward);
QX_REGISTER_UI_METHOD(RewardPanelsPreview, ShowCollections);
QX_REGISTER_UI_METHOD(RewardPanelsPreview, ShowRateUs);
QX_REGISTER_UI_METHOD(RewardPanelsPreview, SpawnDiamonds);

namespace {

template <class T>
T* Find() {
  Scene* scene = Scene::Current();
  return scene ? scene->FindObjectOfType<T>() : nullptr;
}

// Walks the root objects in order and returns the first match. The true argument includes inactive
// children, which matters because a closed panel is an inactive object. Null means no scene or no
// such component.
template <class T>
T* FindIncludingHidden() {
  Scene* scene = Scene::Current();
  if (!scene) return nullptr;
  for (Object* root : scene->rootObjects()) {
    if (T* found = root->GetComponentInChildren<T>(true)) return found;
  }
  return nullptr;
}

// Level objects of the shipped libraries, the first two of them cleared.
const std::vector<CollectionData>& FixtureCatalogue() {
  // Static, so it is built once and its address stays valid for the panel that keeps a pointer to
  // it. The rewards ask for 2, 5 and 9 items, the last equal to the nine levels listed.
  static const std::vector<CollectionData> catalogue{
      {"Towers",
       {"Level_000", "Level_001", "Level_002", "Level_003", "Level_004", "Level_005", "Level_006",
        "Level_007", "Level_008"},
       {{2, RewardType::Diamond, "Rewards/Diamond", 100},
        {5, RewardType::Cannon, "Cannon_05", 1},
        {9, RewardType::Diamond, "Rewards/Diamond", 500}}}};
  return catalogue;
}

}  // namespace

// Sets a global flag that nothing here clears again, so it outlasts this component.
void RewardPanelsPreview::Start() { GameConfig::TestMode = true; }

void RewardPanelsPreview::ShowSpinWheel() {
  // Opens with a sample amount of 120 and no close callback, so nothing follows when the wheel
  // closes.
  if (SpinWheel* wheel = FindIncludingHidden<SpinWheel>()) wheel->Open(120, nullptr, SpinWheelMode::LevelWin);
}

void RewardPanelsPreview::ShowSimpleWheel() {
  GameUI* ui = GameUI::Instance;
  Object* panel = ui ? ui->WinPanel.Get() : nullptr;
  if (!panel) return;
  // The simple wheel is part of the win panel, so the panel has to be active before the wheel can
  // be seen.
  panel->SetActive(true);
  if (auto* wheel = panel->GetComponentInChildren<SpinWheelSimple>(true)) wheel->Init(120);
}

void RewardPanelsPreview::ShowNewCannon() {
  EventMessenger::Broadcast<bool, std::string>(GameConst::EventShowNewAvatar, true, "Cannon_06");
}

void RewardPanelsPreview::ShowSuperTrial() {
  if (auto* panel = FindIncludingHidden<PanelTrialSuperCannon>()) panel->Open();
}

void RewardPanelsPreview::ShowTrialAgain() {
  // Activation is all that is done here; the panel has to fill itself when it becomes active.
  if (auto* panel = FindIncludingHidden<TrialUI>()) panel->object().SetActive(true);
}

// Sends the popup event directly, without a claim, so the popup appears but no diamonds are added
// here. The values match the first reward of the sample catalogue.
void RewardPanelsPreview::ShowDiamondReward() {
  EventMessenger::Broadcast<RewardData>(GameConst::EventShowCollectionReward,
                                        RewardData{2, RewardType::Diamond, "Rewards/Diamond", 100});
}

void RewardPanelsPreview::ShowCannonReward() {
  EventMessenger::Broadcast<RewardData>(GameConst::EventShowCollectionReward,
                                        RewardData{5, RewardType::Cannon, "Cannon_05", 1});
}

void RewardPanelsPreview::ShowCollections() {
  auto* panel = FindIncludingHidden<CollectionUI>();
  if (!panel) return;
  // The sample data goes in before the first Open, so the panel finds it when it starts. Once
  // started, the panel keeps its catalogue and later presses just open it.
  if (!panel->started()) {
    panel->catalogue = &FixtureCatalogue();
    if (GameUI* ui = GameUI::Instance) {
      // Keys carry the "(Clone)" suffix that the catalogue's names lack. Three of the nine levels
      // get a break count, which lies between the first threshold of 2 and the second of 5.
      ui->PrefabBreakTimesDic["Level_000(Clone)"] = 1;
      ui->PrefabBreakTimesDic["Level_001(Clone)"] = 2;
      ui->PrefabBreakTimesDic["Level_004(Clone)"] = 1;
    }
  }
  panel->Open();
}

void RewardPanelsPreview::ShowRateUs() {
  if (auto* panel = FindIncludingHidden<ReviewPanel>()) panel->Open();
}

// Sends just the flight from this object's position, with no amount event, so no diamonds are
// credited here.
void RewardPanelsPreview::SpawnDiamonds() {
  EventMessenger::Broadcast<glm::vec3>(GameConst::EventSpawnUIDiamonds, transform().position());
}

}  // namespace qx
