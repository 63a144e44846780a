/*
 * Init settles the icon, ownership, lock and red dot of a cell from the player's data and the
 * catalogue row. A click goes to the shop's Tap, whose outcome either is shown by the menu at once
 * or, for a purchase, arrives later through OnBought. Both ways end in SceneUI, which updates the
 * selection and the progress.
 */
#include "game/shop/SceneItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameConst.h"
#include "game/core/PlayerData.h"
#include "game/core/RedDot.h"
#include "game/core/SceneData.h"
#include "game/shop/ItemLockView.h"
#include "game/shop/SceneShop.h"
#include "game/shop/SceneUI.h"
#include "game/shop/ShopHost.h"
#include "game/shop/ShopWidgets.h"

namespace qx {

QX_REGISTER_COMPONENT(SceneItem) {
  ShopCell::DescribeFields(type);
  type.Field("SceneIcon", &SceneItem::SceneIcon);
}

void SceneItem::Start() { StartCell(); }

void SceneItem::Init(int index, const std::string& sceneId, SceneUI& menu) {
  Index = index;
  SceneId = sceneId;
  SceneMenu = Ref<SceneUI>(&menu);
  ShopHost* host = GameShopHost();
  const SceneData* scene = SceneShop::SceneOf(index);
  if (!scene) {
    ShowSprite(SceneIcon, std::string(GameConst::PathSceneRandomIcon), true);
    // Being unlocked, this cell gets LockViewOf's defaults, so the unlock level of 0 passed below
    // plays no part.
    isUnlocked_ = true;
  } else {
    ShowSprite(SceneIcon, std::string(GameConst::PathUIAssetsDir) + sceneId, true);
    isUnlocked_ = host && SceneShop::Owns(host->player(), index);
  }
  const int level = host ? host->player().currentLevel : 0;
  ShowLock(LockViewOf(isUnlocked_, level, scene ? scene->UnlockLevel : 0));
  SetShown(RedDot, scene && host &&
                       ShowsRedDot(host->player().RedDotSceneIds, sceneId, level, scene->UnlockLevel));
}

void SceneItem::OnClick() {
  SceneUI* menu = SceneMenu.Get();
  SceneShop* shop = menu ? menu->shop() : nullptr;
  SetShown(RedDot, false);
  if (!shop) return;
  // The purchase can finish after this cell is gone. The handle then gives null and only the
  // cell's own update is dropped; the shop has already taken the scene.
  const ShopTapOutcome outcome = shop->Tap(Index, [self = Ref<SceneItem>(this)] {
    if (SceneItem* item = self.Get()) item->OnBought();
  });
  // ShowChoice would treat both outcomes as a refusal and shake the screen.
  if (outcome == ShopTapOutcome::PurchaseStarted || outcome == ShopTapOutcome::Ignored) return;
  menu->ShowChoice(outcome == ShopTapOutcome::Selected);
}

void SceneItem::OnBought() {
  isUnlocked_ = true;
  SetShown(ImgGet, false);
  if (SceneUI* menu = SceneMenu.Get()) menu->OnPurchased();
}

}  // namespace qx
