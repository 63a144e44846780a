#pragma once
// A fixture for the advert code: its own platform services (recording to a temporary folder) with the
// relay as the advert receiver, the shipped game switches, a fresh relay and SDK manager, and the
// loading-overlay and message-box events it raised.

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/app/Engine.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/platform/PlatformServices.h"
#include "game/core/AdEventRelay.h"
#include "game/core/EventMessenger.h"
#include "game/core/GameConst.h"
#include "game/core/MessageBoxData.h"
#include "game/core/SdkManager.h"
#include "support/ScopedGameConfig.h"
#include "support/TempFolder.h"

namespace qx::test {

class AdvertFixture : public ::testing::Test {
 protected:
  AdvertFixture()
      : services_(PlatformServicesSettings{folder_.path(), {}, [] { return std::string("t"); }}) {}

  void SetUp() override {
    previous_ = PlatformServices::Install(&services_);
    AdEventRelay::ResetForTests();
    SdkManager::ResetForTests();
    adverts().SetReceiver(&relay_);
    adverts().SetCompletionFrames(2);
    EventMessenger::AddListener(GameConst::EventShowLoading, loadingHandler_);
    EventMessenger::AddListener(GameConst::EventShowMessageBox, messageHandler_);
    logSink_ = Log::AddSink([this](LogLevel, std::string_view line) { logLines.emplace_back(line); });
    Log::SetStderrLevel(LogLevel::Error);
  }

  void TearDown() override {
    Log::SetStderrLevel(LogLevel::Info);
    Log::RemoveSink(logSink_);
    EventMessenger::RemoveListener(GameConst::EventShowLoading, loadingHandler_);
    EventMessenger::RemoveListener(GameConst::EventShowMessageBox, messageHandler_);
    AdEventRelay::ResetForTests();
    SdkManager::ResetForTests();
    PlatformServices::Install(previous_);
  }

  AdvertService& adverts() { return services_.adverts(); }
  PlatformServices& services() { return services_; }
  const std::filesystem::path& folder() const { return folder_.path(); }

  void PumpFrames(int frames) {
    for (int i = 0; i < frames; ++i) services_.Pump();
  }

  // Starts the services and lets the first interstitial load arrive.
  void StartSdks() {
    SdkManager::Instance().InitSdks({});
    PumpFrames(1);
  }

  std::vector<nlohmann::json> AnalyticsLines() const {
    std::vector<nlohmann::json> lines;
    std::ifstream in(folder_ / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }

  std::vector<bool> loading;
  std::vector<std::string> messages;
  std::vector<std::string> logLines;

 private:
  TempFolder folder_;
  ScopedGameConfig config_;
  PlatformServices services_;
  PlatformServices* previous_ = nullptr;
  AdEventRelay relay_;
  int logSink_ = 0;
  Delegate<void(bool)> loadingHandler_{[this](bool show) { loading.push_back(show); }};
  Delegate<void(bool, MessageBoxData)> messageHandler_{
      [this](bool, MessageBoxData data) { messages.push_back(data.Message); }};
};

// The same with a headless engine started after the services were installed, so the engine pumps them
// at the start of every frame.
class AdvertEngineFixture : public AdvertFixture {
 protected:
  void SetUp() override {
    AdvertFixture::SetUp();
    engine_ = std::make_unique<Engine>();
  }
  void TearDown() override {
    engine_.reset();
    AdvertFixture::TearDown();
  }

  Engine& engine() { return *engine_; }
  Scene& scene() { return engine_->scene(); }
  void StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine_->Step(0.02f);
  }

 private:
  std::unique_ptr<Engine> engine_;
};

}  // namespace qx::test
