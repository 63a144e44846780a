#pragma once
// A headless engine for tests: real subsystems, a seeded random source and a clock that advances only
// by the frame times the test gives.

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace qx::test {

class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override { StartEngine(); }
  void TearDown() override { engine_.reset(); }

  void StartEngine(EngineOptions options = {}) {
    engine_.reset();
    options.headless = true;
    engine_ = std::make_unique<Engine>(std::move(options));
  }

  Engine& engine() { return *engine_; }
  Scene& scene() { return engine_->scene(); }

  // Frames of 0.02 s by default: one fixed step each.
  void StepFrames(int frames, float frameSeconds = 0.02f) {
    for (int i = 0; i < frames; ++i) engine_->Step(frameSeconds);
  }

 private:
  std::unique_ptr<Engine> engine_;
};

// A folder of files that lives as long as the object; tests write templates and scenes into it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Writes a file below the folder, creating its parent folders.
  void Write(const std::string& relativePath, const std::string& content) const;

 private:
  std::filesystem::path path_;
};

}  // namespace qx::test
