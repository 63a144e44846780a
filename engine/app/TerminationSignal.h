#pragma once
// SIGTERM and SIGINT as a request to quit: the handler only raises a flag, and the frame loops end the
// run at the next frame, so the game quits (and saves) on the main thread as if its window were closed.

namespace qx {

// Safe to call more than once; leaves a handler someone else installed before in place.
void InstallTerminationHandler();
// A termination signal arrived since the start (or the last ClearTerminationRequest).
bool TerminationRequested();
void ClearTerminationRequest();

}  // namespace qx
