/*
 * Converts SDL mouse, touch, Escape and focus-loss events into the engine's PointerEvent, or into
 * nothing when an event has no pointer meaning. FeedPointerFromSdl measures the window, hands the
 * event to PointerEventFromSdl and passes a result on to the current InputSystem. Both coordinate
 * helpers end in drawable pixels with y growing upward, although mouse events arrive in window
 * units and finger events as fractions of the window. No state is kept between calls.
 */
#include "engine/input/detail/SdlPointerEvents.h"

#include "engine/input/InputSystem.h"

namespace qx {
namespace {

// SDL puts the origin at the top-left; screen positions here have it at the bottom-left.
glm::vec2 FromWindow(float x, float y, const PointerSpace& space) {
  // A 400x300 window with an 800x600 drawable scales by 2, so the mouse at (100, 50) lands at
  // (200, 600 - 100) = (200, 500). A window size of zero falls back to a scale of 1 instead of
  // dividing by zero.
  const float scaleX = space.windowWidth > 0 ? float(space.pixelWidth) / float(space.windowWidth) : 1.0f;
  const float scaleY = space.windowHeight > 0 ? float(space.pixelHeight) / float(space.windowHeight) : 1.0f;
  return {x * scaleX, float(space.pixelHeight) - y * scaleY};
}

// SDL gives finger positions as fractions from 0 to 1, so the window size plays no part: (0.25,
// 0.25) on an 800x600 drawable becomes (200, 450).
glm::vec2 FromNormalised(float x, float y, const PointerSpace& space) {
  return {x * float(space.pixelWidth), (1.0f - y) * float(space.pixelHeight)};
}

std::optional<int> ButtonIndex(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return std::nullopt;
  }
}

std::optional<PointerEvent> FromMouseButton(const SDL_MouseButtonEvent& button, const PointerSpace& space) {
  // Without this test one tap could arrive twice, as a finger and as a mouse button.
  if (button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
  const auto index = ButtonIndex(button.button);
  if (!index) return std::nullopt;
  PointerEvent event;
  event.action = button.state == SDL_PRESSED ? PointerAction::Down : PointerAction::Up;
  event.position = FromWindow(float(button.x), float(button.y), space);
  event.button = *index;
  return event;
}

std::optional<PointerEvent> FromFinger(const SDL_TouchFingerEvent& finger, PointerAction action,
                                       const PointerSpace& space) {
  if (finger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
  PointerEvent event;
  event.action = action;
  event.position = FromNormalised(finger.x, finger.y, space);
  event.device = PointerDevice::Touch;
  event.finger = int64_t(finger.fingerId);
  return event;
}

}  // namespace

PointerSpace PointerSpaceOf(SDL_Window* window) {
  PointerSpace space;
  SDL_GetWindowSize(window, &space.windowWidth, &space.windowHeight);
  SDL_GL_GetDrawableSize(window, &space.pixelWidth, &space.pixelHeight);
  // A window without a GL context reports no drawable.
  if (space.pixelWidth <= 0 || space.pixelHeight <= 0) {
    space.pixelWidth = space.windowWidth;
    space.pixelHeight = space.windowHeight;
  }
  return space;
}

std::optional<PointerEvent> PointerEventFromSdl(const SDL_Event& event, const PointerSpace& space) {
  switch (event.type) {
    case SDL_MOUSEMOTION: {
      if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      PointerEvent moved;
      // Only the position is filled in; the action and the rest stay at PointerEvent's defaults.
      moved.position = FromWindow(float(event.motion.x), float(event.motion.y), space);
      return moved;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return FromMouseButton(event.button, space);
    case SDL_FINGERDOWN:
      return FromFinger(event.tfinger, PointerAction::Down, space);
    case SDL_FINGERUP:
      return FromFinger(event.tfinger, PointerAction::Up, space);
    case SDL_FINGERMOTION:
      return FromFinger(event.tfinger, PointerAction::Move, space);
    case SDL_KEYDOWN:
      // Holding the key makes SDL send repeats, each of which would otherwise count as another
      // Back.
      if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat)
        return PointerEvent{.action = PointerAction::Back};
      return std::nullopt;
    case SDL_WINDOWEVENT:
      // A release that happens while the window is not focused never reaches us.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        return PointerEvent{.action = PointerAction::Cancel};
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

bool FeedPointerFromSdl(const SDL_Event& event, SDL_Window* window) {
  const auto pointer = PointerEventFromSdl(event, PointerSpaceOf(window));
  if (!pointer) return false;
  // With no current input system the event is dropped, yet the result is still true because it was
  // a pointer event.
  if (InputSystem* input = InputSystem::Current()) input->Feed(*pointer);
  return true;
}

}  // namespace qx
