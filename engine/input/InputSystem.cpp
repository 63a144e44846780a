/*
 * Folds queued and scripted pointer events into one state per frame. Feed and Schedule only store
 * events; PollEvents clears the one-frame flags, takes the scripted events that are due, appends
 * the fed ones and replays them in that order through Apply. Touch events go on to ApplyTouch,
 * which tracks the fingers and lets one of them act as button 0. Button flags are raised only in
 * Press and Release, which keeps them consistent with the held state.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace qx {
namespace {

// The variable exists so that its initialiser runs during static initialisation and registers the
// factory.
const bool registered = [] {
  SystemRegistry::Register({"Input", kInputSystemOrder, [](Engine&) -> std::unique_ptr<EngineSystem> {
                              return std::make_unique<InputSystem>();
                            }});
  return true;
}();

bool ValidButton(int button) { return button >= 0 && button < kPointerButtonCount; }

}  // namespace

InputSystem* InputSystem::Current() {
  Engine* engine = Engine::Current();
  return engine ? engine->GetSystem<InputSystem>() : nullptr;
}

void InputSystem::Feed(const PointerEvent& event) { queue_.push_back(event); }

void InputSystem::Schedule(const ScheduledPointerEvent& scheduled) {
  // Kept sorted by frame; events of one frame keep the order they were given in.
  auto after =
      std::upper_bound(scheduled_.begin(), scheduled_.end(), scheduled.frame,
                       [](int frame, const ScheduledPointerEvent& entry) { return frame < entry.frame; });
  // The search lands past equal frames: adding frame 5 to 3, 5, 8 gives 3, 5, the new 5, 8. A down
  // and an up given for one frame therefore play in that order.
  scheduled_.insert(after, scheduled);
}

void InputSystem::Schedule(const std::vector<ScheduledPointerEvent>& script) {
  for (const ScheduledPointerEvent& entry : script) Schedule(entry);
}

void InputSystem::PollEvents() {
  // Only the one-frame flags are reset; held buttons, position and touch count carry over.
  state_.pressed.fill(false);
  state_.released.fill(false);
  state_.backPressed = false;

  const int frame = Time::frameCount();
  auto due = scheduled_.begin();
  while (due != scheduled_.end() && due->frame <= frame) ++due;
  std::vector<PointerEvent> events;
  events.reserve(queue_.size() + size_t(due - scheduled_.begin()));
  for (auto it = scheduled_.begin(); it != due; ++it) {
    if (PlaceOnTarget(*it)) events.push_back(it->event);
  }
  // Has to follow the loop above, because erasing invalidates the iterator that marks its end.
  scheduled_.erase(scheduled_.begin(), due);
  events.insert(events.end(), queue_.begin(), queue_.end());
  queue_.clear();

  for (const PointerEvent& event : events) Apply(event);
}

// Replaces the event's position with the object's world x and y at the time of playing. An event
// without a target keeps the position it came with.
bool InputSystem::PlaceOnTarget(ScheduledPointerEvent& scheduled) {
  if (scheduled.target.empty()) return true;
  Scene* scene = Scene::Current();
  Object* object = scene ? scene->Find(scheduled.target) : nullptr;
  if (!object || !object->activeInHierarchy()) {
    Log::Warning("pointer script: frame " + std::to_string(scheduled.frame) + ": no \"" + scheduled.target +
                 "\" to press");
    return false;
  }
  const glm::vec3 at = object->transform().position();
  scheduled.event.position = glm::vec2(at.x, at.y);
  return true;
}

void InputSystem::Apply(const PointerEvent& event) {
  if (event.action == PointerAction::Back) {
    state_.backPressed = true;
    return;
  }
  if (event.action == PointerAction::Cancel) {
    // Going through Release raises the released flag for just the buttons that were held.
    // Forgetting the fingers as well means a late up from one of them is ignored.
    for (int button = 0; button < kPointerButtonCount; ++button) Release(button);
    fingersDown_.clear();
    pointerFinger_.reset();
    state_.touchCount = 0;
    return;
  }
  if (event.device == PointerDevice::Touch) {
    ApplyTouch(event);
    return;
  }
  state_.position = event.position;
  // Checked before the button indexes the arrays; the position has been taken over by then,
  // whatever the button.
  if (!ValidButton(event.button)) return;
  if (event.action == PointerAction::Down) Press(event.button);
  if (event.action == PointerAction::Up) Release(event.button);
}

// If finger 7 lands first and 9 second, 7 is the pointer and the count is 2. When 7 lifts, button
// 0 is released and 9 does not take over; a new finger presses again only once 9 has lifted too.
void InputSystem::ApplyTouch(const PointerEvent& event) {
  const auto known = std::find(fingersDown_.begin(), fingersDown_.end(), event.finger);
  const bool isPointer = pointerFinger_ && *pointerFinger_ == event.finger;
  switch (event.action) {
    case PointerAction::Down:
      if (known != fingersDown_.end()) return;
      // Only a finger on an empty screen becomes the pointer; later fingers never press.
      if (fingersDown_.empty()) {
        pointerFinger_ = event.finger;
        state_.position = event.position;
        Press(0);
      }
      fingersDown_.push_back(event.finger);
      break;
    case PointerAction::Move:
      if (isPointer) state_.position = event.position;
      break;
    case PointerAction::Up:
      if (known == fingersDown_.end()) return;
      fingersDown_.erase(known);
      if (isPointer) {
        state_.position = event.position;
        pointerFinger_.reset();
        Release(0);
      }
      break;
    case PointerAction::Cancel:
    case PointerAction::Back:
      break;
  }
  const int fingers = int(fingersDown_.size());
  // Only the reported count is capped; the list keeps every finger, since it decides when the
  // screen is empty.
  state_.touchCount = multiTouchEnabled_ ? fingers : std::min(fingers, 1);
}

// A repeated down while held raises no second press. A down and up within one frame leave both
// flags set and held false, so a quick tap is still seen.
void InputSystem::Press(int button) {
  if (state_.held[size_t(button)]) return;
  state_.held[size_t(button)] = true;
  state_.pressed[size_t(button)] = true;
}

void InputSystem::Release(int button) {
  if (!state_.held[size_t(button)]) return;
  state_.held[size_t(button)] = false;
  state_.released[size_t(button)] = true;
}

}  // namespace qx
