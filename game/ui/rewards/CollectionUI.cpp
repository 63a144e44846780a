/*
 * Builds the collections screen from templates. CollectionUI::Start makes a box per collection,
 * each CollectionBox asks BuildCard for its card and makes the item cells and reward buttons from
 * it, and a closing card follows at the end. The boxes are filled only in Start, so Open merely
 * shows what was built. BuildCard also changes the player's data by marking items as seen, and
 * OnClickClose saves that data.
 */
#include "game/ui/rewards/CollectionUI.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ObjectTree.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIMethods.h"
#include "game/core/GameConfig.h"
#include "game/core/GameConst.h"
#include "game/core/SecondaryAnalytics.h"
#include "game/ui/GameUI.h"
#include "game/ui/rewards/CollectionRules.h"
#include "game/ui/rewards/PanelParts.h"
#include "game/ui/rewards/RewardButton.h"
#include "game/ui/rewards/RewardHost.h"

namespace qx {

QX_REGISTER_COMPONENT(CollectionItem) {
  type.Field("ImgBG", &CollectionItem::ImgBG)
      .Field("ImgIcon", &CollectionItem::ImgIcon)
      .Field("ImgBlack", &CollectionItem::ImgBlack)
      .Field("ImgMask", &CollectionItem::ImgMask)
      .Field("ImgNew", &CollectionItem::ImgNew)
      .Field("BGSpriteLeftTop", &CollectionItem::BGSpriteLeftTop)
      .Field("BGSpriteRightTop", &CollectionItem::BGSpriteRightTop)
      .Field("BGSpriteLeftBottom", &CollectionItem::BGSpriteLeftBottom)
      .Field("BGSpriteRightBottom", &CollectionItem::BGSpriteRightBottom)
      .Field("BGSpriteNormal", &CollectionItem::BGSpriteNormal);
}
QX_REGISTER_COMPONENT(CollectionBox) {
  type.Field("ItemContent", &CollectionBox::ItemContent)
      .Field("RewardContent", &CollectionBox::RewardContent)
      .Field("ItemPrefab", &CollectionBox::ItemPrefab)
      .Field("RewardPrefab", &CollectionBox::RewardPrefab);
}
QX_REGISTER_COMPONENT(CollectionUI) {
  type.Field("MainContent", &CollectionUI::MainContent)
      .Field("CollectionBoxPrefab", &CollectionUI::CollectionBoxPrefab)
      .Field("CollectionContinuePrefab", &CollectionUI::CollectionContinuePrefab);
}
QX_REGISTER_UI_METHOD(CollectionUI, OnClickClose);

namespace {

// A template built under the parent; null (and an error logged) when it cannot be built.
Object* BuildUnder(const std::shared_ptr<Template>& source, const Ref<Object>& parent) {
  Object* under = parent.Get();
  // A missing template or parent skips the piece without a log entry; only a failed build is
  // reported. Callers test the result and go on with the next piece.
  if (!source || !under) return nullptr;
  auto made = Instantiate(*source, &under->transform());
  if (!made) {
    Log::Error("Collections: " + made.error());
    return nullptr;
  }
  return made.value();
}

}  // namespace

void CollectionItem::Init(bool notCollected, const std::string& itemId, int position, bool isNew) {
  // The order must match the enumerators of CellBackground, because the enum value is the index
  // here. Position 2 gives RightTop, value 1, and so BGSpriteRightTop.
  const std::shared_ptr<Sprite>* cells[] = {&BGSpriteLeftTop, &BGSpriteRightTop, &BGSpriteLeftBottom,
                                            &BGSpriteRightBottom, &BGSpriteNormal};
  const auto& background = *cells[static_cast<int>(CellBackgroundAt(position))];
  // Without a sprite for this cell, the three images keep the ones they already have.
  if (background) {
    for (const Ref<Image>* image : {&ImgMask, &ImgBlack, &ImgBG}) {
      if (Image* found = image->Get()) found->sprite = background;
    }
  }
  rewards::Show(ImgBlack, notCollected);
  rewards::SetSprite(ImgIcon, "UIAssets/" + itemId);
  rewards::Show(ImgNew, isNew);
}

void CollectionItem::Start() { rewards::SetSprite(ImgNew, GameConst::ImgNewBg()); }

// The badge lasts for one viewing. Closing the screen disables its items, and since Init is not
// run again on reopening, the badge stays hidden.
void CollectionItem::OnDisable() { rewards::Show(ImgNew, false); }

void CollectionBox::Init(const CollectionData& collection) {
  // The box keeps its own copy, so it does not depend on how long the caller's collection lives.
  collection_ = collection;
  GameUI* ui = GameUI::Instance;
  if (!ui) return;
  // The whole card is computed before anything is built, so each button below receives the final
  // count and not a running one. Without a GameUI the box stays empty with a count of 0.
  const CollectionCardView card = BuildCard(*ui, collection_);
  collectedCount_ = card.collectedCount;
  for (size_t a = 0; a < card.items.size(); ++a) {
    const CollectionItemView& item = card.items[a];
    if (Object* made = BuildUnder(ItemPrefab, ItemContent)) {
      if (auto* view = made->GetComponent<CollectionItem>()) {
        // The index doubles as the grid cell. From the tenth item on, CellBackgroundAt falls back
        // to the Normal background.
        view->Init(!item.collected, item.id, static_cast<int>(a), item.isNew);
      }
    }
  }
  for (size_t b = 0; b < card.rewards.size(); ++b) {
    if (Object* made = BuildUnder(RewardPrefab, RewardContent)) {
      if (auto* button = made->GetComponent<RewardButton>()) {
        // The index b is the position BuildCard used to look up the granted flag, so the two must
        // keep counting alike.
        button->Init(collection_.Id, card.rewards[b].granted, collectedCount_, card.rewards[b].reward,
                     static_cast<int>(b));
      }
    }
  }
}

void CollectionUI::Start() {
  const auto& collections = catalogue ? *catalogue : GameConfig::Collections;
  for (const CollectionData& collection : collections) {
    if (Object* made = BuildUnder(CollectionBoxPrefab, MainContent)) {
      if (auto* box = made->GetComponent<CollectionBox>()) box->Init(collection);
    }
  }
  // Built last, so that it is added to MainContent after the collections.
  if (Object* closing = BuildUnder(CollectionContinuePrefab, MainContent)) {
    if (auto* text = closing->GetComponentInChildren<Text>(true)) text->text = GameConst::TextToBeContinued();
  }
}

void CollectionUI::Open() { object().SetActive(true); }

void CollectionUI::OnClickClose() {
  object().SetActive(false);
  rewards::UpdateUnlockInfo();
  rewards::SavePlayerData();
  if (GameUI* ui = GameUI::Instance) rewards::Show(ui->menuPanel, true);
  SecondaryAnalytics::OnMainMenuShown();
}

}  // namespace qx
