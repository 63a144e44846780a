/*
 * Keeps one handler list per event name and runs it so that handlers may change it mid-walk. Add
 * and Remove first compare signatures, then reach the list through GetListenerList, which creates
 * it when needed. Walk looks the list up without creating it and holds a BroadcastScope, whose
 * count tells Drop and DropAll whether to mark entries or erase them; a replacement counter lets a
 * handler end the walks in progress. An exception from a handler becomes a log line, whereas a
 * signature mismatch reaches the caller as EventException.
 */
#include "game/core/EventDispatcher.h"

#include <algorithm>

#include "game/core/EventException.h"
#include "game/core/GameUtils.h"

namespace qx {

namespace detail {
namespace {

// An exception_ptr cannot be read directly, so it is rethrown to get at the message, which is
// copied into the returned string while the exception is still alive.
std::string Message(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "unknown exception";
  }
}

// The thrown type and its message; what a stack trace would start with.
std::string Description(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    return DemangledName(typeid(error)) + ": " + error.what();
  } catch (...) {
    return "unknown exception";
  }
}

// There is no portable stack trace in C++20; the event name says where the failure surfaced.
std::string Where(std::string_view eventName) { return "in handler of " + std::string(eventName); }

}  // namespace

std::string HandlerFailureText(std::string_view eventName, const std::exception_ptr& failure) {
  return Where(eventName) + "|" + Message(failure);
}

// Event "Coins" with argument "5" and a failure saying "bad" gives "Event:Coins, 5 ==> ", then the
// thrown type, then ": bad".
std::string HandlerFailureText(std::string_view eventName, std::string_view argument,
                               const std::exception_ptr& failure) {
  return "Event:" + std::string(eventName) + ", " + std::string(argument) + " ==> " + Description(failure);
}

std::string HandlerFailureTextTwoArgs(std::string_view eventName, const std::exception_ptr& failure) {
  return Message(failure) + "\n" + Where(eventName);
}

}  // namespace detail

// Counts a walk of a list so that removals during it only mark entries; the last walk out erases them.
class EventDispatcher::BroadcastScope {
 public:
  explicit BroadcastScope(std::shared_ptr<ListenerList> list) : list_(std::move(list)) {
    ++list_->activeBroadcasts;
  }
  ~BroadcastScope() {
    // Broadcasts of one event can nest: with two walks, the inner one takes the count from 2 to 1
    // and erases nothing, since the outer one still indexes into this vector.
    if (--list_->activeBroadcasts == 0) {
      std::erase_if(list_->listeners, [](const Listener& listener) { return listener.removed; });
    }
  }
  // A copy would lower the count a second time without having raised it.
  BroadcastScope(const BroadcastScope&) = delete;
  BroadcastScope& operator=(const BroadcastScope&) = delete;

  ListenerList& list() const { return *list_; }

 private:
  std::shared_ptr<ListenerList> list_;
};

const EventDispatcher::Listener* EventDispatcher::ListenerList::FirstLive() const {
  auto live = std::find_if(listeners.begin(), listeners.end(),
                           [](const Listener& listener) { return !listener.removed; });
  return live == listeners.end() ? nullptr : &*live;
}

void EventDispatcher::ListenerList::Drop(std::size_t index) {
  if (activeBroadcasts > 0) {
    listeners[index].removed = true;
  } else {
    listeners.erase(listeners.begin() + static_cast<std::ptrdiff_t>(index));
  }
}

void EventDispatcher::ListenerList::DropAll() {
  if (activeBroadcasts > 0) {
    for (Listener& listener : listeners) listener.removed = true;
  } else {
    listeners.clear();
  }
}

void EventDispatcher::Add(std::string_view eventName, std::shared_ptr<const EventHandler> handler,
                          bool clearFirst) {
  // The check comes before GetListenerList, so a mismatch throws before clearFirst has dropped
  // anything; replacing therefore cannot change the signature while a live handler remains.
  OnListenerAdding(eventName, *handler);
  GetListenerList(eventName, clearFirst).listeners.push_back(Listener{std::move(handler)});
}

void EventDispatcher::Remove(std::string_view eventName, const EventHandler& handler) {
  if (!OnListenerRemoving(eventName, handler)) return;
  // Creates an entry for an unknown name too, which HasEvent then reports.
  ListenerList& list = GetListenerList(eventName, false);
  for (std::size_t index = 0; index < list.listeners.size(); ++index) {
    const Listener& listener = list.listeners[index];
    if (!listener.removed && listener.handler->SameAs(handler)) {
      list.Drop(index);
      break;
    }
  }
  OnListenerRemoved(eventName);
}

void EventDispatcher::Walk(std::string_view eventName, const std::type_info& signature,
                           const std::function<void(const EventHandler&)>& call,
                           const FailureText& failureText) {
  auto entry = eventTable.find(eventName);
  if (entry == eventTable.end()) return;
  // Shares ownership of the list, so a handler that calls Cleanup cannot free it under the loop.
  BroadcastScope scope(entry->second);
  ListenerList& list = scope.list();
  const uint64_t replacements = list.replacements;
  // By index, with the length read again each step: handlers may append to this very list.
  for (std::size_t index = 0; index < list.listeners.size() && list.replacements == replacements; ++index) {
    if (list.listeners[index].removed) continue;
    // Copied out: the list may grow and move its entries while the handler runs.
    std::shared_ptr<const EventHandler> handler = list.listeners[index].handler;
    // Must precede the call, which casts the handler to the broadcast's signature unchecked. The
    // throw lies outside the try, so it reaches the broadcaster, and the scope's destructor still
    // lowers the count on the way out.
    if (handler->Signature() != signature) {
      throw EventException("Triggering event '" + std::string(eventName) +
                           "' but listeners have a different signature.");
    }
    try {
      call(*handler);
    } catch (...) {
      GameUtils::LogError(failureText(std::current_exception()));
    }
  }
}

void EventDispatcher::CheckSignature(std::string_view eventName, const EventHandler& handler,
                                     std::string_view verb, std::string_view participle) const {
  auto entry = eventTable.find(eventName);
  if (entry == eventTable.end()) return;
  // One live handler speaks for all, because each addition was checked against the first live one.
  // Marked entries are skipped, so once the last live handler is removed during a walk, another
  // signature is accepted.
  const Listener* first = entry->second->FirstLive();
  if (first && first->handler->Signature() != handler.Signature()) {
    throw EventException(
        "Attempting to " + std::string(verb) + " listener with inconsistent signature for event type " +
        std::string(eventName) + ". Current listeners have type " + first->handler->SignatureName() +
        " and listener being " + std::string(participle) + " has type " + handler.SignatureName());
  }
}

void EventDispatcher::OnListenerAdding(std::string_view eventName, const EventHandler& handler) const {
  CheckSignature(eventName, handler, "add", "added");
}

bool EventDispatcher::OnListenerRemoving(std::string_view eventName, const EventHandler& handler) const {
  CheckSignature(eventName, handler, "remove", "removed");
  return true;
}

// The entry stays, empty or not, until a Cleanup takes it.
void EventDispatcher::OnListenerRemoved(std::string_view) {}

EventDispatcher::ListenerList& EventDispatcher::GetListenerList(std::string_view eventName, bool clearFirst) {
  auto entry = eventTable.find(eventName);
  if (entry == eventTable.end()) {
    entry = eventTable.emplace(std::string(eventName), std::make_shared<ListenerList>()).first;
  } else if (clearFirst) {
    entry->second->DropAll();
    // DropAll alone would let a running walk go on to the handler that Add appends next; the
    // changed count stops it first.
    ++entry->second->replacements;
  }
  return *entry->second;
}

// Only the name is stored, so an event can be marked before it has an entry.
void EventDispatcher::MarkAsPermanent(std::string_view eventName) { permanentEvents.emplace_back(eventName); }

void EventDispatcher::Cleanup() {
  for (auto entry = eventTable.begin(); entry != eventTable.end();) {
    if (std::find(permanentEvents.begin(), permanentEvents.end(), entry->first) != permanentEvents.end()) {
      ++entry;
      continue;
    }
    // A broadcast walking this list holds it and goes on with its remaining handlers.
    entry = eventTable.erase(entry);
  }
}

bool EventDispatcher::HasEvent(std::string_view eventName) const {
  return eventTable.find(eventName) != eventTable.end();
}

}  // namespace qx
