#pragma once
// The tag table and the 32 named layers. Both come from the project settings file of the assets; an
// object may only carry a tag of the table.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace qx {

class TagTable {
 public:
  static bool IsKnown(std::string_view tag);
  static const std::vector<std::string>& Tags();
  // Replaces the table; "Untagged" is always part of it.
  static void Set(std::vector<std::string> tags);
};

class LayerMask {
 public:
  static constexpr int kLayerCount = 32;
  // -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  static const std::string& LayerToName(int layer);
  static uint32_t GetMask(std::initializer_list<std::string_view> names);
  static Status SetNames(const std::vector<std::string>& names);
};

inline constexpr std::string_view kUntagged = "Untagged";

}  // namespace qx
