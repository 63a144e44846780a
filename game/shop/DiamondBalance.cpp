/*
 * Polls the diamond count every frame but rewrites the text only when the count differs from the
 * one last written.
 */
#include "game/shop/DiamondBalance.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerData.h"
#include "game/shop/ShopHost.h"

namespace qx {

QX_REGISTER_COMPONENT(DiamondBalance) {}

void DiamondBalance::OnEnable() {
  // Forgets the last count, so a balance of zero or more is written afresh on enabling.
  shown_ = -1;
  Show();
}

void DiamondBalance::Update() { Show(); }

void DiamondBalance::Show() {
  ShopHost* host = GameShopHost();
  Text* text = object().GetComponent<Text>();
  if (!host || !text || host->player().Diamond == shown_) return;
  shown_ = host->player().Diamond;
  text->text = std::to_string(shown_);
}

}  // namespace qx
