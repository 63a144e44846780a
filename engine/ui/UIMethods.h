#pragma once
// Component methods that scene files may bind to UI events by name ("CannonUI.OnClickUse"), so a
// button in a file can call into the game. A component type registers the methods it offers:
//
//   QX_REGISTER_UI_METHOD(CannonUI, OnClickUse);
//
// A method takes nothing, or one int, float, bool or text argument given in the file.

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Result.h"

namespace qx {

class Object;

class UIMethods {
 public:
  using Invoker = std::function<Status(Component&, const nlohmann::json& argument)>;
  using ArgumentCheck = std::function<Status(const nlohmann::json& argument)>;

  template <class T>
  static void Register(std::string_view typeName, std::string_view method, void (T::*function)()) {
    Add(
        typeName, method,
        [function](Component& component, const nlohmann::json&) -> Status {
          (static_cast<T&>(component).*function)();
          return Ok();
        },
        [](const nlohmann::json& argument) -> Status {
          if (!argument.is_null()) return MakeError("the UI method takes no argument");
          return Ok();
        });
  }

  template <class T, class A>
  static void Register(std::string_view typeName, std::string_view method, void (T::*function)(A)) {
    using Arg = std::remove_cvref_t<A>;
    static_assert(std::is_same_v<Arg, int> || std::is_same_v<Arg, float> || std::is_same_v<Arg, bool> ||
                      std::is_same_v<Arg, std::string>,
                  "a UI method takes nothing or one int, float, bool or std::string");
    Add(
        typeName, method,
        [function](Component& component, const nlohmann::json& argument) -> Status {
          Arg value{};
          if (auto read = ReadArgument(argument, value); !read) return read;
          (static_cast<T&>(component).*function)(value);
          return Ok();
        },
        [](const nlohmann::json& argument) -> Status {
          Arg value{};
          return ReadArgument(argument, value);
        });
  }

  static bool IsKnown(std::string_view qualifiedName);
  // Whether `target` has what "Type.Method" needs; the error says what is missing.
  static Status CheckTarget(const Object& target, std::string_view qualifiedName);
  // Whether the method takes this argument (null for none).
  static Status CheckArgument(std::string_view qualifiedName, const nlohmann::json& argument);
  // Calls "Type.Method" on the first component of that type on `target`.
  static Status Call(Object& target, std::string_view qualifiedName, const nlohmann::json& argument);

 private:
  static void Add(std::string_view typeName, std::string_view method, Invoker invoker, ArgumentCheck check);
  static Status ReadArgument(const nlohmann::json& argument, int& out);
  static Status ReadArgument(const nlohmann::json& argument, float& out);
  static Status ReadArgument(const nlohmann::json& argument, bool& out);
  static Status ReadArgument(const nlohmann::json& argument, std::string& out);
};

}  // namespace qx

#define QX_REGISTER_UI_METHOD(Type, Method)                                        \
  [[maybe_unused]] static const bool qxUIMethodRegistered_##Type##_##Method = [] { \
    ::qx::UIMethods::Register<Type>(#Type, #Method, &Type::Method);                \
    return true;                                                                   \
  }()
