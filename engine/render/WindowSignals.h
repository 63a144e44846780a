#pragma once
// What the window's events mean to the game. The window turns its platform events into these signals;
// WindowLifecycle passes each change on once: focus as application focus, minimise and restore as
// application pause, close as a quit request.

namespace qx {

class Engine;

enum class WindowSignal { FocusGained, FocusLost, Minimized, Restored, CloseRequested };

class WindowLifecycle {
 public:
  void Apply(WindowSignal signal, Engine& engine);

  bool focused() const { return focused_; }
  bool minimized() const { return minimized_; }

 private:
  bool focused_ = true;
  bool minimized_ = false;
};

}  // namespace qx
