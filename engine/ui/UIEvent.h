#pragma once
// An event of a UI control (a button's onClick): calls bound in the scene file, then listeners added at
// run time. Listeners are Delegates, so one is removed by the same object and method it was added with.
// Invoke works from a snapshot: a listener may add or remove listeners, the change counts from the
// next Invoke.
//
// In a file the calls are a list:
//   "onClick": [{"target": "Canvas/Shop", "method": "CannonUI.OnClickUse"},
//               {"target": "Canvas/Hud", "method": "GameUI.ShowPanel", "argument": 2}]
// naming an object of the same file and a method registered with QX_REGISTER_UI_METHOD.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/FieldCodec.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"

namespace qx {

class Object;

struct PersistentCall {
  Ref<Object> target;
  std::string method;  // "Type.Method"
  nlohmann::json argument;
};

namespace detail {
// Runs the calls; one whose target is gone is skipped, one that fails is logged.
void InvokePersistentCalls(const std::vector<PersistentCall>& calls);
Status ReadPersistentCalls(const nlohmann::json& value, std::vector<PersistentCall>& out,
                           FieldReadContext& context);
nlohmann::json WritePersistentCalls(const std::vector<PersistentCall>& calls,
                                    const FieldWriteContext& context);
}  // namespace detail

template <class... Args>
class UIEvent {
 public:
  using Listener = Delegate<void(Args...)>;

  void AddListener(Listener listener) {
    if (listener) listeners_.push_back(std::move(listener));
  }
  // Removes the first listener equal to this one; nothing when there is none.
  void RemoveListener(const Listener& listener) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
      if (*it == listener) {
        listeners_.erase(it);
        return;
      }
    }
  }
  // Removes the listeners added at run time; the calls from the file stay.
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  void Invoke(Args... args) {
    detail::InvokePersistentCalls(persistentCalls);
    const std::vector<Listener> snapshot = listeners_;
    for (const Listener& listener : snapshot) listener(args...);
  }

  std::vector<PersistentCall> persistentCalls;

 private:
  std::vector<Listener> listeners_;
};

template <class... Args>
struct FieldCodec<UIEvent<Args...>> {
  static Status Read(const nlohmann::json& value, UIEvent<Args...>& out, FieldReadContext& context) {
    return detail::ReadPersistentCalls(value, out.persistentCalls, context);
  }
  static nlohmann::json Write(const UIEvent<Args...>& value, const FieldWriteContext& context) {
    return detail::WritePersistentCalls(value.persistentCalls, context);
  }
};

}  // namespace qx
