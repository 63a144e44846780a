/*
 * Switches rows of icons by count and registers the newest display under two static pointers, its
 * own and AmmoView's.
 */
#include "game/ui/AmmoDisplay.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Object.h"

namespace qx {

QX_REGISTER_COMPONENT(AmmoDisplay) {
  type.Field("LeftAmmos", &AmmoDisplay::LeftAmmos).Field("RightAmmos", &AmmoDisplay::RightAmmos);
}

void ShowFirstIcons(const std::vector<Ref<Object>>& icons, int count) {
  for (size_t i = icons.size(); i-- > 0;) {
    if (Object* icon = icons[i].Get()) icon->SetActive(static_cast<int>(i) < count);
  }
}

AmmoDisplay::~AmmoDisplay() {
  // Each pointer is cleared only if it still names this display, so a newer one stays registered.
  if (Instance == this) Instance = nullptr;
  if (AmmoView::Instance == this) AmmoView::Instance = nullptr;
}

void AmmoDisplay::Awake() {
  Instance = this;
  AmmoView::Instance = this;
}

}  // namespace qx
