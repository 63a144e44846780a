/*
 * Builds, restores and saves the state of the tutorial steps. Loading starts from a fresh map of
 * the catalogue, copies over only the Finished states, then works out from the prerequisites which
 * other steps are Active. An empty, unreadable or stepless stored value gives the fresh map.
 */
#include "game/ui/GuideProgress.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/GameConst.h"
#include "game/core/GuideInfoJson.h"

namespace qx {

GuideInfoMap NewGuideProgress(const std::vector<GuideStaticData>& catalogue) {
  GuideInfoMap steps;
  for (const GuideStaticData& row : catalogue) {
    // Order is the id of the step to wait for, and 0 or less means none. If two rows share an id,
    // the later one replaces the earlier.
    steps[row.Id] = {row.Id, row.Order <= 0 ? GuideStateType::Active : GuideStateType::Deactive, row};
  }
  return steps;
}

GuideInfoMap LoadGuideProgress(const SettingsStore& store, const std::vector<GuideStaticData>& catalogue) {
  const std::string text = store.GetString(GameConst::KeyGuideInfoDic);
  if (text.empty()) return NewGuideProgress(catalogue);
  // With exceptions turned off, malformed text comes back as a discarded value, which the next
  // line turns into an error result.
  const auto document = nlohmann::json::parse(text, nullptr, false);
  auto stored = document.is_discarded() ? Result<GuideInfoMap>(MakeError("not JSON")) : GuideInfoMapFromJson(document);
  if (!stored) {
    Log::Warning(std::string("player data: \"") + std::string(GameConst::KeyGuideInfoDic) +
                 "\" cannot be read (" + stored.error() + "); the tutorial starts from its first step");
    return NewGuideProgress(catalogue);
  }
  if (stored.value().empty()) return NewGuideProgress(catalogue);
  GuideInfoMap steps = NewGuideProgress(catalogue);
  for (auto& [id, step] : steps) {
    const auto found = stored.value().find(id);
    if (found != stored.value().end() && found->second.GuideState == GuideStateType::Finished) {
      step.GuideState = GuideStateType::Finished;
    }
  }
  // Unfinished steps start over: active once the step they wait for is finished.
  for (auto& [id, step] : steps) {
    if (step.GuideState == GuideStateType::Finished) continue;
    const auto before = steps.find(step.StaticData.Order);
    // A step with Order 2 is Active if step 2 is Finished, otherwise Deactive. If no step has that
    // id, only an Order of 0 or less makes it Active.
    const bool ready = before == steps.end() ? step.StaticData.Order <= 0
                                             : before->second.GuideState == GuideStateType::Finished;
    step.GuideState = ready ? GuideStateType::Active : GuideStateType::Deactive;
  }
  return steps;
}

void StoreGuideProgress(SettingsStore& store, const GuideInfoMap& steps) {
  store.SetString(GameConst::KeyGuideInfoDic, GuideInfoMapToJson(steps).dump());
}

}  // namespace qx
