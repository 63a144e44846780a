#pragma once
// The rules of the scene shop, without widgets: the background of the battle is one owned scene or, in
// random mode, a random owned scene each time. Cell 0 is the random choice, cell i + 1 the scene at index
// i of GameConfig::SceneIds (whose catalogue row is GameConfig::Scenes[i]). A scene is taken with a tap
// once its level is reached, after an interstitial.

#include <functional>
#include <string>

#include "game/shop/ShopPurchase.h"
#include "game/shop/SuperFireShop.h"

namespace qx {

class ShopHost;
struct PlayerData;
struct SceneData;

class SceneShop {
 public:
  explicit SceneShop(ShopHost& host);

  static constexpr int kRandomCell = 0;
  static int CellCount();
  // The catalogue row of a cell; null for the random cell and for a cell outside the list.
  static const SceneData* SceneOf(int cell);
  static std::string SceneIdOf(int cell);
  static bool Owns(const PlayerData& player, int cell);
  // The random cell in random mode or for a current scene the list does not hold, else that scene's.
  static int SelectionFor(const PlayerData& player);

  int selectedIndex() const { return selectedIndex_; }
  std::string ProgressText(bool tagged) const;

  // A cell's tap: acknowledges its red dot; starts taking a scene in reach, else chooses the cell.
  ShopTapOutcome Tap(int cell, std::function<void()> onBought);
  // The random cell turns random mode on; an owned scene turns it off and goes behind the battle; a
  // scene not owned changes nothing (false: the screen shakes).
  bool Select(int cell);
  // Takes the scene and chooses it, unless it is owned already or no longer affordable.
  bool UnlockScene(int cell);
  // What closing the screen does: background, menu red dots, save, main menu.
  void Close();
  void ClearPending() { purchase_.Clear(); }

 private:
  ShopHost& host_;
  int selectedIndex_ = kRandomCell;
  PendingPurchase purchase_;
};

}  // namespace qx
