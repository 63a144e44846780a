#pragma once
// The engine: one scene, the clocks, the routine scheduler and the subsystems, driven one frame at a
// time. The frame order:
//   1. platform events (input, focus, minimise, quit)
//   2. fixed steps of 0.02 s from an accumulator, at most 5 a frame: FixedUpdate, then the physics step
//      and its collision and trigger events
//   3. pointer and UI events
//   4. Start of components that have not started
//   5. Update, in creation order
//   6. routines due this frame, then tweens
//   7. LateUpdate
//   8. render (windowed only)
//   9. end of frame: end-of-frame routines, timed and deferred destruction, a requested scene load

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/app/EngineSystem.h"
#include "engine/core/Result.h"

namespace qx {

class Scene;
class RoutineScheduler;

struct EngineOptions {
  bool headless = true;
  uint64_t seed = 0;
  std::filesystem::path assetsRoot;  // the built-in assets folder when empty
  std::filesystem::path dataDir;     // the user's data folder; the default place when empty
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current();

  const EngineOptions& options() const { return options_; }
  Scene& scene() const { return *scene_; }
  RoutineScheduler& routines() const { return *routines_; }

  // Tags, layers and the first scene's name from "ProjectSettings.json" of the assets.
  Status LoadProjectSettings();
  // The same from the text of such a file.
  Status ApplyProjectSettings(std::string_view text);
  const std::string& firstScene() const { return firstScene_; }

  // Destroys every object not kept across loads and builds the named scene file now.
  Status LoadScene(const std::string& name);
  // The same at the end of the current frame.
  void RequestSceneLoad(const std::string& name);
  const std::string& currentSceneName() const { return currentSceneName_; }
  // The error of the last scene load, requested or not; empty after a good one.
  const std::string& lastLoadError() const { return lastLoadError_; }

  // A fault in the game's data that the game survived (a level file it refused) and has logged. A
  // headless run ends on the first one with status 1; the window plays on.
  void ReportDataError(std::string message);
  // The first data error of the run; empty when there was none.
  const std::string& dataError() const { return dataError_; }

  // Runs one frame that took `frameSeconds` of wall time.
  // `draw` false plays the frame without drawing it, as when the window is minimised.
  void Step(float frameSeconds, bool draw = true);
  // Where real time comes from; by default it advances with the frame times given to Step.
  void SetRealClock(std::function<double()> clock);

  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);
  // A quitting application (window closed, termination signal, last frame) loses its focus first, so
  // whatever is kept when the focus goes is also kept at quit.
  void SendApplicationQuit();
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  template <class T>
  T* GetSystem() const {
    for (const auto& system : systems_) {
      if (auto* typed = dynamic_cast<T*>(system.get())) return typed;
    }
    return nullptr;
  }

 private:
  void RunFixedSteps(float frameSeconds);
  void EndFrame();

  EngineOptions options_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<Scene> scene_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::function<double()> realClock_;
  double accumulator_ = 0.0;
  double steppedRealTime_ = 0.0;
  std::string firstScene_ = "Main";
  std::string currentSceneName_;
  std::optional<std::string> pendingScene_;
  std::string lastLoadError_;
  std::string dataError_;
  bool quitRequested_ = false;
  bool focused_ = true;
  Engine* previous_ = nullptr;
};

}  // namespace qx
