#pragma once
// Private to the engine: turns the window's SDL events into pointer events. Only the window's event
// pump includes this, so SDL stays out of the headers that game code sees.

#include <optional>

#include <SDL2/SDL.h>

#include "engine/input/PointerEvent.h"

namespace qx {

// The window in SDL's coordinates and its drawable in pixels (they differ on high-density screens).
struct PointerSpace {
  int windowWidth = 0;
  int windowHeight = 0;
  int pixelWidth = 0;
  int pixelHeight = 0;
};

PointerSpace PointerSpaceOf(SDL_Window* window);

// The pointer event an SDL event stands for, if any. Mouse events that SDL made up from touches are
// dropped (the touches arrive themselves), and so are touches made up from the mouse.
std::optional<PointerEvent> PointerEventFromSdl(const SDL_Event& event, const PointerSpace& space);

// What the window's pump calls for every event: feeds the current engine's input system with the
// pointer event the SDL event stands for. Returns whether there was one.
bool FeedPointerFromSdl(const SDL_Event& event, SDL_Window* window);

}  // namespace qx
