/*
 * Cells are numbered one above the catalogue index; the static helpers translate between the two,
 * while the instance keeps the selection and the pending purchase. Tap starts a purchase, chooses
 * the cell or refuses it. A purchase comes back through UnlockScene, which checks the conditions
 * again, pays, saves and calls Select. Select changes the player's data without saving it; Close
 * saves.
 */
#include "game/shop/SceneShop.h"

#include <algorithm>

#include "game/core/GameConfig.h"
#include "game/core/GameConst.h"
#include "game/core/PlayerData.h"
#include "game/core/RedDot.h"
#include "game/core/SecondaryAnalytics.h"
#include "game/shop/ShopHost.h"

namespace qx {

SceneShop::SceneShop(ShopHost& host) : host_(host), selectedIndex_(SelectionFor(host.player())) {}

int SceneShop::CellCount() {
  // Six ids and five catalogue rows give 5 + 1 = 6 cells, so cell - 1 is a valid index into both
  // lists for each cell but the random one.
  return static_cast<int>(std::min(GameConfig::SceneIds.size(), GameConfig::Scenes.size())) + 1;
}

const SceneData* SceneShop::SceneOf(int cell) {
  if (cell <= kRandomCell || cell >= CellCount()) return nullptr;
  return &GameConfig::Scenes[static_cast<size_t>(cell - 1)];
}

std::string SceneShop::SceneIdOf(int cell) {
  return SceneOf(cell) ? GameConfig::SceneIds[static_cast<size_t>(cell - 1)] : std::string();
}

bool SceneShop::Owns(const PlayerData& player, int cell) {
  if (cell == kRandomCell) return true;
  return SceneOf(cell) && Contains(player.UnlockedSceneIds, SceneIdOf(cell));
}

int SceneShop::SelectionFor(const PlayerData& player) {
  if (player.IsRandomScene) return kRandomCell;
  const auto& ids = GameConfig::SceneIds;
  const auto found = std::find(ids.begin(), ids.end(), player.CurrentSceneName);
  return found == ids.end() ? kRandomCell : static_cast<int>(found - ids.begin()) + 1;
}

std::string SceneShop::ProgressText(bool tagged) const {
  const std::string owned = std::to_string(host_.player().UnlockedSceneIds.size());
  const std::string total = std::to_string(GameConfig::SceneIds.size());
  return tagged ? owned + "/<color=#FFDF49>" + total + "</color>" : owned + "/" + total;
}

ShopTapOutcome SceneShop::Tap(int cell, std::function<void()> onBought) {
  PlayerData& player = host_.player();
  if (const SceneData* scene = SceneOf(cell)) {
    const std::string id = SceneIdOf(cell);
    // Comes before the purchase check, so a tap that is ignored or ends in a shake acknowledges
    // the dot as well.
    if (ShowsRedDot(player.RedDotSceneIds, id, player.currentLevel, scene->UnlockLevel)) {
      AcknowledgeRedDot(player.RedDotSceneIds, id);
    }
    if (!Owns(player, cell) && InReach(player, scene->UnlockLevel, scene->Price)) {
      // One purchase at a time: a further tap is neither logged nor started.
      if (purchase_.pending()) return ShopTapOutcome::Ignored;
      host_.LogEvent(GameConst::StatBuyScene);
      purchase_.Start(host_, GameConst::AdVideoBuyScene, [this, cell, done = std::move(onBought)] {
        if (UnlockScene(cell) && done) done();
      });
      return ShopTapOutcome::PurchaseStarted;
    }
  }
  return Select(cell) ? ShopTapOutcome::Selected : ShopTapOutcome::Shake;
}

bool SceneShop::Select(int cell) {
  PlayerData& player = host_.player();
  if (cell == kRandomCell) {
    player.IsRandomScene = true;
    // The background is not reloaded here; Close does that.
    selectedIndex_ = kRandomCell;
    return true;
  }
  // Only choosing an owned scene leaves random mode; a locked tap keeps the mode the player had.
  if (!Owns(player, cell)) return false;
  player.IsRandomScene = false;
  selectedIndex_ = cell;
  // LoadSceneBG takes no argument, so the mode and the name have to be in the player's data before
  // it is called.
  player.CurrentSceneName = SceneIdOf(cell);
  host_.LoadSceneBG();
  return true;
}

bool SceneShop::UnlockScene(int cell) {
  const SceneData* scene = SceneOf(cell);
  PlayerData& player = host_.player();
  // Tap has checked this already, but the player's data may have changed before the purchase
  // completes. On false nothing is charged.
  if (!scene || Owns(player, cell) || !InReach(player, scene->UnlockLevel, scene->Price)) return false;
  const std::string id = SceneIdOf(cell);
  // The id goes in before Select, which refuses a scene not owned, and the price is taken before
  // the save, so that both are saved together.
  AddOnce(player.UnlockedSceneIds, id);
  SecondaryAnalytics::LogPurchase(id);
  host_.AddDiamond(-scene->Price);
  host_.SetPlayerData();
  Select(cell);
  return true;
}

void SceneShop::Close() {
  host_.LoadSceneBG();
  host_.UpdateUnlockInfo();
  host_.SetPlayerData();
  host_.ShowMainMenu();
}

}  // namespace qx
