/*
 * Converts between JSON values and typed component fields, choosing the codec at compile time from
 * the field's type. Read checks the kind of the value, stores it through a reference and reports a
 * mismatch as an error; Write goes the other way. Codecs for lists, optionals, enumerations and
 * rotations hand the work to a codec for the simpler type inside. A path to an object is special:
 * Read only queues its lookup through the FieldReadContext, so the field must stay at its address
 * until the queue has run.
 */
#pragma once
// How a serialized field's value is read from and written to a file. Each supported member type has a
// FieldCodec; a type without one fails to compile at its registration.
//
// Object and component references are paths inside the same file ("Cannon/Turret"); they are resolved
// after the whole file is built. Asset references are resource paths ("Sounds/Hit1").

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/JsonNumber.h"
#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Result.h"

namespace qx {

class Object;
class Component;
glm::quat QuatFromEuler(const glm::vec3& degrees);
glm::vec3 EulerFromQuat(const glm::quat& rotation);

class FieldReadContext {
 public:
  virtual ~FieldReadContext() = default;
  // Runs once the whole file is built, so that references can find any object of it.
  virtual void Defer(std::function<Status()> resolve) = 0;
  // An object of the file by its path; null when there is none.
  virtual Object* ResolveObject(std::string_view path) const = 0;
};

class FieldWriteContext {
 public:
  virtual ~FieldWriteContext() = default;
  // The path of an object inside the tree being written; empty when it lies outside.
  virtual std::optional<std::string> PathOf(const Object& object) const = 0;
};

namespace detail {
Object* ObjectOfComponent(Component* component);
std::string JsonKind(const nlohmann::json& value);
Status ExpectedError(const char* what, const nlohmann::json& value);
template <class T>
T* FindTypedComponent(Object& object) {
  return object.GetComponent<T>();
}
}  // namespace detail

// The primary template has no body, which is what stops an unsupported type. Enable is the slot in
// which some specialisations below test a type trait, so that one of them can serve a whole family
// of types.
template <class T, class Enable = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
  // JSON 0 and 1 are refused; only the literals true and false count.
  static Status Read(const nlohmann::json& value, bool& out, FieldReadContext&) {
    if (!value.is_boolean()) return detail::ExpectedError("true or false", value);
    out = value.get<bool>();
    return Ok();
  }
  static nlohmann::json Write(bool value, const FieldWriteContext&) { return value; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static Status Read(const nlohmann::json& value, T& out, FieldReadContext&) {
    if (!value.is_number_integer()) return detail::ExpectedError("a whole number", value);
    // A non-negative number in a parsed file is held as unsigned and compared as uint64_t, so a
    // value above the int64_t range is not misread as negative. For a uint8_t field, 255 passes
    // and 256 is refused.
    if (value.is_number_unsigned()) {
      const auto number = value.get<uint64_t>();
      if (number > static_cast<uint64_t>(std::numeric_limits<T>::max())) {
        return detail::ExpectedError("a whole number in range", value);
      }
      out = static_cast<T>(number);
      return Ok();
    }
    // Signed storage is not just for negatives: JSON built in memory from a signed field, as when
    // a live object is copied, holds a positive 5 as signed too, so both ends are checked. The
    // upper one is compared as unsigned because the maximum of uint64_t does not fit int64_t, and
    // number > 0 keeps a negative from turning into a huge unsigned value there.
    const auto number = value.get<int64_t>();
    if (number < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
        (number > 0 &&
         static_cast<uint64_t>(number) > static_cast<uint64_t>(std::numeric_limits<T>::max()))) {
      return detail::ExpectedError("a whole number in range", value);
    }
    out = static_cast<T>(number);
    return Ok();
  }
  static nlohmann::json Write(T value, const FieldWriteContext&) { return value; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static Status Read(const nlohmann::json& value, T& out, FieldReadContext&) {
    // Whole numbers are accepted as well. The limit is that of T, so 1e39 is refused for a float
    // and accepted for a double.
    if (!JsonToFloat(value, out)) return detail::ExpectedError("a finite number in range", value);
    return Ok();
  }
  static nlohmann::json Write(T value, const FieldWriteContext&) { return value; }
};

// Enumerations are stored as their numbers.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
  static Status Read(const nlohmann::json& value, T& out, FieldReadContext& context) {
    std::underlying_type_t<T> number{};
    // Going through the integer codec brings its range check along: with uint8_t underneath, 256
    // is refused before the cast could wrap it to 0.
    if (auto read = FieldCodec<std::underlying_type_t<T>>::Read(value, number, context); !read) return read;
    out = static_cast<T>(number);
    return Ok();
  }
  static nlohmann::json Write(T value, const FieldWriteContext&) {
    return static_cast<std::underlying_type_t<T>>(value);
  }
};

template <>
struct FieldCodec<std::string> {
  static Status Read(const nlohmann::json& value, std::string& out, FieldReadContext&) {
    if (!value.is_string()) return detail::ExpectedError("a text", value);
    out = value.get<std::string>();
    return Ok();
  }
  static nlohmann::json Write(const std::string& value, const FieldWriteContext&) { return value; }
};

// Shared by the vector and rotation codecs and by the code that reads and writes an object's
// transform, which is no component field and has no context to pass.
template <int N>
struct VectorCodec {
  template <class V>
  static Status Read(const nlohmann::json& value, V& out) {
    if (!value.is_array() || value.size() != N) {
      static const std::string what = "a list of " + std::to_string(N) + " numbers";
      return detail::ExpectedError(what.c_str(), value);
    }
    for (int i = 0; i < N; ++i) {
      float number = 0.0f;
      if (!JsonToFloat(value[static_cast<size_t>(i)], number)) {
        return detail::ExpectedError("finite numbers in range only", value);
      }
      out[i] = number;
    }
    return Ok();
  }
  template <class V>
  static nlohmann::json Write(const V& value) {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < N; ++i) list.push_back(value[i]);
    return list;
  }
};

template <int N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
  using V = glm::vec<N, float, glm::defaultp>;
  static Status Read(const nlohmann::json& value, V& out, FieldReadContext&) {
    return VectorCodec<N>::Read(value, out);
  }
  static nlohmann::json Write(const V& value, const FieldWriteContext&) {
    return VectorCodec<N>::Write(value);
  }
};

// Rotations are written as Euler angles in degrees.
template <>
struct FieldCodec<glm::quat> {
  static Status Read(const nlohmann::json& value, glm::quat& out, FieldReadContext&) {
    // The angles go into a local first, so a bad list leaves the rotation as it was.
    glm::vec3 degrees;
    if (auto read = VectorCodec<3>::Read(value, degrees); !read) return read;
    out = QuatFromEuler(degrees);
    return Ok();
  }
  static nlohmann::json Write(const glm::quat& value, const FieldWriteContext&) {
    return VectorCodec<3>::Write(EulerFromQuat(value));
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static Status Read(const nlohmann::json& value, std::vector<T>& out, FieldReadContext& context) {
    if (!value.is_array()) return detail::ExpectedError("a list", value);
    // Items are read into a separate list, so a bad one leaves out unchanged. The list gets its
    // full size before the loop and does not grow, because a Ref item queues a lookup that keeps
    // the address of its element.
    std::vector<T> items(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
      if (auto read = FieldCodec<T>::Read(value[i], items[i], context); !read) {
        // Prefixes nest: in a list of lists the message starts like "item 2: item 0: ".
        return MakeError("item " + std::to_string(i) + ": " + read.error());
      }
    }
    if constexpr (std::is_move_assignable_v<T>) {
      out = std::move(items);
    }
    return Ok();
  }
  static nlohmann::json Write(const std::vector<T>& value, const FieldWriteContext& context) {
    nlohmann::json list = nlohmann::json::array();
    for (const T& item : value) list.push_back(FieldCodec<T>::Write(item, context));
    return list;
  }
};

template <class T>
struct FieldCodec<std::optional<T>> {
  static Status Read(const nlohmann::json& value, std::optional<T>& out, FieldReadContext& context) {
    if (value.is_null()) {
      out.reset();
      return Ok();
    }
    T item{};
    if (auto read = FieldCodec<T>::Read(value, item, context); !read) return read;
    out = std::move(item);
    return Ok();
  }
  static nlohmann::json Write(const std::optional<T>& value, const FieldWriteContext& context) {
    return value ? FieldCodec<T>::Write(*value, context) : nlohmann::json(nullptr);
  }
};

// An object or component of the same file, by its path there; null for none.
template <class T>
struct FieldCodec<Ref<T>> {
  static Status Read(const nlohmann::json& value, Ref<T>& out, FieldReadContext& context) {
    if (value.is_null()) {
      out.Reset();
      return Ok();
    }
    if (!value.is_string()) return detail::ExpectedError("a path inside the file, or null", value);
    const std::string path = value.get<std::string>();
    // The target may come later in the file, so only the kind of the value is checked now and the
    // lookup waits. The path is copied into the lambda, while out and context are held by
    // reference: the field must not have moved or been destroyed, and the context must still
    // exist, when the lambda runs.
    context.Defer([&out, path, &context]() -> Status {
      Object* object = context.ResolveObject(path);
      if (!object) return MakeError("no object at path \"" + path + "\" in this file");
      if constexpr (std::is_same_v<T, Object>) {
        out = Ref<Object>(object);
      } else {
        // The path names only the object; T decides which component on it is meant.
        T* component = detail::FindTypedComponent<T>(*object);
        if (!component) return MakeError("object \"" + path + "\" has no component of the referenced type");
        out = Ref<T>(component);
      }
      return Ok();
    });
    return Ok();
  }
  static nlohmann::json Write(const Ref<T>& value, const FieldWriteContext& context) {
    T* target = value.Get();
    if (!target) return nullptr;
    Object* object;
    if constexpr (std::is_same_v<T, Object>) {
      object = target;
    } else {
      object = detail::ObjectOfComponent(target);
    }
    // A target outside the written tree has no path and is stored as null. The root itself has the
    // empty path, which is written as a text and so stays distinct from no reference.
    auto path = context.PathOf(*object);
    return path ? nlohmann::json(*path) : nlohmann::json(nullptr);
  }
};

// An asset by resource path; null for none.
template <class T>
struct FieldCodec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
  static Status Read(const nlohmann::json& value, std::shared_ptr<T>& out, FieldReadContext&) {
    if (value.is_null()) {
      out.reset();
      return Ok();
    }
    if (!value.is_string()) return detail::ExpectedError("a resource path, or null", value);
    // Loaded at once, not deferred, since the lookup needs nothing from the tree being built; on
    // failure out keeps its old asset.
    auto loaded = Resources::Load<T>(value.get<std::string>());
    if (!loaded) return MakeError(loaded.error());
    out = loaded.value();
    return Ok();
  }
  static nlohmann::json Write(const std::shared_ptr<T>& value, const FieldWriteContext&) {
    return value ? nlohmann::json(value->resourcePath()) : nlohmann::json(nullptr);
  }
};

}  // namespace qx
