#pragma once
// Runs the engine in the open Window until the window is closed or the frames run out.

#include <optional>
#include <string>

#include "engine/core/Result.h"

namespace qx {

class Engine;
class Window;

struct WindowedRunOptions {
  std::optional<int> frames;  // forever when absent
  // Written as a PNG after the last frame. A capture run steps 1 / fixedFps seconds a frame, as fast as
  // it can draw, so the picture does not depend on the speed of the machine.
  std::string screenshot;
  int fixedFps = 60;
  // A capture run with frames draws only its last few (the picture is the same; the play before it is
  // not drawn, as in a minimised window), for long scripted runs where nobody watches the window.
  bool drawOnlyLastFrames = false;
  // Frames per second at most when the window has no vsync.
  int frameCap = 60;
};

// Fails when a requested scene load failed (the engine's lastLoadError) or the screenshot could not be
// written.
Status RunWindowed(Engine& engine, Window& window, const WindowedRunOptions& options);

}  // namespace qx
