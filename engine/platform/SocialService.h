#pragma once
// Stand-in social SDK: initialisation finishes on a later frame, as a real SDK's would, and every call
// is recorded to social.jsonl.

#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/platform/JsonLinesLog.h"

namespace qx {

class SocialService {
 public:
  using Completion = std::function<void()>;
  // Gets true when the game is shown again after the SDK covered it.
  using Visibility = std::function<void(bool shown)>;

  explicit SocialService(const std::filesystem::path& logDirectory, JsonLinesLog::Clock clock = {})
      : log_(logDirectory, "social.jsonl", std::move(clock)) {}

  bool IsInitialized() const { return initialized_; }
  // The completion runs once, on the next Pump, whether the initialisation worked or not. The stand-in
  // never covers the game, so the visibility callback is never called.
  void Init(Completion onComplete, Visibility onVisibility);
  void ActivateApp();
  void LogAppEvent(std::string_view name);

  // Called once per frame by the engine.
  void Pump();

  // Tests: the next initialisations end without the SDK becoming initialised.
  void SetInitialisationFails(bool fails) { initialisationFails_ = fails; }
  int activations() const { return activations_; }
  const JsonLinesLog& log() const { return log_; }

 private:
  JsonLinesLog log_;
  Completion pendingCompletion_;
  bool initPending_ = false;
  bool initialized_ = false;
  bool initialisationFails_ = false;
  int activations_ = 0;
};

}  // namespace qx
