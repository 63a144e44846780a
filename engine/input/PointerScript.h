#pragma once
// Scripted pointer input for headless runs and automation: a JSON list of events, each
//   {"frame": 30, "action": "down", "x": 270, "y": 200}
// with "action" one of "move", "down", "up", "cancel"; optional "button" (0-2, default 0) and
// "touch" (a finger number; the event is then a touch). Instead of x and y, "object" names a scene path
// (as "ButtonCanvas/MenuPanel/BtnPlay"): the event goes where that object is when it plays.

#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/input/InputSystem.h"

namespace qx {

// `where` names the script in error messages (a file name).
Result<std::vector<ScheduledPointerEvent>> ParsePointerScript(std::string_view json, std::string_view where);

}  // namespace qx
