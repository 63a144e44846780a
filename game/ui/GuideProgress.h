#pragma once
// The tutorial's progress in the device settings ("PPKey_GuideInfoDic"). Only each step's id and state
// are taken from storage; everything else comes from the guide catalogue by id, so a stored value can
// never pick a template. Catalogue steps missing from storage are added, unknown ids dropped, and a
// step that was on screen when the game stopped starts over.

#include <vector>

#include "game/core/GuideInfo.h"

namespace qx {

class SettingsStore;

// A first start: every step without a prerequisite is Active, the others Deactive.
GuideInfoMap NewGuideProgress(const std::vector<GuideStaticData>& catalogue);

GuideInfoMap LoadGuideProgress(const SettingsStore& store, const std::vector<GuideStaticData>& catalogue);
void StoreGuideProgress(SettingsStore& store, const GuideInfoMap& steps);

}  // namespace qx
