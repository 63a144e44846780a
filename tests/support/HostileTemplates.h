#pragma once
// Templates written to attack the builder: twelve templates of four children each, every child the next
// template, so that building the first would make 4^12 objects.

#include <string>

#include "tests/support/TempFolder.h"

namespace qx::test {

// Writes folder + "/Fan0" .. "/Fan11"; "folder/Fan0" is the one to build.
inline void WriteFanOutTemplates(const TempFolder& assets, const std::string& folder) {
  constexpr int kTemplates = 12;
  for (int i = 0; i < kTemplates; ++i) {
    const std::string child = i == kTemplates - 1
                                  ? std::string(R"({"name": "Leaf"})")
                                  : R"({"template": ")" + folder + "/Fan" + std::to_string(i + 1) + R"("})";
    assets.Write(folder + "/Fan" + std::to_string(i) + ".json",
                 R"({"name": "Fan", "children": [)" + child + "," + child + "," + child + "," + child + "]}");
  }
}

}  // namespace qx::test
