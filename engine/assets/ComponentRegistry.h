/*
 * Describes component types so that their fields can be read from and written to JSON without
 * knowing the class. The macro runs a ComponentTypeBuilder during static initialization; the
 * builder collects the name, the factory and one reader and writer per field, then hands the
 * result to ComponentRegistry. From then on callers work with ComponentType and FieldInfo alone.
 */
#pragma once
// Every component type that files may name registers once: its name, a factory and its serialized fields.
// Loading, saving and tests read that one list.
//
//   QX_REGISTER_COMPONENT(Spinner) {
//     type.Field("speed", &Spinner::speed).Field("axis", &Spinner::axis);
//   }

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/FieldCodec.h"
#include "engine/core/Component.h"
#include "engine/core/Result.h"

namespace qx {

struct FieldInfo {
  std::string name;
  std::function<Status(Component&, const nlohmann::json&, FieldReadContext&)> read;
  std::function<nlohmann::json(const Component&, const FieldWriteContext&)> write;
};

struct ComponentType {
  std::string name;
  // std::type_index has no default constructor, so this holds the place until the builder sets the
  // real type.
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;

  const FieldInfo* FindField(std::string_view fieldName) const;
};

class ComponentRegistry {
 public:
  static void Register(ComponentType type);
  static const ComponentType* Find(std::string_view name);
  static const ComponentType* FindByInstance(const Component& component);
  static std::vector<const ComponentType*> All();
};

// T must derive from Component and be constructible without arguments, as the factory calls new
// T().
template <class T>
class ComponentTypeBuilder {
 public:
  explicit ComponentTypeBuilder(std::string name) {
    type_.name = std::move(name);
    type_.type = typeid(T);
    type_.create = [] { return std::unique_ptr<Component>(new T()); };
  }

  // The member may belong to a base class of T.
  template <class M, class Owner>
  requires std::is_base_of_v<Owner, T> ComponentTypeBuilder& Field(std::string name, M Owner::*member) {
    FieldInfo field;
    field.name = name;
    // Captures the member pointer and casts down to T, then up to the Owner that declares the
    // member. The casts are unchecked, so a field's functions may only be given a component that
    // is a T.
    field.read = [member](Component& component, const nlohmann::json& value, FieldReadContext& context) {
      return FieldCodec<M>::Read(value, static_cast<Owner&>(static_cast<T&>(component)).*member, context);
    };
    field.write = [member](const Component& component, const FieldWriteContext& context) {
      return FieldCodec<M>::Write(static_cast<const Owner&>(static_cast<const T&>(component)).*member,
                                  context);
    };
    type_.fields.push_back(std::move(field));
    return *this;
  }

  // Moves the description out, so call it once, after the last Field.
  void Commit() { ComponentRegistry::Register(std::move(type_)); }

 private:
  ComponentType type_;
};

}  // namespace qx

// The describing function is declared first so that the initializer can call it, and the macro
// ends with its header, so the braces written after the macro become its body. For Spinner that
// function is QxDescribeComponent_Spinner. The name is pasted into identifiers, so it must be a
// plain one without a namespace.
#define QX_REGISTER_COMPONENT(Type)                                               \
  static void QxDescribeComponent_##Type(::qx::ComponentTypeBuilder<Type>& type); \
  [[maybe_unused]] static const bool qxComponentRegistered_##Type = [] {          \
    ::qx::ComponentTypeBuilder<Type> builder(#Type);                              \
    QxDescribeComponent_##Type(builder);                                          \
    builder.Commit();                                                             \
    return true;                                                                  \
  }();                                                                            \
  static void QxDescribeComponent_##Type([[maybe_unused]] ::qx::ComponentTypeBuilder<Type>& type)
