#pragma once
// Small pieces every reward panel uses: showing scene references that may be absent, writing texts and
// sprites, the level and level-object names of analytics pairs, catalogue look-ups and the callbacks of a
// rewarded-video request.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "game/core/AdRecords.h"
#include "game/core/CannonData.h"
#include "game/core/RewardData.h"
#include "game/core/RewardedVideoRequest.h"

namespace qx {

class Object;
class Text;
class Image;

namespace rewards {

void Show(const Ref<Object>& target, bool shown);
// Shows or hides the object that holds the image or text.
void Show(const Ref<Image>& target, bool shown);
void Show(const Ref<Text>& target, bool shown);
void SetText(const Ref<Text>& target, std::string value);
// Keeps the current sprite when the resource cannot be loaded, so a missing icon shows the template's.
void SetSprite(const Ref<Image>& target, std::string_view resourcePath);

// The icon of an item under "UIAssets/" by its id; the generic icon of its kind while the item has none.
void SetItemIcon(const Ref<Image>& target, const std::string& itemId, RewardType kind);

// The main UI controller's current level as decimal text ("1" without a controller).
std::string CurrentLevelText();
// The level manager's level object ("0" without a level manager).
std::string CurrentPrefabName();
// The "level" and "prefabName" pairs of the panels' analytics events.
std::vector<std::string> LevelPairs();

// The cannon's catalogue row; null for an id the catalogue does not hold.
const CannonData* FindCannon(std::string_view id);

// A video callback that reaches the component only while it lives: a panel destroyed by a return to the
// menu while its video plays is not called.
template <class T>
RewardedCallback WhileAlive(T* panel, void (T::*onRewarded)(std::optional<AdPlacement>)) {
  return RewardedCallback([ref = Ref<T>(panel), onRewarded](std::optional<AdPlacement> placement) {
    if (T* alive = ref.Get()) (alive->*onRewarded)(std::move(placement));
  });
}
// The closed and failed callbacks of every panel's video: the wait is over, nothing is granted.
ClosedCallback EndWaitOnClosed();
FailedCallback EndWaitOnFailed();
// Ends the loading overlay, as every video callback does first.
void EndWait();

}  // namespace rewards
}  // namespace qx
