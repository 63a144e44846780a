/*
 * Turns SIGTERM and SIGINT into a flag that the frame loops poll.
 */
#include "engine/app/TerminationSignal.h"

#include <signal.h>

namespace qx {
namespace {

volatile sig_atomic_t terminationRequested = 0;

// Only async-signal-safe work here: the flag is read by the frame loop.
void OnTerminationSignal(int) { terminationRequested = 1; }

void InstallFor(int signalNumber) {
  struct sigaction current {};
  if (sigaction(signalNumber, nullptr, &current) != 0) return;
  // SA_SIGINFO is tested first because such a handler isn't stored in sa_handler. Ignored signals
  // stay ignored, and a second install changes nothing, as the handler is no longer SIG_DFL.
  if ((current.sa_flags & SA_SIGINFO) != 0 || current.sa_handler != SIG_DFL) return;
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  // System calls that the signal interrupts are restarted where possible instead of failing with
  // EINTR.
  action.sa_flags = SA_RESTART;
  sigaction(signalNumber, &action, nullptr);
}

}  // namespace

void InstallTerminationHandler() {
  InstallFor(SIGTERM);
  InstallFor(SIGINT);
}

bool TerminationRequested() { return terminationRequested != 0; }

void ClearTerminationRequest() { terminationRequested = 0; }

}  // namespace qx
