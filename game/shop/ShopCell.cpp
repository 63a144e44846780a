/*
 * Turns a lock view and a selected flag into the images and texts a cell shows. ShowLock switches
 * the unlocked faces on whatever the selection, so ShowSelected has to run after it to hide them
 * on the selected cell. StartCell connects the button to the derived cell's OnClick.
 */
#include "game/shop/ShopCell.h"

#include "engine/core/Delegate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GameConst.h"
#include "game/shop/ItemLockView.h"
#include "game/shop/ShopWidgets.h"

namespace qx {
namespace {

void SetFill(const Ref<Image>& target, float fill) {
  if (Image* image = target.Get()) image->fillAmount = fill;
}

}  // namespace

void ShopCell::ShowSelected(bool selected) {
  SetShown(ImgSelected, selected);
  SetShown(ImgUnlocked, !selected);
  SetShown(ImgUnlocked_1, !selected);
}

void ShopCell::ShowLock(const ItemLockView& lock) {
  // Shown on a locked cell too, where their fill is the progress: 0.3 at level 3 of 10.
  SetShown(ImgUnlocked, true);
  SetShown(ImgUnlocked_1, true);
  SetShown(ImgLocked, lock.locked);
  SetShown(ImgLocked_1, lock.locked);
  SetShown(ImgLockedFG, lock.belowLevel);
  SetShown(TextLevel, lock.belowLevel);
  SetShown(TextReachLevel, lock.belowLevel);
  SetShown(ImgGet, lock.showGet);
  SetFill(ImgUnlocked, lock.fill);
  SetFill(ImgUnlocked_1, lock.fill);
  SetText(TextLevel, lock.levelText);
  SetText(TextReachLevel, lock.reachLevelText);
}

void ShopCell::StartCell() {
  ShowSprite(ImgGet, GameConst::ImgSceneUnlockMasking(), false);
  if (Button* button = Btn.Get()) button->onClick.AddListener(Delegate<void()>(this, &ShopCell::Clicked));
}

}  // namespace qx
