/*
 * Connects the shop rules to the screen. Awake creates the shop, Start builds and initialises the
 * cells from the configured ids, and later changes flow back through OnPurchased. The shop exists
 * only if a host was found in Awake, so the methods that use it check for null first.
 */
#include "game/shop/SuperUI.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIMethods.h"
#include "game/core/EventMessenger.h"
#include "game/core/GameConfig.h"
#include "game/core/GameConst.h"
#include "game/shop/ShopHost.h"
#include "game/shop/ShopWidgets.h"
#include "game/shop/SuperFireShop.h"
#include "game/shop/SuperItem.h"

namespace qx {

QX_REGISTER_COMPONENT(SuperUI) { ShopScreen::DescribeFields(type); }
QX_REGISTER_UI_METHOD(SuperUI, Show);
QX_REGISTER_UI_METHOD(SuperUI, OnClickClose);
QX_REGISTER_UI_METHOD(SuperUI, OnClickLock);


// Both are defined here, where SuperFireShop is a complete type, as the unique_ptr needs to delete
// it.
SuperUI::SuperUI() = default;
SuperUI::~SuperUI() = default;

void SuperUI::Awake() {
  if (ShopHost* host = GameShopHost()) shop_ = std::make_unique<SuperFireShop>(*host);
}

void SuperUI::Start() {
  SetText(TextTitle, GameConst::TextSpecialSkills());
  if (!shop_) return;
  SetText(TextProgress, shop_->ProgressText(true));
  BuildCells(GameConst::PathSuperFireItem, static_cast<int>(GameConfig::SuperFireIds.size()),
             [this](int i, Object& cell) {
               if (auto* item = cell.GetComponent<SuperItem>()) {
                 item->Init(i, GameConfig::SuperFireIds[static_cast<size_t>(i)], *this);
               }
             });
  // Needs the cells in place, because the mark is set on existing children.
  RefreshSelection();
  SetShown(ScrollView, true);
}

// Without a shop, -1 matches no cell, so none is marked.
int SuperUI::selectedIndex() const { return shop_ ? shop_->selectedIndex() : -1; }

void SuperUI::ClearPending() {
  if (shop_) shop_->ClearPending();
}

void SuperUI::OnClickClose() {
  object().SetActive(false);
  if (shop_) shop_->Close();
}

void SuperUI::OnSelectedItem(int index) {
  if (!shop_) return;
  if (shop_->Select(index)) {
    RefreshSelection();
  } else {
    OnClickLock();
  }
}

void SuperUI::OnPurchased() {
  RefreshSelection();
  if (shop_) SetText(TextProgress, shop_->ProgressText(false));
  // The payment may put other skills out of reach: 500 diamonds less 300 leave 200, so a cell
  // priced 250 must now turn to the lacking colour.
  EventMessenger::Broadcast(GameConst::EventUpdateSuperFireItem);
}

}  // namespace qx
