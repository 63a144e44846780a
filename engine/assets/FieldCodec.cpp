/*
 * Supplies the non-template helpers the field codecs share: reaching a component's object and
 * wording the error for a value of the wrong kind.
 */
#include "engine/assets/FieldCodec.h"

#include "engine/core/Object.h"

namespace qx::detail {

Object* ObjectOfComponent(Component* component) { return &component->object(); }

std::string JsonKind(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null:
      return "null";
    case nlohmann::json::value_t::boolean:
      return "a boolean";
    case nlohmann::json::value_t::string:
      return "a text";
    case nlohmann::json::value_t::array:
      return "a list";
    case nlohmann::json::value_t::object:
      return "an object";
    // A number written as 2.0 parses as a float, so an integer field refuses it with this wording.
    case nlohmann::json::value_t::number_float:
      return "a fractional number";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
      return "a whole number";
    default:
      return "an unsupported value";
  }
}

Status ExpectedError(const char* what, const nlohmann::json& value) {
  std::string shown = value.dump();
  // 37 bytes plus the three dots keep the excerpt at 40.
  if (shown.size() > 40) shown = shown.substr(0, 37) + "...";
  return MakeError(std::string("expected ") + what + ", found " + JsonKind(value) + " " + shown);
}

}  // namespace qx::detail
