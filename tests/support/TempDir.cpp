/*
 * Creates a randomly named directory for a test, fills it on request and deletes it on
 * destruction.
 */
#include <fstream>
#include <random>

#include "tests/support/EngineFixture.h"

namespace qx::test {

TempDir::TempDir() {
  std::random_device seed;
  const auto base = std::filesystem::temp_directory_path();
  for (;;) {
    path_ = base / ("qx-test-" + std::to_string(seed()));
    // False means the name already exists, so the loop draws another number; other errors throw.
    if (std::filesystem::create_directory(path_)) break;
  }
}

TempDir::~TempDir() {
  // Taking an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempDir::Write(const std::string& relativePath, const std::string& content) const {
  const auto file = path_ / relativePath;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << content;
}

}  // namespace qx::test
