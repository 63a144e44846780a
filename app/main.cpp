// The qx program: flags, then the engine with the first scene, in a window or headless.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/CommandLine.h"
#include "engine/app/Engine.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/app/TerminationSignal.h"
#include "engine/app/WindowedRunner.h"
#include "engine/assets/AssetsLocation.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PointerScript.h"
#include "engine/platform/ControllerHaptics.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/Window.h"
#include "game/core/GameConfig.h"
#include "game/core/GameSession.h"
#include "game/ui/AutoPlayer.h"

namespace {

int Fail(const std::string& message) {
  std::cerr << "qx: " << message << "\n";
  return 1;
}

qx::EngineOptions EngineOptionsFor(const qx::RunOptions& options) {
  qx::EngineOptions engineOptions;
  engineOptions.headless = options.headless;
  engineOptions.seed = options.seed.value_or(0);
  engineOptions.dataDir = options.dataDir;
  return engineOptions;
}

// Frames of the script count from the program's first frame.
qx::Status SchedulePointerScript(qx::Engine& engine, const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return qx::MakeError("--pointer-script: cannot read \"" + file + "\"");
  std::stringstream text;
  text << in.rdbuf();
  auto script = qx::ParsePointerScript(text.str(), file);
  if (!script) return qx::MakeError("--pointer-script: " + script.error());
  qx::InputSystem* input = engine.GetSystem<qx::InputSystem>();
  if (!input) return qx::MakeError("--pointer-script: the engine has no input system");
  input->Schedule(script.value());
  return qx::Ok();
}

// The driver lives across the scene reloads of a return to the menu.
void StartAutoPlayer(qx::Engine& engine, const qx::RunOptions& options) {
  qx::Object& driver = engine.scene().CreateObject("AutoPlayer");
  engine.scene().DontDestroyOnLoad(&driver);
  qx::AutoPlayer* player = driver.AddComponent<qx::AutoPlayer>();
  player->seed = options.seed.value_or(0);  // main has drawn one from the clock when none was given
  player->levelLimit = options.autoplayLevels.value_or(-1);
  player->recordPath = options.recordPointer;
}

qx::Status OpenFirstScene(qx::Engine& engine, const qx::RunOptions& options) {
  if (auto settings = engine.LoadProjectSettings(); !settings) return settings;
  if (auto opened = engine.LoadScene(options.scene.empty() ? engine.firstScene() : options.scene); !opened) {
    return opened;
  }
  if (options.autoplay) StartAutoPlayer(engine, options);
  if (options.pointerScript.empty()) return qx::Ok();
  return SchedulePointerScript(engine, options.pointerScript);
}

int RunHeadless(const qx::RunOptions& options) {
  qx::Engine engine(EngineOptionsFor(options));
  if (auto opened = OpenFirstScene(engine, options); !opened) return Fail(opened.error());
  if (!qx::RunHeadlessFrames(engine, options.frames.value_or(600), options.fixedFps)) {
    // A data error was logged where it was found, in its one line.
    if (engine.lastLoadError().empty()) return 1;
    return Fail(engine.lastLoadError());
  }
  engine.SendApplicationQuit();
  return 0;
}

int RunInWindow(const qx::RunOptions& options) {
  qx::WindowOptions windowOptions;
  windowOptions.width = options.windowWidth;
  windowOptions.height = options.windowHeight;
  windowOptions.fullscreen = options.fullscreen;
  auto window = qx::Window::Open(windowOptions);
  if (!window) return Fail(window.error());
  // A player at a desktop feels the impacts through a game controller when one is connected.
  qx::PlatformServices::Current().SetHapticsBackend(qx::MakeControllerHaptics());
  // A player's window opens links in the system browser; an offscreen run (tests, screenshots) only
  // records them.
  const char* videoDriver = std::getenv("SDL_VIDEODRIVER");
  const bool offscreen = videoDriver && std::string_view(videoDriver) == "offscreen";
  if (!offscreen) {
    qx::PlatformServices::Current().urls().SetLauncher(std::make_unique<qx::ProcessUrlLauncher>());
  }
  // The engine goes before the window: its renderer frees GL objects in the window's context.
  qx::Engine engine(EngineOptionsFor(options));
  if (auto opened = OpenFirstScene(engine, options); !opened) return Fail(opened.error());
  qx::WindowedRunOptions runOptions;
  runOptions.frames = options.frames;
  runOptions.screenshot = options.screenshot;
  runOptions.fixedFps = options.fixedFps;
  // Nobody sees an offscreen window: only the frames of the picture are drawn, unless asked.
  runOptions.drawOnlyLastFrames = offscreen && !options.drawEveryFrame;
  if (auto ran = qx::RunWindowed(engine, *window.value(), runOptions); !ran) return Fail(ran.error());
  engine.SendApplicationQuit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  auto parsed = qx::ParseCommandLine(arguments);
  if (!parsed) {
    std::cerr << qx::UsageText() << "\n";
    return Fail(parsed.error());
  }
  qx::RunOptions& options = parsed.value();
  if (options.help) {
    std::cout << qx::UsageText() << "\n";
    return 0;
  }
  if (options.headless && !options.screenshot.empty()) {
    return Fail(
        "--screenshot needs a window; leave out --headless (SDL_VIDEODRIVER=offscreen runs without a "
        "display)");
  }
  // Found from where qx lies (or QX_ASSETS_DIR), so that an installed or moved build runs.
  auto assets = qx::LocateOwnAssets();
  if (!assets) return Fail(assets.error());
  qx::Resources::SetRoot(assets.value());
  if (options.language == "cn") qx::GameConfig::Language = qx::Language::CN;
  if (options.language == "en") qx::GameConfig::Language = qx::Language::EN;

  qx::Log::SetStderrLevel(qx::LogLevel::Warning);
  if (!options.seed) {
    // Each launch plays other random levels; the line says how to play this one again.
    options.seed = qx::ClockSeed();
    std::cerr << "qx: random seed " << *options.seed << " (--seed " << *options.seed
              << " plays this run again)\n";
  }
  // Before SDL starts, which then leaves these signals to us: a termination ends the run like a close.
  qx::InstallTerminationHandler();
  // The session outlives the engine, so the settings the last frame wrote are saved.
  std::optional<std::filesystem::path> dataDir;
  if (!options.dataDir.empty()) dataDir = std::filesystem::path(options.dataDir);
  auto session = qx::GameSession::Start(dataDir);
  if (!session) return Fail(session.error());
  return options.headless ? RunHeadless(options) : RunInWindow(options);
}
