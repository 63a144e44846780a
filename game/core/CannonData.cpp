/*
 * Each getter returns a reference into the record itself, so it must not outlive the CannonData;
 * any language but CN selects the En member.
 */
#include "game/core/CannonData.h"

#include "game/core/GameConfig.h"

namespace qx {

const std::string& CannonData::GetFeatures() const {
  return GameConfig::Language == qx::Language::CN ? FeaturesCn : FeaturesEn;
}

const std::string& CannonData::GetDescription() const {
  return GameConfig::Language == qx::Language::CN ? DescriptionCn : DescriptionEn;
}

}  // namespace qx
