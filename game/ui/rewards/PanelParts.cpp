/*
 * Gives the reward panels null-tolerant writes to scene references, catalogue look-ups and video
 * callbacks. Writes to a scene object go through Ref::Get() and stop quietly when it yields null,
 * so a panel can run with parts of its layout absent. Level values are read from the live
 * controllers at the moment of the call, with fixed texts as fallback. The closed and failed
 * callbacks both lead to EndWait, which lowers the overlay a panel raised before its request.
 */
#include "game/ui/rewards/PanelParts.h"

#include <algorithm>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/battle/GameWorld.h"
#include "game/core/EventMessenger.h"
#include "game/core/GameConfig.h"
#include "game/core/GameConst.h"
#include "game/ui/GameUI.h"

namespace qx::rewards {

void Show(const Ref<Object>& target, bool shown) {
  if (Object* found = target.Get()) found->SetActive(shown);
}

void Show(const Ref<Image>& target, bool shown) {
  if (Image* found = target.Get()) found->object().SetActive(shown);
}

void Show(const Ref<Text>& target, bool shown) {
  if (Text* found = target.Get()) found->object().SetActive(shown);
}

void SetText(const Ref<Text>& target, std::string value) {
  if (Text* found = target.Get()) found->text = std::move(value);
}

// The reference is tested before the load, so an absent image costs no resource access.
void SetSprite(const Ref<Image>& target, std::string_view resourcePath) {
  Image* found = target.Get();
  if (!found) return;
  if (auto sprite = Resources::Load<Sprite>(resourcePath)) found->sprite = sprite.value();
}

// Tries the item's own path first: id "Cannon_05" gives "UIAssets/Cannon_05", and only if no
// sprite exists there does the kind decide. An empty id skips the probe, since the path would be
// the bare folder.
void SetItemIcon(const Ref<Image>& target, const std::string& itemId, RewardType kind) {
  const std::string own = "UIAssets/" + itemId;
  if (!itemId.empty() && Resources::Exists<Sprite>(own)) {
    SetSprite(target, own);
    return;
  }
  switch (kind) {
    case RewardType::Cannon:
      SetSprite(target, "UIAssets/Rewards/Cannon");
      break;
    case RewardType::SuperFire:
      SetSprite(target, "UIAssets/Rewards/SuperFire");
      break;
    // Diamonds and kinds without a case of their own share this icon.
    default:
      SetSprite(target, "UIAssets/Rewards/Diamond");
      break;
  }
}

std::string CurrentLevelText() {
  return std::to_string(GameUI::Instance ? GameUI::Instance->currentLevel : 1);
}

std::string CurrentPrefabName() {
  return GameWorld::Instance ? GameWorld::Instance->CurrentPrefabName() : std::string("0");
}

std::vector<std::string> LevelPairs() {
  return {"level", CurrentLevelText(), "prefabName", CurrentPrefabName()};
}

// CannonIds and Cannons are matched by position, so both lists must keep the same order. The size
// test covers an id list longer than the rows. The pointer refers into the catalogue itself and
// must not be deleted by the caller.
const CannonData* FindCannon(std::string_view id) {
  const auto& ids = GameConfig::CannonIds;
  const auto found = std::find(ids.begin(), ids.end(), id);
  if (found == ids.end()) return nullptr;
  const auto row = static_cast<size_t>(found - ids.begin());
  return row < GameConfig::Cannons.size() ? &GameConfig::Cannons[row] : nullptr;
}

void EndWait() { EventMessenger::Broadcast<bool>(GameConst::EventShowLoading, false); }

ClosedCallback EndWaitOnClosed() { return ClosedCallback(&EndWait); }

// The error is dropped: a failed video ends the wait just as a closed one does.
FailedCallback EndWaitOnFailed() {
  return FailedCallback([](std::optional<AdError>) { EndWait(); });
}

}  // namespace qx::rewards
