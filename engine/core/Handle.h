#pragma once
// Generation-checked handles. Every object and component takes a slot on creation and frees it on
// destruction, bumping the slot's generation, so a `Ref` to something destroyed reads as empty instead of
// dangling. All of it runs on the main thread.

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/core/Check.h"

namespace qx {

class Object;
class Component;

struct HandleId {
  uint32_t index = 0;  // 0 is the empty handle
  uint32_t generation = 0;
  friend bool operator==(const HandleId&, const HandleId&) = default;
};

class HandleTable {
 public:
  static HandleId Allocate(void* target);
  static void Release(HandleId id);
  static void* Resolve(HandleId id);
  static size_t LiveCount();
};

HandleId HandleOf(const Object* object);
HandleId HandleOf(const Component* component);

namespace detail {
template <class T>
T* CastFromHandle(void* raw) {
  if constexpr (std::is_base_of_v<Component, T>) {
    return static_cast<T*>(static_cast<Component*>(raw));
  } else {
    static_assert(std::is_same_v<std::remove_const_t<T>, Object>, "Ref<T> takes an Object or a Component");
    return static_cast<T*>(raw);
  }
}
}  // namespace detail

// A handle to an object or component that may be destroyed behind the holder's back.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : id_(target ? HandleOf(target) : HandleId{}) {}

  template <class U>
  requires(std::is_base_of_v<T, U> && !std::is_same_v<T, U>) Ref(const Ref<U>& other) : id_(other.id()) {}

  T* Get() const {
    void* raw = HandleTable::Resolve(id_);
    return raw ? detail::CastFromHandle<T>(raw) : nullptr;
  }
  T* operator->() const {
    T* target = Get();
    QX_CHECK(target, "dereferencing an empty or destroyed Ref<" + TypeNameOf<T>() + ">");
    return target;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsAlive() const { return Get() != nullptr; }

  HandleId id() const { return id_; }
  void Reset() { id_ = {}; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_; }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  HandleId id_;
};

}  // namespace qx
