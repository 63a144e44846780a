/*
 * Turns window signals into engine calls, remembering focus and minimized state so that a repeated
 * signal is dropped.
 */
#include "engine/render/WindowSignals.h"

#include "engine/app/Engine.h"

namespace qx {

void WindowLifecycle::Apply(WindowSignal signal, Engine& engine) {
  switch (signal) {
    case WindowSignal::FocusGained:
    case WindowSignal::FocusLost: {
      // Platforms repeat focus events; components hear each change once.
      const bool focused = signal == WindowSignal::FocusGained;
      if (focused == focused_) return;
      focused_ = focused;
      engine.SendApplicationFocus(focused);
      return;
    }
    case WindowSignal::Minimized:
    case WindowSignal::Restored: {
      const bool minimized = signal == WindowSignal::Minimized;
      if (minimized == minimized_) return;
      // Stored before the engine is told, so code run by the call already reads the new state from
      // minimized(); focus is handled the same way.
      minimized_ = minimized;
      engine.SendApplicationPause(minimized);
      return;
    }
    case WindowSignal::CloseRequested:
      engine.RequestQuit();
      return;
  }
}

}  // namespace qx
