/*
 * Each overridden hook hands its name to Note, which appends a line to the journal and then runs
 * the callback a test may have set. Since recorders on different objects write to the same
 * journal, it shows the order of calls across objects. It keeps growing until a test clears it.
 */
#pragma once
// A component that writes every lifecycle call it gets into a shared journal, as "<object>.<Hook>".

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace qx::test {

std::vector<std::string>& Journal();

class CallRecorder : public Component {
 public:
  // Optional; an empty one is skipped. AddComponent on an active object runs Awake and OnEnable at
  // once, so callbacks set afterwards miss those first calls.
  std::function<void(CallRecorder&)> onAwake, onEnable, onStart, onUpdate, onDestroy;

  void Awake() override { Note("Awake", onAwake); }
  void OnEnable() override { Note("OnEnable", onEnable); }
  void Start() override { Note("Start", onStart); }
  void Update() override { Note("Update", onUpdate); }
  void LateUpdate() override { Note("LateUpdate", {}); }
  void FixedUpdate() override { Note("FixedUpdate", {}); }
  void OnDisable() override { Note("OnDisable", {}); }
  void OnDestroy() override { Note("OnDestroy", onDestroy); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)", {}); }
  void OnApplicationFocus(bool focused) override { Note(focused ? "Focus(true)" : "Focus(false)", {}); }
  void OnApplicationQuit() override { Note("Quit", {}); }

 private:
  void Note(const char* hook, const std::function<void(CallRecorder&)>& extra) {
    // Written before the callback runs, so calls the callback sets off are listed after the one
    // that caused them.
    Journal().push_back(object().name() + "." + hook);
    if (extra) extra(*this);
  }
};

}  // namespace qx::test
