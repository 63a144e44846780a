#pragma once
// The messenger's type-erased view of a handler: its signature type, its identity and a way to call it.
//
// A signature is the list of parameter types with const and references taken off, so a handler taking
// `const MessageBoxData&` and one taking `MessageBoxData` listen to the same event form, and a
// broadcaster never has to know how the listeners spell their parameters.

#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/Delegate.h"
#include "game/core/TypeName.h"

namespace qx {

class EventHandler {
 public:
  virtual ~EventHandler() = default;
  virtual const std::type_info& Signature() const = 0;
  virtual std::string SignatureName() const = 0;
  virtual bool Empty() const = 0;
  virtual const DelegateIdentity& Identity() const = 0;

  // Equal the way delegates are equal: same signature and same (target, method), or both empty.
  bool SameAs(const EventHandler& other) const {
    if (Empty() || other.Empty()) return Empty() && other.Empty();
    return Signature() == other.Signature() && Identity() == other.Identity();
  }
};

// Every handler whose parameters decay to Values... derives from this, so a broadcast with that form
// can call it once the signatures have been compared.
template <class... Values>
class EventCallable : public EventHandler {
 public:
  virtual void Call(const Values&... values) const = 0;

  const std::type_info& Signature() const final { return typeid(void(Values...)); }
  std::string SignatureName() const final { return qx::SignatureName<Values...>(); }
};

template <class... Params>
class DelegateEventHandler final : public EventCallable<std::remove_cvref_t<Params>...> {
  static_assert(((!std::is_reference_v<Params> ||
                  (std::is_lvalue_reference_v<Params> && std::is_const_v<std::remove_reference_t<Params>>)) &&
                 ...),
                "event handlers take their arguments by value or by const reference");

 public:
  explicit DelegateEventHandler(Delegate<void(Params...)> delegate) : delegate_(std::move(delegate)) {}

  void Call(const std::remove_cvref_t<Params>&... values) const override { delegate_(values...); }

  bool Empty() const override { return !delegate_; }
  const DelegateIdentity& Identity() const override { return delegate_.identity(); }

 private:
  Delegate<void(Params...)> delegate_;
};

}  // namespace qx
