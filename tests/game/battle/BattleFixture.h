#pragma once
// A headless engine with the game's tags and layers, for the battle's components. Tests that build
// their own content point the resources at a temporary folder with UseAssets.
//
// Each test is a run of its own: fresh platform services, and the start-up manager and advert relay as
// at program start. Their state is process-wide (the services start once per run), so without this a
// test after the first would find them started by an engine that is gone: no advert relay in its scene,
// no callback of a video delivered.

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/platform/PlatformServices.h"
#include "game/core/AdEventRelay.h"
#include "game/core/GameUtils.h"
#include "game/core/SdkManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScopedGameConfig.h"

namespace qx::test {

class BattleFixture : public EngineFixture {
 protected:
  void SetUp() override {
    previousServices_ = PlatformServices::Install(&services_);
    SdkManager::ResetForTests();
    AdEventRelay::ResetForTests();
    EngineFixture::SetUp();
    Resources::SetRoot(QX_DEFAULT_ASSETS_DIR);
    Resources::ClearCache();
    ASSERT_TRUE(engine().LoadProjectSettings());
    GameUtils::SetLogSinkForTests([this](std::string_view message, bool isError) {
      (isError ? errors_ : logs_).emplace_back(message);
    });
  }
  void TearDown() override {
    // With their lifecycle calls, so every messenger listener is taken off before the engine goes.
    scene().Clear();
    GameUtils::SetLogSinkForTests(nullptr);
    EngineFixture::TearDown();
    Resources::SetRoot(QX_DEFAULT_ASSETS_DIR);
    Resources::ClearCache();
    AdEventRelay::ResetForTests();
    SdkManager::ResetForTests();
    PlatformServices::Install(previousServices_);
  }

  // Resources come from this folder for the rest of the test.
  void UseAssets(const TempFolder& folder) {
    Resources::SetRoot(folder.path());
    Resources::ClearCache();
  }

  // Messages given to GameUtils::LogError and GameUtils::Log.
  const std::vector<std::string>& gameErrors() const { return errors_; }
  const std::vector<std::string>& gameLogs() const { return logs_; }

 private:
  ScopedGameConfig config_;
  PlatformServices services_;
  PlatformServices* previousServices_ = nullptr;
  std::vector<std::string> errors_;
  std::vector<std::string> logs_;
};

}  // namespace qx::test
