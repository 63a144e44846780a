#pragma once
// Routines: behaviour spread over frames, written as C++20 coroutines.
//
//   Routine Blink(Ref<Object> target) {
//     co_await Wait(0.5f);                 // game seconds
//     if (!target) co_return;              // re-check every handle after a suspension
//     co_await NextFrame();
//   }
//   RoutineHandle handle = component->StartRoutine(Blink(target));
//
// A routine started on a component runs at once up to its first suspension, is resumed by the scheduler at
// the frame steps its waits name, and ends with its host (destroyed or deactivated). A routine may await
// another routine; the inner one runs in place and the outer resumes when it finishes.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"

namespace qx {

struct RoutineState;

class Routine {
 public:
  struct promise_type {
    std::coroutine_handle<> continuation;  // the routine awaiting this one, if any
    RoutineState* state = nullptr;         // shared by a routine and the routines it awaits

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> finished) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(handle_); }
  Handle release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it in place.
  struct Awaiter {
    Handle inner;
    bool await_ready() const noexcept { return !inner || inner.done(); }
    std::coroutine_handle<> await_suspend(Handle outer) noexcept;
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const& noexcept { return {handle_}; }
  Awaiter operator co_await() const&& noexcept { return {handle_}; }

 private:
  Handle handle_;
};

enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame, Until };

struct WaitCondition {
  WaitKind kind = WaitKind::None;
  double until = 0.0;  // clock time at which a timed wait is over
  int frame = 0;       // frame in which the wait began
  std::function<bool()> predicate;
};

struct RoutineState {
  Routine::Handle root;
  std::coroutine_handle<> resumePoint;  // the innermost suspended routine
  WaitCondition wait;
  HandleId host;
  bool running = false;
  bool stopped = false;
  bool finished = false;
};

// Suspends the routine until `seconds` of game time have passed (at least until the next frame).
struct Wait {
  explicit Wait(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle suspended) const;
  void await_resume() const noexcept {}
};

// As Wait, in real time, unaffected by the time scale.
struct WaitRealtime {
  explicit WaitRealtime(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle suspended) const;
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle suspended) const;
  void await_resume() const noexcept {}
};

// Resumes in the end-of-frame step, after rendering.
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle suspended) const;
  void await_resume() const noexcept {}
};

// Resumes at the first routine step in which the predicate holds; checked from the next frame on.
struct Until {
  explicit Until(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
  bool await_ready() const { return predicate && predicate(); }
  void await_suspend(Routine::Handle suspended) const;
  void await_resume() const noexcept {}
};

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
  void Stop();
  bool IsRunning() const;

 private:
  std::weak_ptr<RoutineState> state_;
};

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Clocks the waits read; the engine points them at its time state.
  void SetClocks(std::function<double()> gameTime, std::function<double()> realTime,
                 std::function<int()> frame);

  // Runs the routine up to its first suspension. A null host means the routine lives until stopped.
  RoutineHandle Start(Routine routine, HandleId host);
  void StopAllFor(HandleId host);
  void StopAll();

  // Frame steps: every routine whose wait is over resumes once.
  void ResumeDue();
  void ResumeEndOfFrame();

  size_t runningCount() const;

  double gameTime() const { return gameTime_ ? gameTime_() : 0.0; }
  double realTime() const { return realTime_ ? realTime_() : 0.0; }
  int frame() const { return frame_ ? frame_() : 0; }

  static RoutineScheduler* Current();
  static void SetCurrent(RoutineScheduler* scheduler);

 private:
  void Resume(const std::shared_ptr<RoutineState>& state);
  void Release(RoutineState& state);
  bool HostAlive(const RoutineState& state) const;
  void Prune();

  std::vector<std::shared_ptr<RoutineState>> routines_;
  std::function<double()> gameTime_;
  std::function<double()> realTime_;
  std::function<int()> frame_;
};

}  // namespace qx
