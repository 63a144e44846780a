#pragma once
// Readable names of types for diagnostics: "string" rather than the mangled std::basic_string<...>.

#include <string>
#include <typeinfo>

#include "engine/core/DemangledName.h"

namespace qx {

template <class T>
std::string TypeName() {
  return DemangledName(typeid(T));
}

template <>
inline std::string TypeName<std::string>() {
  return "string";
}

// "void(bool, int)": the name of a handler signature in the messenger's messages.
template <class... Args>
std::string SignatureName() {
  std::string name = "void(";
  bool first = true;
  ((name += (first ? "" : ", ") + TypeName<Args>(), first = false), ...);
  return name + ")";
}

}  // namespace qx
