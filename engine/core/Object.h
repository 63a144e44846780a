#pragma once
// A scene object: a name, a tag, a layer, an active flag, its transform and its components in insertion
// order. Objects are created and owned by the Scene; hold them as Ref<Object> past the current call.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Result.h"

namespace qx {

class Component;
class Scene;
class Transform;

namespace detail {
// Hierarchy steps for the templates below, which may be seen before Transform is complete.
const std::vector<Transform*>& ChildrenOf(const Transform& transform);
const Transform* ParentOf(const Transform& transform);
Object& ObjectOf(const Transform& transform);
}  // namespace detail

class Object {
 public:
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Unique among all objects of the run, never reused.
  int id() const { return id_; }
  HandleId handle() const { return handle_; }
  Scene& scene() const { return *scene_; }

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  const std::string& tag() const { return tag_; }
  // An unknown tag is refused and logged; the old tag stays.
  Status SetTag(std::string_view tag);
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  int layer() const { return layer_; }
  void SetLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Runs the lifecycle at once: Awake and OnEnable of what becomes active (parent before child),
  // OnDisable of what becomes inactive.
  void SetActive(bool active);
  // Destroy was called on this object or an ancestor; it goes at the end of the frame. Until then it
  // can still be read, but gets no calls.
  bool IsDestroying() const { return destroying_; }
  // Being built from a file: no lifecycle calls until the whole tree is complete.
  bool IsBuilding() const { return building_; }
  bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }

  Transform& transform() const { return *transform_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  Component* AddComponent(std::unique_ptr<Component> component);

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  friend class Component;
  friend class Transform;

  Object(Scene& scene, int id, std::string name);
  // With revisit, walks into children already marked active (a scene file going live at once).
  void ActivateWalk(bool revisit = false);
  void FinishBuildWalk();
  void MarkActiveTree();
  void DeactivateWalk();
  void RefreshActiveInHierarchy(bool parentActive);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

  Scene* scene_;
  int id_;
  HandleId handle_;
  size_t sceneIndex_ = 0;  // its place in the scene's object list
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
  bool dontDestroyOnLoad_ = false;
  bool building_ = false;  // being built from a file: no lifecycle calls until it is complete
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace qx

#include "engine/core/Component.h"

namespace qx {

template <class T, class... Args>
T* Object::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
  return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* Object::GetComponent() const {
  for (const auto& component : components_) {
    if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponents() const {
  std::vector<T*> found;
  for (const auto& component : components_) {
    if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
  }
  return found;
}

template <class T>
void Object::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (const auto& component : components_) {
    if (auto* typed = dynamic_cast<T*>(component.get())) {
      out.push_back(typed);
      if (firstOnly) return;
    }
  }
  for (Transform* child : detail::ChildrenOf(*transform_)) {
    detail::ObjectOf(*child).CollectInChildren(out, includeInactive, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> found;
  CollectInChildren(found, includeInactive, true);
  return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  CollectInChildren(found, includeInactive, false);
  return found;
}

template <class T>
T* Object::GetComponentInParent() const {
  for (const Transform* at = transform_; at; at = detail::ParentOf(*at)) {
    if (T* found = detail::ObjectOf(*at).GetComponent<T>()) return found;
  }
  return nullptr;
}

}  // namespace qx
