/*
 * Drives one scene, its routine scheduler and the registered systems through frames. Step advances
 * the shared clock first, so everything called later in the frame reads the new times, and leaves
 * destruction and requested scene loads to EndFrame. The clock, random source, asset cache and
 * current pointers are process-wide: the constructor takes them over, and the destructor gives
 * back only the pointers. Engines that overlap must therefore end in reverse order of creation.
 */
#include "engine/app/Engine.h"

#include <algorithm>

#include "engine/assets/ObjectTree.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Tags.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"

namespace qx {
namespace {
Engine* currentEngine = nullptr;

// A missing key succeeds and leaves `out` as it was, so callers can't tell it from an empty list.
Status ReadNameList(const nlohmann::json& settings, const char* key, std::vector<std::string>& out) {
  if (!settings.contains(key)) return Ok();
  const auto& list = settings[key];
  if (!list.is_array())
    return MakeError(std::string("ProjectSettings.json: \"") + key + "\" must be a list of texts");
  for (size_t i = 0; i < list.size(); ++i) {
    if (!list[i].is_string()) {
      return MakeError(std::string("ProjectSettings.json: ") + key + "[" + std::to_string(i) +
                       "] must be a text");
    }
    out.push_back(list[i].get<std::string>());
  }
  return Ok();
}
}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
  previous_ = currentEngine;
  currentEngine = this;
  Time::State() = TimeState{};
  Random::InitState(options_.seed);
  if (!options_.assetsRoot.empty()) Resources::SetRoot(options_.assetsRoot);
  Resources::ClearCache();
  routines_ = std::make_unique<RoutineScheduler>();
  RoutineScheduler::SetCurrent(routines_.get());
  routines_->SetClocks([] { return Time::time(); }, [] { return Time::realtimeSinceStartup(); },
                       [] { return Time::frameCount(); });
  scene_ = std::make_unique<Scene>(*routines_);
  scene_->SetClock([] { return Time::time(); });
  Scene::SetCurrent(scene_.get());
  // Systems are created last, so a create function can already use the scene and the routines. At
  // that point GetSystem finds only the systems created before it.
  for (const SystemRegistration& registration : SystemRegistry::All())
    systems_.push_back(registration.create(*this));
}

Engine::~Engine() {
  // Objects go before the systems they are registered with, and with their OnDisable and OnDestroy, so
  // whatever they registered elsewhere (messenger handlers, static instances) is taken back.
  scene_->DestroyAll();
  // The scene was built on the scheduler, so it goes first.
  scene_.reset();
  routines_.reset();
  systems_.clear();
  Scene::SetCurrent(previous_ ? &previous_->scene() : nullptr);
  RoutineScheduler::SetCurrent(previous_ ? &previous_->routines() : nullptr);
  currentEngine = previous_;
}

Engine* Engine::Current() { return currentEngine; }

Status Engine::LoadProjectSettings() {
  auto file = Resources::Load<TextAsset>("ProjectSettings");
  if (!file) return MakeError(file.error());
  return ApplyProjectSettings(file.value()->text);
}

Status Engine::ApplyProjectSettings(std::string_view text) {
  const auto settings = nlohmann::json::parse(text, nullptr, false);
  if (settings.is_discarded() || !settings.is_object())
    return MakeError("ProjectSettings.json: not a JSON object");
  std::vector<std::string> tags;
  std::vector<std::string> layers;
  // Both lists are read before either is applied, so a malformed entry changes neither tags nor
  // layers.
  if (auto read = ReadNameList(settings, "tags", tags); !read) return read;
  if (auto read = ReadNameList(settings, "layers", layers); !read) return read;
  if (!tags.empty()) TagTable::Set(tags);
  if (!layers.empty()) {
    if (auto set = LayerMask::SetNames(layers); !set)
      return MakeError("ProjectSettings.json: " + set.error());
  }
  if (settings.contains("firstScene")) {
    if (!settings["firstScene"].is_string())
      return MakeError("ProjectSettings.json: \"firstScene\" must be a text");
    firstScene_ = settings["firstScene"].get<std::string>();
  }
  return Ok();
}

// The file is loaded before anything is torn down, so a name that can't be loaded leaves the
// running scene untouched. A build error comes after Clear, when the old objects are already gone.
Status Engine::LoadScene(const std::string& name) {
  auto file = Resources::Load<SceneFile>(name);
  if (!file) {
    lastLoadError_ = file.error();
    return MakeError(file.error());
  }
  for (auto& system : systems_) system->BeforeSceneUnload();
  scene_->Clear();
  auto built = BuildSceneFile(*scene_, *file.value());
  if (!built) {
    lastLoadError_ = built.error();
    return built;
  }
  currentSceneName_ = name;
  lastLoadError_.clear();
  for (auto& system : systems_) system->AfterSceneLoad();
  return Ok();
}

// A second request in the same frame replaces the first.
void Engine::RequestSceneLoad(const std::string& name) { pendingScene_ = name; }

void Engine::SetRealClock(std::function<double()> clock) { realClock_ = std::move(clock); }

void Engine::ReportDataError(std::string message) {
  if (dataError_.empty()) dataError_ = std::move(message);
}

void Engine::Step(float frameSeconds, bool draw) {
  TimeState& time = Time::State();
  // Game time takes at most kMaxFrameTime from one frame and nothing from a negative one, while
  // steppedRealTime_ takes the full length.
  const float clamped = std::clamp(frameSeconds, 0.0f, Time::kMaxFrameTime);
  steppedRealTime_ += frameSeconds;
  time.realtimeSinceStartup = realClock_ ? realClock_() : steppedRealTime_;
  ++time.frameCount;
  time.unscaledDeltaTime = clamped;
  // A timeScale of 0 stops game time and adds nothing to the fixed step accumulator, but
  // frameCount and unscaledTime go on.
  time.deltaTime = clamped * time.timeScale;
  time.unscaledTime += clamped;
  time.time += time.deltaTime;

  for (auto& system : systems_) system->PollEvents();
  RunFixedSteps(time.deltaTime);
  for (auto& system : systems_) system->PointerEvents();
  scene_->StartPending();
  scene_->UpdateAll();
  routines_->ResumeDue();
  for (auto& system : systems_) system->AfterRoutines(time.deltaTime);
  scene_->LateUpdateAll();
  for (auto& system : systems_) system->LateUpdate();
  if (!options_.headless && draw) {
    for (auto& system : systems_) system->Render();
  }
  EndFrame();
}

void Engine::RunFixedSteps(float scaledSeconds) {
  TimeState& time = Time::State();
  // Time short of a whole step is carried over. Frames of 1/60 s with 0.02 s steps give no step at
  // first (0.0167), then one (0.0333, leaving 0.0133), and so five steps in six frames.
  accumulator_ += scaledSeconds;
  int steps = 0;
  // A tiny slack keeps 0.02 s frames from losing a step to rounding.
  while (accumulator_ + 1e-7 >= Time::fixedDeltaTime && steps < Time::kMaxFixedStepsPerFrame) {
    accumulator_ -= Time::fixedDeltaTime;
    ++steps;
    time.fixedTime += Time::fixedDeltaTime;
    time.inFixedStep = true;
    scene_->FixedUpdateAll();
    for (auto& system : systems_) system->FixedStep(Time::fixedDeltaTime);
    time.inFixedStep = false;
  }
  // At the step limit the backlog is cut to one step, so a slow frame doesn't load the following
  // ones with its leftovers. With 0.25 s waiting, five steps of 0.02 s leave 0.15 s, which becomes
  // 0.02 s.
  if (steps == Time::kMaxFixedStepsPerFrame)
    accumulator_ = std::min(accumulator_, double(Time::fixedDeltaTime));
}

void Engine::EndFrame() {
  routines_->ResumeEndOfFrame();
  scene_->ProcessTimedDestroys(Time::time());
  scene_->FlushDestroyed();
  for (auto& system : systems_) system->EndOfFrame();
  if (pendingScene_) {
    // The request is copied and cleared before loading, so one made during the load survives until
    // the end of the next frame.
    const std::string name = *pendingScene_;
    pendingScene_.reset();
    // Step returns nothing, so its callers learn of a failed load from lastLoadError.
    if (auto loaded = LoadScene(name); !loaded) Log::Error(loaded.error());
  }
}

void Engine::SendApplicationPause(bool paused) {
  scene_->SendToAll([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Engine::SendApplicationFocus(bool focused) {
  focused_ = focused;
  scene_->SendToAll([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Engine::SendApplicationQuit() {
  if (focused_) SendApplicationFocus(false);
  scene_->SendToAll([](Component& component) { component.OnApplicationQuit(); });
}

}  // namespace qx
