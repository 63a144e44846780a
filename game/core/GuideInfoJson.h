#pragma once
// The stored form of the tutorial state: a JSON object keyed by the step id as decimal text, each value
// {"Id", "GuideState", "StaticData"} with enumerations as numbers. An absent template path is left out,
// so it reads back absent rather than empty.

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Result.h"
#include "game/core/GuideInfo.h"

namespace qx {

nlohmann::json GuideInfoMapToJson(const GuideInfoMap& guides);

// Stored data comes from outside: a value of the wrong kind or an unknown enumeration number is an error
// that names the step and the member.
Result<GuideInfoMap> GuideInfoMapFromJson(const nlohmann::json& stored);

}  // namespace qx
