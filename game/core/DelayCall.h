#pragma once
// Runs a callback once, a number of seconds of game time from now, for code that is no component
// and so cannot host a routine itself. The routine runs on the start-up component: when there is none,
// or it goes away before the wait ends (a scene reload), the callback never runs.

#include <functional>

#include "engine/routine/Routine.h"

namespace qx {

using DelayCallback = std::function<void()>;

struct DelayCall {
  // Never calls back inside Run, even for 0 seconds. The handle may stop the call early; an empty
  // handle means there was no host and the call was dropped.
  static RoutineHandle Run(float seconds, DelayCallback callback);
};

}  // namespace qx
