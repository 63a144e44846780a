#include "engine/app/WindowedRunner.h"

#include <chrono>
#include <thread>

#include "engine/app/Engine.h"
#include "engine/app/TerminationSignal.h"
#include "engine/render/Window.h"

namespace qx {
namespace {

// Drawn before the capture, so that what settles over a drawn frame or two (uploads) has settled.
constexpr int kDrawnBeforeCapture = 3;

}  // namespace

Status RunWindowed(Engine& engine, Window& window, const WindowedRunOptions& options) {
  using Clock = std::chrono::steady_clock;
  const bool capture = !options.screenshot.empty();
  const auto frameBudget = std::chrono::duration<double>(1.0 / options.frameCap);
  auto last = Clock::now();
  for (int frame = 0; !options.frames || frame < *options.frames; ++frame) {
    const auto start = Clock::now();
    const float seconds = capture ? 1.0f / static_cast<float>(options.fixedFps)
                                  : std::chrono::duration<float>(start - last).count();
    last = start;
    if (TerminationRequested()) engine.RequestQuit();
    const bool draw = !capture || !options.drawOnlyLastFrames || !options.frames ||
                      frame + kDrawnBeforeCapture >= *options.frames;
    if (draw) window.BeginFrame();
    engine.Step(seconds, draw);
    if (!engine.lastLoadError().empty()) return MakeError(engine.lastLoadError());
    const bool lastFrame = engine.quitRequested() || (options.frames && frame + 1 == *options.frames);
    if (capture && lastFrame) {
      if (auto written = WritePng(options.screenshot, window.ReadPixels()); !written) return written;
    }
    if (engine.quitRequested()) break;
    if (draw) window.Present();
    // Without vsync, or while minimised and not drawing, nothing else holds the loop to the display.
    if (!capture && (!window.vsync() || window.minimized())) {
      std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(frameBudget));
    }
  }
  return Ok();
}

}  // namespace qx
