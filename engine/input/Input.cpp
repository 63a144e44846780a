/*
 * Answers the static queries by looking up the current InputSystem on every call and reading the
 * state it latched for the frame; nothing is cached here. Without a system the readers return
 * neutral defaults and the setter does nothing.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace qx {
namespace {

// Holds the null and range checks for the three button queries, so button -1 or 3 reads as false.
// The callers' lambdas spell out a reference return type because a plain lambda would return a
// copy of the array and not convert to this pointer type.
bool ButtonFlag(int button, const std::array<bool, kPointerButtonCount>& (*pick)(const PointerState&)) {
  const InputSystem* system = InputSystem::Current();
  if (!system || button < 0 || button >= kPointerButtonCount) return false;
  return pick(system->pointer())[size_t(button)];
}

}  // namespace

glm::vec2 Input::mousePosition() {
  const InputSystem* system = InputSystem::Current();
  return system ? system->pointer().position : glm::vec2(0.0f);
}

bool Input::GetMouseButtonDown(int button) {
  return ButtonFlag(
      button, [](const PointerState& state) -> const auto& { return state.pressed; });
}

bool Input::GetMouseButton(int button) {
  return ButtonFlag(
      button, [](const PointerState& state) -> const auto& { return state.held; });
}

bool Input::GetMouseButtonUp(int button) {
  return ButtonFlag(
      button, [](const PointerState& state) -> const auto& { return state.released; });
}

bool Input::GetBackButtonDown() {
  const InputSystem* system = InputSystem::Current();
  return system && system->pointer().backPressed;
}

int Input::touchCount() {
  const InputSystem* system = InputSystem::Current();
  return system ? system->pointer().touchCount : 0;
}

void Input::SetMultiTouchEnabled(bool enabled) {
  if (InputSystem* system = InputSystem::Current()) system->SetMultiTouchEnabled(enabled);
}

bool Input::multiTouchEnabled() {
  const InputSystem* system = InputSystem::Current();
  return system ? system->multiTouchEnabled() : true;
}

}  // namespace qx
