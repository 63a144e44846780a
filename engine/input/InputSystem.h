#pragma once
// The pointer state of the running engine. Events are only queued when they arrive; the state readers
// see changes once per frame, in the platform-events step, so every reader in a frame (FixedUpdate,
// Update, the UI, LateUpdate) sees the same press. Events fed later in a frame count for the next one.
//
// The window's event pump feeds this system and must run in the same step before it: register the pump
// with an order below kInputSystemOrder.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/app/EngineSystem.h"
#include "engine/input/PointerEvent.h"

namespace qx {

inline constexpr int kInputSystemOrder = 100;

// The pointer as the current frame sees it.
struct PointerState {
  glm::vec2 position{0.0f};  // screen pixels, bottom-left origin; a touch screen keeps the last touch
  std::array<bool, kPointerButtonCount> pressed{};   // went down in this frame
  std::array<bool, kPointerButtonCount> held{};      // down at the end of this frame's events
  std::array<bool, kPointerButtonCount> released{};  // went up in this frame
  int touchCount = 0;
  bool backPressed = false;  // the back button went down in this frame
};

// An event to apply in a given frame (Time::frameCount() of that frame; the first frame is 1).
struct ScheduledPointerEvent {
  int frame = 0;
  PointerEvent event;
  // When set, a scene path: the event goes where that object stands when the event plays (below a
  // screen canvas, its pivot in screen pixels), so one script presses the same button at any window
  // size. The event is dropped, with a warning, when the object is missing or hidden then.
  std::string target;
};

class InputSystem : public EngineSystem {
 public:
  // The system of the current engine, or null when no engine runs.
  static InputSystem* Current();

  // Queues an event for the next latch.
  void Feed(const PointerEvent& event);
  // Queues an event for the frame it names; past frames apply at the next latch.
  void Schedule(const ScheduledPointerEvent& scheduled);
  void Schedule(const std::vector<ScheduledPointerEvent>& script);

  const PointerState& pointer() const { return state_; }

  // With multi-touch off only one finger is counted; the pointer follows the first finger either way.
  void SetMultiTouchEnabled(bool enabled) { multiTouchEnabled_ = enabled; }
  bool multiTouchEnabled() const { return multiTouchEnabled_; }

  void PollEvents() override;

 private:
  // False when the event's object is not there to press.
  static bool PlaceOnTarget(ScheduledPointerEvent& scheduled);
  void Apply(const PointerEvent& event);
  void ApplyTouch(const PointerEvent& event);
  void Press(int button);
  void Release(int button);

  PointerState state_;
  std::vector<PointerEvent> queue_;
  std::vector<ScheduledPointerEvent> scheduled_;
  std::vector<int64_t> fingersDown_;
  std::optional<int64_t> pointerFinger_;  // the finger the pointer follows while it is down
  bool multiTouchEnabled_ = true;
};

}  // namespace qx
