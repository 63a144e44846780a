#pragma once
// The game's window with its OpenGL 3.3 core context. One window is open at a time; while it is open
// the screen saver stays off and Screen follows the window's drawable size. Open it before the engine
// that draws into it and close it after that engine is gone.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Result.h"
#include "engine/render/RgbaImage.h"
#include "engine/render/Screen.h"

namespace qx {

class Engine;

struct WindowOptions {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  bool fullscreen = false;
  bool vsync = true;
  std::string title = "QX";
};

class Window {
 public:
  // Errors say whether the window or the GL context could not be made.
  static Result<std::unique_ptr<Window>> Open(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The open window, or null.
  static Window* Current();

  // Whether buffer swaps wait for the display; without it the runner caps the frame rate itself.
  bool vsync() const;
  bool minimized() const;
  bool focused() const;
  // A number for this window's GL context, never reused; GL objects made in it die with it.
  uint64_t contextId() const;
  // The GL renderer's description ("llvmpipe (LLVM 15.0.6, 256 bits)").
  std::string rendererName() const;

  // Handles the window's events: pointer events go to the input system; focus, minimise and close
  // reach the engine as application focus, pause and a quit request.
  void PumpEvents(Engine& engine);
  // Makes the frame's draws go to the window (or to its multisampled frame); before each frame.
  void BeginFrame();
  // Shows the frame drawn since the last call.
  void Present();
  // The frame drawn so far, before Present.
  RgbaImage ReadPixels() const;

  struct Impl;

 private:
  explicit Window(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace qx
