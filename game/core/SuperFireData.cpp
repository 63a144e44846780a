/*
 * Returns the stored name by reference, with no fallback to the other language when it is absent.
 */
#include "game/core/SuperFireData.h"

#include "game/core/GameConfig.h"

namespace qx {

const std::optional<std::string>& SuperFireData::GetName() const {
  return GameConfig::Language == qx::Language::CN ? NameCn : NameEn;
}

}  // namespace qx
