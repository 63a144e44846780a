#pragma once
// The two kinds of event the advert relay raises. Rewarded-video events keep one subscriber: a request
// takes them over from the one before. Interstitial and banner events keep a list. Both raise from a copy,
// so a handler may subscribe, unsubscribe or start a new request while it runs.

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"

namespace qx {

template <class... Args>
class SoleHandlerEvent {
 public:
  using Handler = Delegate<void(Args...)>;

  SoleHandlerEvent() = default;
  // onReplaced runs whenever the subscriber changes.
  explicit SoleHandlerEvent(void (*onReplaced)()) : onReplaced_(onReplaced) {}

  // The handler already subscribed: nothing. Any other handler replaces the current one.
  void Subscribe(Handler handler) {
    if (!handler || handler == handler_) return;
    handler_ = std::move(handler);
    if (onReplaced_) onReplaced_();
  }
  // Removes the handler when it is the subscribed one.
  void Unsubscribe(const Handler& handler) {
    if (handler_ && handler == handler_) handler_ = nullptr;
  }
  bool HasSubscriber() const { return static_cast<bool>(handler_); }
  void Raise(Args... args) const {
    if (!handler_) return;
    Handler running = handler_;
    running(std::move(args)...);
  }
  void Clear() { handler_ = nullptr; }

 private:
  Handler handler_;
  void (*onReplaced_)() = nullptr;
};

template <class... Args>
class HandlerListEvent {
 public:
  using Handler = Delegate<void(Args...)>;

  // Added unless already subscribed.
  void Subscribe(Handler handler) {
    if (!handler || Contains(handler)) return;
    handlers_.push_back(std::move(handler));
  }
  void Unsubscribe(const Handler& handler) {
    auto it = std::find(handlers_.begin(), handlers_.end(), handler);
    if (it != handlers_.end()) handlers_.erase(it);
  }
  bool HasSubscriber() const { return !handlers_.empty(); }
  // In subscription order.
  void Raise(Args... args) const {
    const std::vector<Handler> running = handlers_;
    for (const Handler& handler : running) handler(args...);
  }
  void Clear() { handlers_.clear(); }

 private:
  bool Contains(const Handler& handler) const {
    return std::find(handlers_.begin(), handlers_.end(), handler) != handlers_.end();
  }

  std::vector<Handler> handlers_;
};

}  // namespace qx
