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
#include "tests/support/TempFolder.h"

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

}  // namespace qx::test
