#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

namespace qx {

class Object;

// After `seconds` of game time, drops `o` from `held` and destroys it. Start it on the component that owns
// `held`: the routine ends with that component, so the list outlives every resumption.
Routine DestroyHeldAfter(float seconds, std::vector<Ref<Object>>& held, Ref<Object> o);

}  // namespace qx
