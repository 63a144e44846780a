#pragma once
// The table behind the event messenger: event names mapped to their handlers in registration order.
//
// The walk rule. A broadcast walks the handler list that it looked up in the table, in order, and
// sees the changes that handlers make to that list while it runs:
// - a handler added to the walked event runs at the end of that same broadcast;
// - a removed handler that has not run yet does not run; the handlers after it still do, so a handler
//   that removes itself (or one before it) does not make the next one miss the broadcast;
// - ReplaceListeners on the walked event ends the walk: neither the old handlers still to come nor the
//   new handler run in that broadcast (the new one runs from the next broadcast on);
// - Cleanup removes the table's entries at once, but a walk over a list it had already looked up goes
//   on with that list's remaining handlers; a handler added after the Cleanup goes into a new entry,
//   which the running walk does not see.
// Removed handlers are only marked while a broadcast walks their list and are erased when the last walk
// of that list ends, so nothing that is being walked is freed or shifted.

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Delegate.h"
#include "game/core/EventHandler.h"
#include "game/core/TypeName.h"

namespace qx {

namespace detail {
// A string literal broadcast to string handlers is a string, not a char pointer.
template <class T>
using EventValue =
    std::conditional_t<std::is_same_v<T, const char*> || std::is_same_v<T, char*>, std::string, T>;

template <class T>
std::string EventArgumentText(const T& value) {
  if constexpr (requires(std::ostream & stream) { stream << value; }) {
    std::ostringstream text;
    text << std::boolalpha << value;
    return text.str();
  } else {
    return TypeName<T>();
  }
}

// The error-log lines for a handler that threw, by broadcast form.
std::string HandlerFailureText(std::string_view eventName, const std::exception_ptr& failure);
std::string HandlerFailureText(std::string_view eventName, std::string_view argument,
                               const std::exception_ptr& failure);
std::string HandlerFailureTextTwoArgs(std::string_view eventName, const std::exception_ptr& failure);
}  // namespace detail

class EventDispatcher {
 public:
  // Appends the handler; with clearFirst the event's handlers are dropped first. Throws EventException,
  // leaving the table unchanged, when the event's handlers have another signature.
  template <class... Params>
  void AddListener(std::string_view eventName, Delegate<void(Params...)> handler, bool clearFirst) {
    Add(eventName, std::make_shared<DelegateEventHandler<Params...>>(std::move(handler)), clearFirst);
  }

  // Removes the first equal handler, if any. Throws EventException when the signatures differ.
  template <class... Params>
  void RemoveListener(std::string_view eventName, Delegate<void(Params...)> handler) {
    Remove(eventName, DelegateEventHandler<Params...>(std::move(handler)));
  }

  // Runs the event's handlers in order. A handler that throws is logged and the walk goes on; a handler
  // of another signature stops the walk with EventException.
  template <class... Args>
  void Broadcast(std::string_view eventName, Args... args) {
    static_assert(sizeof...(Args) <= 2, "events carry at most two arguments");
    Raise<detail::EventValue<Args>...>(eventName, detail::EventValue<Args>(std::move(args))...);
  }

  // Keeps the event's entry and handlers through Cleanup.
  void MarkAsPermanent(std::string_view eventName);
  // Removes every event that is not marked permanent.
  void Cleanup();
  // True once a handler was added or removed under the name, even when none is left.
  bool HasEvent(std::string_view eventName) const;

 private:
  struct Listener {
    std::shared_ptr<const EventHandler> handler;
    bool removed = false;
  };
  struct ListenerList {
    std::vector<Listener> listeners;
    int activeBroadcasts = 0;
    uint64_t replacements = 0;  // ReplaceListeners calls so far; a change ends the walks in progress

    const Listener* FirstLive() const;
    void Drop(std::size_t index);
    void DropAll();
  };
  class BroadcastScope;

  using FailureText = std::function<std::string(const std::exception_ptr&)>;

  template <class... Values>
  void Raise(std::string_view eventName, const Values&... values) {
    Walk(
        eventName, typeid(void(Values...)),
        [&](const EventHandler& handler) {
          static_cast<const EventCallable<Values...>&>(handler).Call(values...);
        },
        [&](const std::exception_ptr& failure) {
          if constexpr (sizeof...(Values) == 0) {
            return detail::HandlerFailureText(eventName, failure);
          } else if constexpr (sizeof...(Values) == 1) {
            return detail::HandlerFailureText(eventName, detail::EventArgumentText(values...), failure);
          } else {
            return detail::HandlerFailureTextTwoArgs(eventName, failure);
          }
        });
  }

  void Add(std::string_view eventName, std::shared_ptr<const EventHandler> handler, bool clearFirst);
  void Remove(std::string_view eventName, const EventHandler& handler);
  void Walk(std::string_view eventName, const std::type_info& signature,
            const std::function<void(const EventHandler&)>& call, const FailureText& failureText);

  // Throws EventException when the event's live handlers have another signature than `handler`.
  void CheckSignature(std::string_view eventName, const EventHandler& handler, std::string_view verb,
                      std::string_view participle) const;
  void OnListenerAdding(std::string_view eventName, const EventHandler& handler) const;
  bool OnListenerRemoving(std::string_view eventName, const EventHandler& handler) const;
  void OnListenerRemoved(std::string_view eventName);
  ListenerList& GetListenerList(std::string_view eventName, bool clearFirst);

  std::vector<std::string> permanentEvents;
  // Lists are shared so that a broadcast keeps walking its list even if Cleanup erases the entry.
  std::map<std::string, std::shared_ptr<ListenerList>, std::less<>> eventTable;
};

}  // namespace qx
