// The qx program: flags, then the engine with the first scene.

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/CommandLine.h"
#include "engine/app/Engine.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "game/core/GameConfig.h"
#include "game/core/GameSession.h"

namespace {

int Fail(const std::string& message) {
  std::cerr << "qx: " << message << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  auto parsed = qx::ParseCommandLine(arguments);
  if (!parsed) {
    std::cerr << qx::UsageText() << "\n";
    return Fail(parsed.error());
  }
  const qx::RunOptions& options = parsed.value();
  if (options.help) {
    std::cout << qx::UsageText() << "\n";
    return 0;
  }
  if (!options.headless) {
    return Fail("this build has no window yet; run it with --headless");
  }
  if (options.language == "cn") qx::GameConfig::Language = qx::Language::CN;
  if (options.language == "en") qx::GameConfig::Language = qx::Language::EN;

  qx::Log::SetStderrLevel(qx::LogLevel::Warning);
  // The session outlives the engine, so the settings the last frame wrote are saved.
  std::optional<std::filesystem::path> dataDir;
  if (!options.dataDir.empty()) dataDir = std::filesystem::path(options.dataDir);
  auto session = qx::GameSession::Start(dataDir);
  if (!session) return Fail(session.error());
  qx::EngineOptions engineOptions;
  engineOptions.headless = true;
  engineOptions.seed = options.seed;
  engineOptions.dataDir = options.dataDir;
  qx::Engine engine(engineOptions);
  if (auto settings = engine.LoadProjectSettings(); !settings) return Fail(settings.error());
  if (auto loaded = engine.LoadScene(engine.firstScene()); !loaded) return Fail(loaded.error());
  if (!qx::RunHeadlessFrames(engine, options.frames.value_or(600), options.fixedFps)) {
    return Fail(engine.lastLoadError());
  }
  engine.SendApplicationQuit();
  return 0;
}
