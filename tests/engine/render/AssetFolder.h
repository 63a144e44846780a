#pragma once
// A temporary assets root for render tests: files written into it, the resource root pointed at it for
// the test's life and back at the shipped assets afterwards.

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "tests/support/TempFolder.h"

namespace qx::test {

class AssetFolder {
 public:
  AssetFolder() { Resources::SetRoot(folder_.path()); }
  ~AssetFolder() { Resources::SetRoot(QX_DEFAULT_ASSETS_DIR); }

  const std::filesystem::path& path() const { return folder_.path(); }
  void Write(const std::string& relativePath, const std::string& content) const {
    const auto file = folder_ / relativePath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    Resources::ClearCache();
  }

 private:
  TempFolder folder_;
};

}  // namespace qx::test
