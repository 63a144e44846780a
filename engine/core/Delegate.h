#pragma once
// A callable with an identity, so a handler can be removed by the same (target, method) it was added
// with. Two delegates made from the same object and member function are equal; a free function is its
// own identity; a lambda is equal only to copies of itself unless it is bound under an explicit key.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

namespace qx {

struct DelegateIdentity {
  const void* target = nullptr;
  std::array<std::byte, 2 * sizeof(void*)> method{};
  uint64_t unique = 0;  // non-zero for a keyless lambda

  friend bool operator==(const DelegateIdentity&, const DelegateIdentity&) = default;
};

namespace detail {
inline uint64_t NextUniqueDelegateId() {
  static std::atomic<uint64_t> next{1};
  return next++;
}
template <class Pointer>
std::array<std::byte, 2 * sizeof(void*)> MethodBytes(Pointer pointer) {
  static_assert(sizeof(Pointer) <= 2 * sizeof(void*), "member pointer larger than expected");
  std::array<std::byte, 2 * sizeof(void*)> bytes{};
  std::memcpy(bytes.data(), &pointer, sizeof(Pointer));
  return bytes;
}
}  // namespace detail

template <class Signature>
class Delegate;

template <class... Args>
class Delegate<void(Args...)> {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  template <class T>
  Delegate(T* target, void (T::*method)(Args...)) {
    call_ = [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
    identity_.target = target;
    identity_.method = detail::MethodBytes(method);
  }

  template <class T>
  Delegate(const T* target, void (T::*method)(Args...) const) {
    call_ = [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
    identity_.target = target;
    identity_.method = detail::MethodBytes(method);
  }

  Delegate(void (*function)(Args...)) {
    if (!function) return;
    call_ = function;
    identity_.method = detail::MethodBytes(function);
  }

  // A keyless callable: equal only to copies of this delegate.
  template <class F>
  requires(std::is_invocable_v<F&, Args...> && !std::is_same_v<std::decay_t<F>, Delegate> &&
           !std::is_pointer_v<std::decay_t<F>> && !std::is_same_v<std::decay_t<F>, std::nullptr_t>)
      Delegate(F&& callable)
      : call_(std::forward<F>(callable)) {
    identity_.unique = detail::NextUniqueDelegateId();
  }

  // A callable that compares equal to every delegate bound under the same key and tag.
  template <class F>
  static Delegate Bind(const void* key, uintptr_t tag, F&& callable) {
    Delegate delegate;
    delegate.call_ = std::forward<F>(callable);
    delegate.identity_.target = key;
    delegate.identity_.method = detail::MethodBytes(tag);
    return delegate;
  }

  void operator()(Args... args) const {
    if (call_) call_(std::forward<Args>(args)...);
  }

  explicit operator bool() const { return static_cast<bool>(call_); }
  const DelegateIdentity& identity() const { return identity_; }
  const void* target() const { return identity_.target; }

  friend bool operator==(const Delegate& a, const Delegate& b) {
    if (!a.call_ || !b.call_) return !a.call_ && !b.call_;
    return a.identity_ == b.identity_;
  }

 private:
  std::function<void(Args...)> call_;
  DelegateIdentity identity_;
};

}  // namespace qx
