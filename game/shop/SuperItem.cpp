/*
 * Shows one skill as a shop cell and passes its taps to the shop. Init fills the widgets from the
 * catalogue and the player data, and Start subscribes to the event on which the price colour is
 * worked out again. A click asks SuperFireShop for an outcome and hands the visible result to the
 * menu. When a purchase is paid later, OnBought updates this cell and then the menu.
 */
#include "game/shop/SuperItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventMessenger.h"
#include "game/core/GameConfig.h"
#include "game/core/GameConst.h"
#include "game/core/PlayerData.h"
#include "game/core/RedDot.h"
#include "game/shop/ItemLockView.h"
#include "game/shop/ShopHost.h"
#include "game/shop/ShopWidgets.h"
#include "game/shop/SuperFireShop.h"
#include "game/shop/SuperUI.h"

namespace qx {

QX_REGISTER_COMPONENT(SuperItem) {
  ShopCell::DescribeFields(type);
  type.Field("SuperFireIcon", &SuperItem::SuperFireIcon)
      .Field("TextDiamond", &SuperItem::TextDiamond)
      .Field("TextName", &SuperItem::TextName);
}

// An engine torn down whole runs no OnDestroy; the messenger must not keep a handler to this.
SuperItem::~SuperItem() { StopListening(); }

void SuperItem::Start() {
  EventMessenger::AddListener(GameConst::EventUpdateSuperFireItem,
                              Delegate<void()>(this, &SuperItem::UpdatePriceColor));
  listening_ = true;
  StartCell();
}

void SuperItem::OnDestroy() { StopListening(); }

void SuperItem::StopListening() {
  // Both OnDestroy and the destructor come here; the flag makes the second call do nothing, as it
  // does for a cell whose Start never ran.
  if (!listening_) return;
  EventMessenger::RemoveListener(GameConst::EventUpdateSuperFireItem,
                                 Delegate<void()>(this, &SuperItem::UpdatePriceColor));
  listening_ = false;
}

int SuperItem::Price() const {
  const SuperFireData* skill = SuperFireShop::SkillOf(Index);
  return skill ? skill->Price : 0;
}

void SuperItem::Init(int index, const std::string& superFireId, SuperUI& menu) {
  Index = index;
  SuperFireId = superFireId;
  SuperFireMenu = Ref<SuperUI>(&menu);
  // The index, menu link and icon are set before the host and skill are checked, so without either
  // of those the cell keeps the template's lock, price and name.
  ShowSprite(SuperFireIcon, std::string(GameConst::PathUIAssetsDir) + superFireId, true);
  ShopHost* host = GameShopHost();
  const SuperFireData* skill = SuperFireShop::SkillOf(index);
  if (!host || !skill) return;
  const PlayerData& player = host->player();
  isUnlocked_ = Contains(player.UnlockedSuperFireIds, superFireId);

  ShowLock(LockViewOf(isUnlocked_, player.currentLevel, skill->UnlockLevel));
  SetShown(TextDiamond, !isUnlocked_);
  SetText(TextDiamond, std::to_string(skill->Price));
  // The catalogue names some skills in English only; those keep their English name.
  SetText(TextName, skill->GetName().value_or(skill->NameEn.value_or("")));
  UpdatePriceColor();
  SetShown(RedDot, ShowsRedDot(player.RedDotSuperFireIds, superFireId, player.currentLevel, skill->UnlockLevel));
}

void SuperItem::UpdatePriceColor() {
  ShopHost* host = GameShopHost();
  if (!host) return;
  // Compares diamonds only, not the level: at a price of 300, 299 diamonds are lacking and 300 are
  // enough. An index without a skill has price 0.
  const bool lacking = host->player().Diamond < Price();
  if (Text* price = TextDiamond.Get()) price->color = lacking ? lackColor_ : normalColor_;
  if (Image* get = ImgGet.Get()) get->color = lacking ? lockedColor_ : normalColor_;
}

void SuperItem::OnClick() {
  SuperUI* menu = SuperFireMenu.Get();
  SuperFireShop* shop = menu ? menu->shop() : nullptr;
  // Hides the mark only; the acknowledgement in the player data is made by Tap.
  SetShown(RedDot, false);
  if (!shop) return;
  // The callback can come long after the click, so the cell is looked up again then. If it is
  // gone, only the widget update is skipped, since the payment is already made.
  const ShopTapOutcome outcome = shop->Tap(Index, [self = Ref<SuperItem>(this)] {
    if (SuperItem* item = self.Get()) item->OnBought();
  });
  if (outcome == ShopTapOutcome::Ignored) return;
  // PurchaseStarted needs nothing here, because the mark moves in OnPurchased once the skill is
  // paid for.
  if (outcome == ShopTapOutcome::Selected) menu->RefreshSelection();
  if (outcome == ShopTapOutcome::Shake) menu->OnClickLock();
  // Reaches all listening cells, not just this one.
  EventMessenger::Broadcast(GameConst::EventUpdateSuperFireItem);
}

void SuperItem::OnBought() {
  isUnlocked_ = true;
  SetShown(ImgGet, false);
  SetShown(TextDiamond, false);
  // By now the shop has already selected the skill and taken the diamonds, so the menu reads the
  // new state.
  if (SuperUI* menu = SuperFireMenu.Get()) menu->OnPurchased();
}

}  // namespace qx
