/*
 * Runs coroutines in steps, each sharing one RoutineState with the routines it awaits. Resuming
 * runs the innermost one until a co_await records there where to go on and what to wait for; the
 * frame steps then test that wait and resume what is due. Stopping only sets a flag while a
 * routine runs, because a coroutine frame may be destroyed only when suspended; otherwise the
 * frame is freed at once. The list entry goes at the next prune.
 */
#include "engine/routine/Routine.h"

#include <algorithm>
#include <cassert>
#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace qx {
namespace {
// Set for the length of each resume, which is how an awaited wait finds the clocks to read.
RoutineScheduler* currentScheduler = nullptr;
constexpr double kTimeSlack = 1e-6;

void Suspend(Routine::Handle suspended, WaitCondition wait) {
  RoutineState* state = suspended.promise().state;
  assert(state && "a routine awaited outside the scheduler");
  if (!state) return;
  state->resumePoint = suspended;
  state->wait = std::move(wait);
}

RoutineScheduler& Scheduler() {
  QX_CHECK(currentScheduler, "a routine waits with no routine scheduler running");
  return *currentScheduler;
}
}  // namespace

// Picks what runs next when a routine ends: the one awaiting it, or, through the no-op handle, the
// code that called resume(). Only the outermost routine marks the state finished, as an inner one
// ending leaves its outer with work to do.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> finished) noexcept {
  RoutineState* state = finished.promise().state;
  // A stopped chain (an exception inside) goes no further; the scheduler frees it.
  if (finished.promise().continuation && !(state && state->stopped)) return finished.promise().continuation;
  if (state && !finished.promise().continuation) state->finished = true;
  return std::noop_coroutine();
}

// If A awaits B and B throws, the flag set here keeps A from going on after its co_await, and the
// scheduler then frees both.
void Routine::promise_type::unhandled_exception() {
  // A routine's fault ends that routine only; the game goes on.
  try {
    throw;
  } catch (const std::exception& error) {
    Log::Error(std::string("routine stopped by an exception: ") + error.what());
  } catch (...) {
    Log::Error("routine stopped by an unknown exception");
  }
  if (state) state->stopped = true;
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// Sharing the outer's state lets a wait inside the inner routine suspend the whole chain.
// Returning the inner handle starts it, since it was created suspended.
std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle outer) noexcept {
  inner.promise().continuation = outer;
  inner.promise().state = outer.promise().state;
  return inner;
}

// The end time is fixed here: Wait(0.5f) at game time 2.0 is due at 2.5. Zero or negative seconds
// are due at once, but the recorded frame still holds the routine until the next one.
void Wait::await_suspend(Routine::Handle suspended) const {
  RoutineScheduler& scheduler = Scheduler();
  Suspend(suspended, {WaitKind::GameSeconds, scheduler.gameTime() + seconds, scheduler.frame(), {}});
}

void WaitRealtime::await_suspend(Routine::Handle suspended) const {
  RoutineScheduler& scheduler = Scheduler();
  Suspend(suspended, {WaitKind::RealSeconds, scheduler.realTime() + seconds, scheduler.frame(), {}});
}

void NextFrame::await_suspend(Routine::Handle suspended) const {
  Suspend(suspended, {WaitKind::NextFrame, 0.0, Scheduler().frame(), {}});
}

void EndOfFrame::await_suspend(Routine::Handle suspended) const {
  Suspend(suspended, {WaitKind::EndOfFrame, 0.0, Scheduler().frame(), {}});
}

// The state gets its own copy of the predicate, as this awaiter lives in the coroutine's frame.
void Until::await_suspend(Routine::Handle suspended) const {
  Suspend(suspended, {WaitKind::Until, 0.0, Scheduler().frame(), predicate});
}

// Does nothing once the state is gone. `resumePoint` dangles after the frame is destroyed, so
// `stopped` has to be checked before any resume.
void RoutineHandle::Stop() {
  auto state = state_.lock();
  if (!state) return;
  state->stopped = true;
  // A routine stopping itself is freed by the scheduler once it suspends.
  if (!state->running && state->root) {
    state->root.destroy();
    state->root = {};
  }
}

bool RoutineHandle::IsRunning() const {
  auto state = state_.lock();
  return state && !state->stopped && !state->finished;
}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineScheduler* RoutineScheduler::Current() { return currentScheduler; }
void RoutineScheduler::SetCurrent(RoutineScheduler* scheduler) { currentScheduler = scheduler; }

// Without a frame clock frame() stays 0, and ResumeDue passes over every wait as begun in the
// present frame.
void RoutineScheduler::SetClocks(std::function<double()> gameTime, std::function<double()> realTime,
                                 std::function<int()> frame) {
  gameTime_ = std::move(gameTime);
  realTime_ = std::move(realTime);
  frame_ = std::move(frame);
}

RoutineHandle RoutineScheduler::Start(Routine routine, HandleId host) {
  if (!routine.valid()) return {};
  auto state = std::make_shared<RoutineState>();
  state->root = routine.release();
  state->root.promise().state = state.get();
  state->resumePoint = state->root;
  state->host = host;
  // Listed before the first step, so that StopAllFor or StopAll called from inside the routine
  // reaches it.
  routines_.push_back(state);
  RoutineHandle handle(state);
  Resume(state);
  return handle;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
  if (state->stopped || state->finished || state->running) return;
  state->wait = {};
  state->running = true;
  // Saved and put back because a routine may start another, which nests this call.
  RoutineScheduler* previous = currentScheduler;
  currentScheduler = this;
  state->resumePoint.resume();
  currentScheduler = previous;
  state->running = false;
  if (state->finished || state->stopped) Release(*state);
}

void RoutineScheduler::Release(RoutineState& state) {
  // Destroying the root frees the routines it awaits, which live in its frame.
  if (state.running) return;
  if (state.root) {
    state.root.destroy();
    state.root = {};
  }
  state.stopped = true;
}

// A host that is not null must name a Component, as the cast is unchecked. An inactive host counts
// as dead, so its routine is ended, not paused; activating the host again does not bring it back.
bool RoutineScheduler::HostAlive(const RoutineState& state) const {
  if (state.host.index == 0) return true;
  auto* host = static_cast<Component*>(HandleTable::Resolve(state.host));
  // A host destroyed on its own (not its object) is as gone as one whose object goes.
  return host && !host->IsDestroying() && !host->object().IsDestroying() &&
         host->object().activeInHierarchy();
}

void RoutineScheduler::StopAllFor(HandleId host) {
  if (host.index == 0) return;
  for (auto& state : routines_) {
    if (state->host == host && !state->stopped) {
      state->stopped = true;
      Release(*state);
    }
  }
}

// A routine calling this is only flagged; the shared pointer held by whoever resumed it keeps its
// state alive until Resume frees the frame.
void RoutineScheduler::StopAll() {
  for (auto& state : routines_) {
    state->stopped = true;
    Release(*state);
  }
  routines_.clear();
}

// A running routine stays listed even if stopped, for a later prune to drop.
void RoutineScheduler::Prune() {
  std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& state) {
    if (state->stopped && !state->running && state->root) state->root.destroy(), state->root = {};
    return (state->stopped || state->finished) && !state->running;
  });
}

void RoutineScheduler::ResumeDue() {
  const int now = frame();
  const double game = gameTime();
  // The clocks are read once, so a whole step is judged against the same moment.
  const double real = realTime();
  // Routines started while we walk wait for the next step.
  const std::vector<std::shared_ptr<RoutineState>> snapshot = routines_;
  for (const auto& state : snapshot) {
    if (state->stopped || state->finished || state->running) continue;
    if (!HostAlive(*state)) {
      state->stopped = true;
      Release(*state);
      continue;
    }
    const WaitCondition& wait = state->wait;
    // Keeps a wait begun in this frame from ending in it: one begun in frame 10 is first looked at
    // in frame 11.
    if (wait.frame >= now) continue;
    bool due = false;
    switch (wait.kind) {
      case WaitKind::None:
      case WaitKind::NextFrame:
        due = true;
        break;
      // The slack absorbs float frame times summing to just under the target.
      case WaitKind::GameSeconds:
        // With a target of 2.5, a clock at 2.4999995 is already due.
        due = game + kTimeSlack >= wait.until;
        break;
      case WaitKind::RealSeconds:
        due = real + kTimeSlack >= wait.until;
        break;
      case WaitKind::Until:
        // An empty predicate counts as true, so it waits one frame and not forever.
        due = !wait.predicate || wait.predicate();
        break;
      case WaitKind::EndOfFrame:
        due = false;
        break;
    }
    if (due) Resume(state);
  }
  Prune();
}

void RoutineScheduler::ResumeEndOfFrame() {
  const int now = frame();
  const std::vector<std::shared_ptr<RoutineState>> snapshot = routines_;
  for (const auto& state : snapshot) {
    if (state->stopped || state->finished || state->running) continue;
    // Unlike in ResumeDue, a wait begun in this same frame qualifies.
    if (state->wait.kind != WaitKind::EndOfFrame || state->wait.frame > now) continue;
    if (!HostAlive(*state)) {
      state->stopped = true;
      Release(*state);
      continue;
    }
    // One that waits for the end of frame again, during this step, goes on next frame.
    Resume(state);
  }
  Prune();
}

// Leaves out ended routines that are still listed because no prune has run yet.
size_t RoutineScheduler::runningCount() const {
  return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(), [](const auto& state) {
    return !state->stopped && !state->finished;
  }));
}

}  // namespace qx
