/*
 * Owns the registered component types and finds them by name or by C++ type. Each type has its own
 * heap allocation and none is removed, so the pointers handed out stay valid while the list grows.
 */
#include "engine/assets/ComponentRegistry.h"

#include <cassert>
#include <unordered_map>

namespace qx {
namespace {

struct Registry {
  std::vector<std::unique_ptr<ComponentType>> types;
  std::unordered_map<std::string, const ComponentType*> byName;
  std::unordered_map<std::type_index, const ComponentType*> byType;
};

Registry& GetRegistry() {
  // Created on first use, because registrations run in static initializers, whose order across
  // source files isn't fixed.
  static Registry registry;
  return registry;
}

}  // namespace

const FieldInfo* ComponentType::FindField(std::string_view fieldName) const {
  for (const FieldInfo& field : fields) {
    if (field.name == fieldName) return &field;
  }
  return nullptr;
}

void ComponentRegistry::Register(ComponentType type) {
  Registry& registry = GetRegistry();
  assert(!registry.byName.count(type.name) && "component type registered twice");
  auto owned = std::make_unique<ComponentType>(std::move(type));
  // Both maps take the raw pointer before the move below empties `owned`.
  registry.byName[owned->name] = owned.get();
  registry.byType[owned->type] = owned.get();
  registry.types.push_back(std::move(owned));
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
  const Registry& registry = GetRegistry();
  auto found = registry.byName.find(std::string(name));
  return found == registry.byName.end() ? nullptr : found->second;
}

const ComponentType* ComponentRegistry::FindByInstance(const Component& component) {
  const Registry& registry = GetRegistry();
  // The typeid is that of the object's actual class and must match exactly: an unregistered
  // subclass gives null, not its registered base.
  auto found = registry.byType.find(typeid(component));
  return found == registry.byType.end() ? nullptr : found->second;
}

std::vector<const ComponentType*> ComponentRegistry::All() {
  std::vector<const ComponentType*> all;
  for (const auto& type : GetRegistry().types) all.push_back(type.get());
  return all;
}

}  // namespace qx
