#pragma once
// Checks that guard memory safety stay on in every build, asserts or not: a failed one writes one line
// that says what failed and where, then ends the program, instead of going on through a bad pointer or
// index. Costly consistency checks stay asserts.

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/DemangledName.h"

namespace qx {

[[noreturn]] void CheckFailed(std::string_view message, const char* file, int line);

// The full name of a type ("qx::Rigidbody"), for the messages of failed checks.
template <class T>
std::string TypeNameOf() {
  return DemangledName(typeid(T));
}

}  // namespace qx

#define QX_CHECK(condition, message) \
  ((condition) ? static_cast<void>(0) : ::qx::CheckFailed((message), __FILE__, __LINE__))
