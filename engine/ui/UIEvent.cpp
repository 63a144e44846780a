/*
 * Reads, writes and runs the calls that a scene file binds to a UI event. Reading checks the
 * method name and argument at once, but leaves the target to a deferred step that resolves its
 * path and checks that the object suits the method. Running looks each method up by name through
 * UIMethods, with the argument stored at reading.
 */
#include "engine/ui/UIEvent.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/UIMethods.h"

namespace qx::detail {

void InvokePersistentCalls(const std::vector<PersistentCall>& calls) {
  if (calls.empty()) return;
  // A copy, because a call may replace the very list it came from (a panel rebinding its button).
  const std::vector<PersistentCall> snapshot = calls;
  for (const PersistentCall& call : snapshot) {
    Object* target = call.target.Get();
    // Checked just before each call, since an earlier call in the same list may have destroyed
    // this target.
    if (!target || target->IsDestroying()) continue;
    // A failure is logged and the loop goes on, so one bad call does not hold back those after it.
    if (auto called = UIMethods::Call(*target, call.method, call.argument); !called) {
      Log::Error("UI event: " + called.error());
    }
  }
}

Status ReadPersistentCalls(const nlohmann::json& value, std::vector<PersistentCall>& out,
                           FieldReadContext& context) {
  if (!value.is_array()) return ExpectedError("a list of {\"target\", \"method\"} calls", value);
  // Replaces whatever the list held and gives it its final size before any pointer into it is
  // taken.
  out.assign(value.size(), PersistentCall{});
  for (size_t i = 0; i < value.size(); ++i) {
    const nlohmann::json& entry = value[i];
    const std::string where = "call " + std::to_string(i) + ": ";
    if (!entry.is_object() || !entry.contains("target") || !entry.contains("method") ||
        !entry["target"].is_string() || !entry["method"].is_string()) {
      return MakeError(where + "expected {\"target\": path, \"method\": \"Type.Method\"}");
    }
    // Unknown keys are errors, so a misspelt "argument" is reported instead of being read as no
    // argument.
    for (const auto& [key, ignored] : entry.items()) {
      if (key != "target" && key != "method" && key != "argument")
        return MakeError(where + "unknown key \"" + key + "\"");
    }
    const std::string method = entry["method"].get<std::string>();
    if (!UIMethods::IsKnown(method)) return MakeError(where + "unknown UI method \"" + method + "\"");
    out[i].method = method;
    // A missing argument becomes JSON null, the value a method without parameters requires.
    out[i].argument = entry.value("argument", nlohmann::json());
    if (auto checked = UIMethods::CheckArgument(method, out[i].argument); !checked) {
      return MakeError(where + "\"" + method + "\": " + checked.error());
    }
    const std::string path = entry["target"].get<std::string>();
    // The list does not change size from here on, so its elements stay where the deferred step finds them.
    PersistentCall* call = &out[i];
    // The step holds a pointer into `out` and a reference to the context, so both must still be in
    // place when it runs. The path and the error prefix are copied because they are locals of this
    // pass. Until then the call has no target, and invoking it would skip it.
    context.Defer([call, path, where, &context]() -> Status {
      Object* target = context.ResolveObject(path);
      if (!target) return MakeError(where + "no object at path \"" + path + "\" in this file");
      if (auto checked = UIMethods::CheckTarget(*target, call->method); !checked)
        return MakeError(where + checked.error());
      call->target = Ref<Object>(target);
      return Ok();
    });
  }
  return Ok();
}

nlohmann::json WritePersistentCalls(const std::vector<PersistentCall>& calls,
                                    const FieldWriteContext& context) {
  nlohmann::json list = nlohmann::json::array();
  for (const PersistentCall& call : calls) {
    const Object* target = call.target.Get();
    const auto path = target ? context.PathOf(*target) : std::nullopt;
    nlohmann::json entry{{"target", path ? nlohmann::json(*path) : nlohmann::json(nullptr)},
                         {"method", call.method}};
    // Left out when null, which reading turns back into null.
    if (!call.argument.is_null()) entry["argument"] = call.argument;
    list.push_back(std::move(entry));
  }
  return list;
}

}  // namespace qx::detail
