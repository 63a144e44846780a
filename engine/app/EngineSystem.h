#pragma once
// A subsystem of the engine (physics, tweens, input, audio, rendering). Each registers itself once with
// an order; every engine creates one of each and calls their hooks at its frame steps.

#include <functional>
#include <memory>
#include <string>

namespace qx {

class Engine;

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void PollEvents() {}                      // step 1
  virtual void FixedStep(float /*seconds*/) {}      // step 2, after FixedUpdate of the components
  virtual void PointerEvents() {}                   // step 3
  virtual void AfterRoutines(float /*seconds*/) {}  // step 6 (tweens)
  virtual void LateUpdate() {}                      // step 7, after the components' LateUpdate
  virtual void Render() {}                          // step 8
  virtual void EndOfFrame() {}                      // step 9, after deferred destruction
  virtual void BeforeSceneUnload() {}
  virtual void AfterSceneLoad() {}
};

struct SystemRegistration {
  std::string name;
  int order;  // smaller runs first within each step
  std::function<std::unique_ptr<EngineSystem>(Engine&)> create;
};

class SystemRegistry {
 public:
  static void Register(SystemRegistration registration);
  static const std::vector<SystemRegistration>& All();
};

}  // namespace qx
