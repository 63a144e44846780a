/*
 * Builds the carousel's platforms, passes the player's taps to CannonShop and paints the view that
 * comes back. Start fills the content and attaches two carousel handlers; from then on
 * OnCenterItem records the centred index, and the buttons to buy, use and try act on that index.
 * Update drives what spans several frames, a jump still waiting for its item and the shake. The
 * closing handlers deactivate the object, so the panel and its items are kept for the next
 * opening.
 */
#include "game/shop/CannonUI.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ObjectTree.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIMethods.h"
#include "game/core/CannonData.h"
#include "game/core/GameConfig.h"
#include "game/core/GameConst.h"
#include "game/shop/AvatarPlatformItem.h"
#include "game/shop/CannonShop.h"
#include "game/shop/CenterOnChild.h"
#include "game/shop/ShopHost.h"
#include "game/shop/ShopScreen.h"
#include "game/shop/ShopWidgets.h"

namespace qx {

QX_REGISTER_COMPONENT(CannonUI) {
  type.Field("ScrollView", &CannonUI::ScrollView)
      .Field("ScrollContent", &CannonUI::ScrollContent)
      .Field("TextDescClearLevel", &CannonUI::TextDescClearLevel)
      .Field("BtnUse", &CannonUI::BtnUse)
      .Field("TextUse", &CannonUI::TextUse)
      .Field("BtnPrice", &CannonUI::BtnPrice)
      .Field("ImgDiamond", &CannonUI::ImgDiamond)
      .Field("BtnVideo", &CannonUI::BtnVideo)
      .Field("TextDiamondCount", &CannonUI::TextDiamondCount)
      .Field("TextTrial", &CannonUI::TextTrial)
      .Field("RedDot", &CannonUI::RedDot)
      .Field("TextSpecialEffectTitle", &CannonUI::TextSpecialEffectTitle)
      .Field("TextSpecialEffectDesc", &CannonUI::TextSpecialEffectDesc)
      .Field("ShakeDuration", &CannonUI::ShakeDuration)
      .Field("ShakeLevel", &CannonUI::ShakeLevel);
}
QX_REGISTER_UI_METHOD(CannonUI, Show);
QX_REGISTER_UI_METHOD(CannonUI, OnClickUse);
QX_REGISTER_UI_METHOD(CannonUI, OnClickCannonPrice);
QX_REGISTER_UI_METHOD(CannonUI, OnClickVideo);
QX_REGISTER_UI_METHOD(CannonUI, OnClickLock);
QX_REGISTER_UI_METHOD(CannonUI, OnClickClose);

CannonUI::CannonUI() = default;

// An engine torn down whole runs no OnDestroy; the carousel must not keep handlers to this.
CannonUI::~CannonUI() { DetachFromCarousel(); }

void CannonUI::Awake() {
  // Without a host shop_ stays null, which is why each handler tests it: the panel can still be
  // closed, but nothing can be bought or tried.
  if (ShopHost* host = GameShopHost()) shop_ = std::make_unique<CannonShop>(*host);
  if (auto gray = Resources::Load<Material>(GameConst::PathUIGray)) {
    grayMaterial_ = gray.value();
  } else {
    // The panel works on without the material: a locked price then gets a null material like an
    // open one, and only the darker colour of its number tells them apart.
    Log::Error("cannon shop: " + gray.error());
  }
}

void CannonUI::Start() {
  if (Transform* content = ScrollContent.Get()) {
    const auto& rows = CannonShop::ItemRows();
    // Capturing rows by reference is sound because ItemRows returns a static list. The cell number
    // is a carousel item and has to go through rows to reach its catalogue entry.
    BuildShopCells(object().scene(), GameConst::PathAvatarPlatformItem, *content, static_cast<int>(rows.size()),
                   [&rows](int item, Object& made) {
                     if (auto* platform = made.GetComponent<AvatarPlatformItem>()) {
                       platform->Init(GameConfig::Cannons[rows[static_cast<size_t>(item)]].Id);
                     }
                   });
  }
  SetText(TextTrial, GameConst::TextTrial());
  SetText(TextUse, GameConst::TextUseNow());
  if (CenterOnChild* carousel = ScrollView.Get()) {
    carousel->ActionOnBeginDrag.AddListener(Delegate<void()>(this, &CannonUI::StopAllJumps));
    carousel->ActionOnEndDrag.AddListener(Delegate<void(int)>(this, &CannonUI::OnCenterItem));
    attached_ = true;
    // Only now does the carousel measure the items; its first centring reaches OnCenterItem.
    carousel->object().SetActive(true);
  }
}

void CannonUI::OnEnable() {
  // Also ends a shake cut short by closing.
  shake_.Reset(transform());
  // Stays hidden until ShowView has a centred cannon to decide it for.
  SetShown(BtnVideo, false);
  // A purchase left pending by an earlier opening would otherwise make Buy ignore the taps of this
  // one.
  if (shop_) shop_->ClearPending();
}

void CannonUI::Update() {
  // Retried each frame until the centred item is active or there is none to play.
  if (jumpPending_) jumpPending_ = !JumpCentred();
  shake_.Update(Time::time(), ShakeDuration, ShakeLevel, transform());
}

void CannonUI::OnDestroy() { DetachFromCarousel(); }

void CannonUI::DetachFromCarousel() {
  // Both OnDestroy and the destructor come here; the flag lets the second call return without
  // touching the carousel.
  if (!attached_) return;
  attached_ = false;
  if (CenterOnChild* carousel = ScrollView.Get()) {
    // The delegates are built again from the same object and method, so the removal relies on
    // their comparing equal to those added in Start.
    carousel->ActionOnBeginDrag.RemoveListener(Delegate<void()>(this, &CannonUI::StopAllJumps));
    carousel->ActionOnEndDrag.RemoveListener(Delegate<void(int)>(this, &CannonUI::OnCenterItem));
  }
}

void CannonUI::Show() { object().SetActive(true); }

void CannonUI::OnCenterItem(int index) {
  // The jump asks the carousel for its current child, while the index is kept for the shop's
  // lookups. A new centring also replaces a jump still pending for the item before.
  jumpPending_ = !JumpCentred();
  selectedIndex_ = index;
  ShowCentred();
}

bool CannonUI::JumpCentred() {
  CenterOnChild* carousel = ScrollView.Get();
  Object* centred = carousel ? carousel->CurCenterChildItem() : nullptr;
  // No centred item counts as done; false would make Update ask again every frame.
  if (!centred) return true;
  // The carousel centres as soon as it is enabled, before its items are active: they jump a frame later.
  if (!centred->activeInHierarchy()) return false;
  if (auto* platform = centred->GetComponent<AvatarPlatformItem>()) platform->Jump();
  return true;
}

void CannonUI::ShowCentred() {
  // The view is computed afresh from the player's data, so calling this again after a purchase is
  // enough to turn the price into the use button.
  if (ShopHost* host = GameShopHost()) ShowView(CannonShop::ViewOf(host->player(), selectedIndex_));
}

void CannonUI::ShowView(const CannonShopView& view) {
  SetShown(TextDescClearLevel, view.showClearLevel);
  SetText(TextDescClearLevel, view.clearLevelText);
  SetShown(BtnUse, view.showUse);
  SetShown(BtnVideo, view.showVideo);
  SetShown(BtnPrice, view.showPrice);
  SetText(TextDiamondCount, view.priceText);
  // Assigned for every view, null when the price is not locked, so the grey of one cannon does not
  // stay on for the next.
  const std::shared_ptr<Material> look = view.priceLocked ? grayMaterial_ : nullptr;
  if (Button* price = BtnPrice.Get()) {
    if (auto* face = price->object().GetComponent<Image>()) face->material = look;
  }
  if (Image* diamond = ImgDiamond.Get()) diamond->material = look;
  if (Text* count = TextDiamondCount.Get()) count->color = view.priceLocked ? priceColorLocked_ : priceColorNormal_;
  SetShown(RedDot, view.redDot);
  SetText(TextSpecialEffectTitle, view.features);
  SetText(TextSpecialEffectDesc, view.description);
}

void CannonUI::StopAllJumps() {
  // Cancels a jump still waiting for its item, which would otherwise start in the middle of the
  // drag.
  jumpPending_ = false;
  Transform* content = ScrollContent.Get();
  if (!content) return;
  // All platforms are set to idle, so there is no need to remember which one was jumping.
  for (Transform* child : content->children()) {
    if (auto* platform = child->object().GetComponent<AvatarPlatformItem>()) platform->StopJump();
  }
}

void CannonUI::OnClickLock() {
  shake_.Start(Time::time());
  // Only the dot is updated, as acknowledging it changes nothing else that the panel shows.
  if (shop_ && shop_->AcknowledgeRedDot(selectedIndex_)) SetShown(RedDot, false);
}

void CannonUI::OnClickCannonPrice() {
  if (!shop_) return;
  // The interstitial may end after the panel is destroyed, so the callback holds a Ref and does
  // nothing once that is empty.
  const CannonBuyOutcome outcome = shop_->Buy(selectedIndex_, [self = Ref<CannonUI>(this)] {
    if (CannonUI* panel = self.Get()) panel->OnClickUse();
  });
  // The other refusals, an owned cannon, a purchase under way or one not sold for diamonds, leave
  // the panel still.
  if (outcome == CannonBuyOutcome::Shake) shake_.Start(Time::time());
  // Without an interstitial the purchase has equipped and closed already; with one the panel shows the
  // cannon as owned while the advert runs.
  if (object().activeSelf()) ShowCentred();
}

void CannonUI::OnClickUse() {
  // Use already ends in the shop's Close, so going through OnClickClose here would save a second
  // time.
  if (shop_) shop_->Use(selectedIndex_);
  object().SetActive(false);
}

void CannonUI::OnClickClose() {
  object().SetActive(false);
  if (shop_) shop_->Close();
}

void CannonUI::OnClickVideo() {
  if (!shop_) return;
  shop_->RequestTrial(selectedIndex_, [self = Ref<CannonUI>(this)] {
    // Closing this way saves without equipping: the lent cannon does not become the player's own.
    if (CannonUI* panel = self.Get()) panel->OnClickClose();
  });
}

}  // namespace qx
