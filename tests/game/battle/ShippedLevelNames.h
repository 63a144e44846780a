#pragma once
// The names of the shipped level data files under assets/Datas, sorted.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace qx::test {

inline std::vector<std::string> ShippedLevelNames() {
  std::vector<std::string> names;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(QX_DEFAULT_ASSETS_DIR) / "Datas")) {
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace qx::test
