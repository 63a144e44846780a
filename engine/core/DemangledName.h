#pragma once
// Readable names of run-time types for diagnostics ("qx::Rigidbody").

#include <string>
#include <typeinfo>

namespace qx {

// The demangled name of a run-time type, or its raw name when it cannot be demangled.
std::string DemangledName(const std::type_info& type);

}  // namespace qx
