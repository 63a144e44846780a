/*
 * Turns a JSON list into scheduled pointer events, all or nothing: the first bad entry ends the
 * parse with an error. Each entry's fields are type-checked before they are read. Entries keep
 * their order in the list, as sorting by frame is left to InputSystem::Schedule.
 */
#include "engine/input/PointerScript.h"

#include <string>

#include <nlohmann/json.hpp>
#include "engine/assets/JsonNumber.h"

namespace qx {
namespace {

Result<PointerAction> ParseAction(const std::string& text) {
  if (text == "move") return PointerAction::Move;
  if (text == "down") return PointerAction::Down;
  if (text == "up") return PointerAction::Up;
  if (text == "cancel") return PointerAction::Cancel;
  if (text == "back") return PointerAction::Back;
  return MakeError("unknown action \"" + text + "\" (expected move, down, up, cancel or back)");
}

// Only "frame" and "action" are required. Other absent keys leave the struct's defaults, a mouse
// event with button 0 at (0, 0), and unknown keys are ignored.
Result<ScheduledPointerEvent> ParseEntry(const nlohmann::json& entry) {
  if (!entry.is_object()) return MakeError("must be an object");
  ScheduledPointerEvent scheduled;
  if (!entry.contains("frame") || !entry["frame"].is_number_integer())
    return MakeError("\"frame\" must be an integer");
  scheduled.frame = entry["frame"].get<int>();
  if (!entry.contains("action") || !entry["action"].is_string())
    return MakeError("\"action\" must be a text");
  auto action = ParseAction(entry["action"].get<std::string>());
  if (!action) return MakeError(action.error());
  scheduled.event.action = action.value();
  for (const char* axis : {"x", "y"}) {
    if (!entry.contains(axis)) continue;
    // The key's first letter picks the component to write: 0 for "x", 1 for "y".
    if (!JsonToFloat(entry[axis], scheduled.event.position[axis[0] == 'x' ? 0 : 1])) {
      return MakeError(std::string("\"") + axis + "\" must be a finite number in range");
    }
  }
  if (entry.contains("object")) {
    // An empty path is refused because an empty target means "no target" to the input system,
    // which would play the event at x, y instead.
    if (!entry["object"].is_string() || entry["object"].get<std::string>().empty())
      return MakeError("\"object\" must be a scene path");
    scheduled.target = entry["object"].get<std::string>();
  }
  if (entry.contains("button")) {
    const auto& button = entry["button"];
    if (!button.is_number_integer() || button.get<int>() < 0 || button.get<int>() >= kPointerButtonCount) {
      return MakeError("\"button\" must be 0, 1 or 2");
    }
    scheduled.event.button = button.get<int>();
  }
  // The presence of the key, not its value, makes this a touch, so finger 0 is valid. It comes
  // after "button" so that its 0 wins over a button given in the same entry.
  if (entry.contains("touch")) {
    if (!entry["touch"].is_number_integer()) return MakeError("\"touch\" must be an integer finger number");
    scheduled.event.device = PointerDevice::Touch;
    scheduled.event.finger = entry["touch"].get<int64_t>();
    scheduled.event.button = 0;
  }
  return scheduled;
}

}  // namespace

Result<std::vector<ScheduledPointerEvent>> ParsePointerScript(std::string_view json, std::string_view where) {
  // The last argument turns exceptions off, so malformed text yields a discarded value to test
  // for.
  const auto parsed = nlohmann::json::parse(json, nullptr, false);
  if (parsed.is_discarded()) return MakeError(std::string(where) + ": not valid JSON");
  if (!parsed.is_array()) return MakeError(std::string(where) + ": expected a list of pointer events");
  std::vector<ScheduledPointerEvent> script;
  for (size_t i = 0; i < parsed.size(); ++i) {
    auto entry = ParseEntry(parsed[i]);
    // The index counts from 0, so a fault in the third entry is reported as "event 2".
    if (!entry) return MakeError(std::string(where) + ": event " + std::to_string(i) + ": " + entry.error());
    script.push_back(entry.value());
  }
  return script;
}

}  // namespace qx
