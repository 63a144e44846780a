#pragma once
// The game's publish/subscribe hub: components that hold no reference to each other talk through named
// events (the Event* names of GameConst) with zero, one or two typed arguments.
//
// Every listener removes the handlers it added, with the same names and forms, before it goes away:
// the messenger does not know when a listener is destroyed. All calls come from the main thread.
//
// Handlers may add, remove and replace handlers and clean the table while a broadcast runs. The walk
// rule (game/core/EventDispatcher.h has it in full): an added handler runs at the end of the same
// broadcast; a removed one that has not run does not, and no other is skipped by it; ReplaceListeners
// ends the walk, its new handler running from the next broadcast; Cleanup empties the table while the
// walk in progress goes on over the list it had looked up.

#include <string_view>
#include <utility>

#include "engine/core/Delegate.h"
#include "game/core/EventDispatcher.h"

namespace qx {

class EventMessenger {
 public:
  template <class... Params>
  static void AddListener(std::string_view eventName, Delegate<void(Params...)> handler) {
    dispatcher().AddListener(eventName, std::move(handler), false);
  }

  // Drops the event's handlers, then adds this one.
  template <class... Params>
  static void ReplaceListeners(std::string_view eventName, Delegate<void(Params...)> handler) {
    dispatcher().AddListener(eventName, std::move(handler), true);
  }

  template <class... Params>
  static void RemoveListener(std::string_view eventName, Delegate<void(Params...)> handler) {
    dispatcher().RemoveListener(eventName, std::move(handler));
  }

  // Argument types must be the listeners' parameter types (a string literal counts as a string);
  // spell them out when the deduced type would differ: Broadcast<int>(name, count).
  template <class... Args>
  static void Broadcast(std::string_view eventName, Args... args) {
    dispatcher().Broadcast(eventName, std::move(args)...);
  }

  static void MarkAsPermanent(std::string_view eventName) { dispatcher().MarkAsPermanent(eventName); }
  static void Cleanup() { dispatcher().Cleanup(); }
  static bool HasEvent(std::string_view eventName) { return dispatcher().HasEvent(eventName); }

 private:
  // The one dispatcher of the process, made on first use and never replaced.
  static EventDispatcher& dispatcher();
};

}  // namespace qx
