/*
 * Keeps one table from "Type.Method" to the functions that check an argument and make the call.
 * CheckTarget and Call both go through Bind, so a target is checked by the same lookup that later
 * finds the component to call. The ReadArgument overloads turn JSON into the parameter types and
 * serve both the check and the call.
 */
#include "engine/ui/UIMethods.h"

#include <map>

#include "engine/assets/JsonNumber.h"
#include "engine/core/Object.h"

namespace qx {
namespace {

// The type name is kept beside the functions so Bind can compare it with a component's without
// splitting the key.
struct Entry {
  std::string typeName;
  UIMethods::Invoker invoke;
  UIMethods::ArgumentCheck check;
};

// Created on first use, because QX_REGISTER_UI_METHOD adds entries from static initialisers, whose
// order across source files is not fixed. std::less<> lets find take a string_view without
// building a string.
std::map<std::string, Entry, std::less<>>& Table() {
  static std::map<std::string, Entry, std::less<>> table;
  return table;
}

}  // namespace

// Adding the same qualified name again replaces the earlier entry.
void UIMethods::Add(std::string_view typeName, std::string_view method, Invoker invoker,
                    ArgumentCheck check) {
  Table()[std::string(typeName) + "." + std::string(method)] =
      Entry{std::string(typeName), std::move(invoker), std::move(check)};
}

bool UIMethods::IsKnown(std::string_view qualifiedName) {
  return Table().find(qualifiedName) != Table().end();
}

namespace {

// Both pointers are borrowed, the component from the target object and the entry from the table,
// so a Bound is for immediate use.
struct Bound {
  Component* component = nullptr;
  const Entry* entry = nullptr;
};

// Takes the first component whose type name equals the registered one; inheritance is not
// considered. The invoker casts the component with static_cast, so this match is what makes that
// cast valid.
Result<Bound> Bind(const Object& target, std::string_view qualifiedName) {
  auto found = Table().find(qualifiedName);
  if (found == Table().end()) return MakeError("unknown UI method \"" + std::string(qualifiedName) + "\"");
  for (const auto& component : target.components()) {
    if (component->TypeName() == found->second.typeName) return Bound{component.get(), &found->second};
  }
  return MakeError("object \"" + target.name() + "\" has no " + found->second.typeName + " for \"" +
                   std::string(qualifiedName) + "\"");
}

}  // namespace

Status UIMethods::CheckTarget(const Object& target, std::string_view qualifiedName) {
  auto bound = Bind(target, qualifiedName);
  if (!bound) return MakeError(bound.error());
  return Ok();
}

Status UIMethods::CheckArgument(std::string_view qualifiedName, const nlohmann::json& argument) {
  auto found = Table().find(qualifiedName);
  if (found == Table().end()) return MakeError("unknown UI method \"" + std::string(qualifiedName) + "\"");
  return found->second.check(argument);
}

// The error may come from the lookup or from the invoker, which reads the argument again before
// calling the method.
Status UIMethods::Call(Object& target, std::string_view qualifiedName, const nlohmann::json& argument) {
  auto bound = Bind(target, qualifiedName);
  if (!bound) return MakeError(bound.error());
  return bound.value().entry->invoke(*bound.value().component, argument);
}

// Goes by how the JSON number is stored: 2 is accepted, 2.0 is refused. On refusal `out` is left
// unchanged.
Status UIMethods::ReadArgument(const nlohmann::json& argument, int& out) {
  if (!argument.is_number_integer()) return MakeError("the UI method wants a whole number argument");
  out = argument.get<int>();
  return Ok();
}

Status UIMethods::ReadArgument(const nlohmann::json& argument, float& out) {
  if (!JsonToFloat(argument, out)) return MakeError("the UI method wants a finite number argument");
  return Ok();
}

Status UIMethods::ReadArgument(const nlohmann::json& argument, bool& out) {
  if (!argument.is_boolean()) return MakeError("the UI method wants true or false");
  out = argument.get<bool>();
  return Ok();
}

Status UIMethods::ReadArgument(const nlohmann::json& argument, std::string& out) {
  if (!argument.is_string()) return MakeError("the UI method wants a text argument");
  out = argument.get<std::string>();
  return Ok();
}

}  // namespace qx
