#pragma once
// Field codec for enumerations written by name in files ("SolidColor" rather than 2). A type opts in
// with `template <> struct FieldCodec<Kind> : NamedEnumCodec<Kind, kKindNames> {};` next to its
// declaration, so every reader sees the same codec.

#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/FieldCodec.h"

namespace qx {

template <class T>
using EnumName = std::pair<T, std::string_view>;

template <class T, const auto& Names>
struct NamedEnumCodec {
  static Status Read(const nlohmann::json& value, T& out, FieldReadContext&) {
    if (value.is_string()) {
      const std::string text = value.get<std::string>();
      for (const auto& [kind, name] : Names) {
        if (name == text) {
          out = kind;
          return Ok();
        }
      }
    }
    std::string expected = "one of";
    for (const auto& entry : Names) expected += " \"" + std::string(entry.second) + "\"";
    return detail::ExpectedError(expected.c_str(), value);
  }
  static nlohmann::json Write(T value, const FieldWriteContext&) {
    for (const auto& [kind, name] : Names) {
      if (kind == value) return std::string(name);
    }
    return nullptr;
  }
};

}  // namespace qx
