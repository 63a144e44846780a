/*
 * Awake creates the shop if there is a host, and Start fills the title, the progress and the
 * cells. The cells pass their taps to the shop themselves and report back through ShowChoice or
 * OnPurchased. Without a host shop_ stays null: the title is set, but no cells are built.
 */
#include "game/shop/SceneUI.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIMethods.h"
#include "game/core/GameConst.h"
#include "game/shop/SceneItem.h"
#include "game/shop/SceneShop.h"
#include "game/shop/ShopHost.h"
#include "game/shop/ShopWidgets.h"

namespace qx {

QX_REGISTER_COMPONENT(SceneUI) { ShopScreen::DescribeFields(type); }
QX_REGISTER_UI_METHOD(SceneUI, Show);
QX_REGISTER_UI_METHOD(SceneUI, OnClickClose);
QX_REGISTER_UI_METHOD(SceneUI, OnClickLock);

// Constructor and destructor are defined here, where SceneShop is complete; the header only
// forward-declares it, and unique_ptr needs the full type to delete the shop.
SceneUI::SceneUI() = default;
SceneUI::~SceneUI() = default;

void SceneUI::Awake() {
  if (ShopHost* host = GameShopHost()) shop_ = std::make_unique<SceneShop>(*host);
}

void SceneUI::Start() {
  SetText(TextTitle, GameConst::TextAmbiances());
  if (!shop_) return;
  SetText(TextProgress, shop_->ProgressText(true));
  BuildCells(GameConst::PathSceneItem, SceneShop::CellCount(), [this](int cell, Object& made) {
    if (auto* item = made.GetComponent<SceneItem>()) item->Init(cell, SceneShop::SceneIdOf(cell), *this);
  });
  RefreshSelection();
  SetShown(ScrollView, true);
}

// Cells count from 0, so -1 matches none of them.
int SceneUI::selectedIndex() const { return shop_ ? shop_->selectedIndex() : -1; }

void SceneUI::ClearPending() {
  if (shop_) shop_->ClearPending();
}

void SceneUI::OnClickClose() {
  object().SetActive(false);
  if (shop_) shop_->Close();
}

void SceneUI::OnSelectedItem(int index) {
  if (shop_) ShowChoice(shop_->Select(index));
}

void SceneUI::ShowChoice(bool chosen) {
  if (chosen) {
    RefreshSelection();
  } else {
    OnClickLock();
  }
  if (shop_) SetText(TextProgress, shop_->ProgressText(false));
}

void SceneUI::OnPurchased() {
  RefreshSelection();
  if (shop_) SetText(TextProgress, shop_->ProgressText(false));
}

}  // namespace qx
