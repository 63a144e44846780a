/*
 * Keeps the process-wide tag list and the names of the 32 layers, and translates between layer
 * names, indices and bit masks. Both tables begin with built-in defaults and are replaced as a
 * whole by TagTable::Set and LayerMask::SetNames.
 */
#include "engine/core/Tags.h"

#include <algorithm>
#include <array>

namespace qx {
namespace {

// A local static is built on first use, so the table is ready even for code that runs during
// static initialization.
std::vector<std::string>& TagList() {
  static std::vector<std::string> tags = {"Untagged",   "Respawn", "Finish",        "EditorOnly",
                                          "MainCamera", "Player",  "GameController"};
  return tags;
}

std::array<std::string, LayerMask::kLayerCount>& LayerNames() {
  static std::array<std::string, LayerMask::kLayerCount> names = [] {
    std::array<std::string, LayerMask::kLayerCount> defaults;
    defaults[0] = "Default";
    defaults[1] = "TransparentFX";
    defaults[2] = "Ignore Raycast";
    defaults[4] = "Water";
    defaults[5] = "UI";
    return defaults;
  }();
  return names;
}

}  // namespace

bool TagTable::IsKnown(std::string_view tag) {
  const auto& tags = TagList();
  return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

const std::vector<std::string>& TagTable::Tags() { return TagList(); }

void TagTable::Set(std::vector<std::string> tags) {
  // Put in front when the new list lacks it; an existing entry keeps its place.
  if (std::find(tags.begin(), tags.end(), kUntagged) == tags.end()) tags.insert(tags.begin(), "Untagged");
  TagList() = std::move(tags);
}

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold an empty string, so without this test an empty name would match the first
  // of them.
  if (name.empty()) return -1;
  const auto& names = LayerNames();
  for (int i = 0; i < kLayerCount; ++i) {
    if (names[i] == name) return i;
  }
  return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
  static const std::string none;
  if (layer < 0 || layer >= kLayerCount) return none;
  return LayerNames()[layer];
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (std::string_view name : names) {
    int layer = NameToLayer(name);
    // Unknown names add no bit. With the default names, {"Default", "UI"} gives 1 | 32 = 33. The
    // unsigned 1u lets layer 31 use the top bit.
    if (layer >= 0) mask |= 1u << layer;
  }
  return mask;
}

Status LayerMask::SetNames(const std::vector<std::string>& names) {
  if (names.size() > static_cast<size_t>(kLayerCount)) {
    return MakeError("layers: " + std::to_string(names.size()) + " names given, at most 32 expected");
  }
  // Starts out empty, so layers past the end of the list lose their old names.
  std::array<std::string, kLayerCount> fresh;
  for (size_t i = 0; i < names.size(); ++i) fresh[i] = names[i];
  if (fresh[0].empty()) fresh[0] = "Default";
  LayerNames() = fresh;
  return Ok();
}

}  // namespace qx
