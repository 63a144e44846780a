#pragma once
// Numbers from JSON files as floats. Every reader of a float goes through here: a JSON number past the
// float range converts with undefined behaviour and would put infinity into the game, so it is refused
// like any other value of the wrong kind.

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace qx {

// False, leaving `out` alone, when the value is no number or lies outside the range of T.
template <class T = float>
bool JsonToFloat(const nlohmann::json& value, T& out) {
  if (!value.is_number()) return false;
  const double number = value.get<double>();
  if (!std::isfinite(number) || std::abs(number) > static_cast<double>(std::numeric_limits<T>::max()))
    return false;
  out = static_cast<T>(number);
  return true;
}

}  // namespace qx
