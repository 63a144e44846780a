/*
 * Holds an object's components and runs their Awake, OnEnable and OnDisable as its active state
 * changes. SetActive combines the object's own flag with its parent's state and starts a walk only
 * if the result differs from activeInHierarchy_. The walks visit components before children and
 * allow for hooks that switch objects, add components or move children midway. While building_ is
 * set, flags may change but SetActive and AddComponent run no hooks.
 */
#include "engine/core/Object.h"

#include <cassert>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Tags.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"

namespace qx {

namespace detail {
const std::vector<Transform*>& ChildrenOf(const Transform& transform) { return transform.children(); }
const Transform* ParentOf(const Transform& transform) { return transform.parent(); }
Object& ObjectOf(const Transform& transform) { return transform.object(); }
}  // namespace detail

HandleId HandleOf(const Object* object) { return object->handle(); }
HandleId HandleOf(const Component* component) { return component->handle(); }

Object::Object(Scene& scene, int id, std::string name)
    : scene_(&scene), id_(id), handle_(HandleTable::Allocate(this)), name_(std::move(name)) {
  auto transform = std::make_unique<Transform>();
  transform_ = transform.get();
  transform_->object_ = this;
  // The cast to Component* matters: the table stores a void*, and CastFromHandle turns it back
  // into a Component* before going to the derived type.
  transform_->handle_ = HandleTable::Allocate(static_cast<Component*>(transform_));
  // Marked as awoken here, so the activation walk does not call Awake on the transform.
  transform_->awoken_ = true;
  components_.push_back(std::move(transform));
}

// Components go last to first, so the transform, added first, goes last. The object's own handle
// is released after them, so it still resolves in their destructors.
Object::~Object() {
  // Components first: their destructors may still read their object.
  while (!components_.empty()) components_.pop_back();
  HandleTable::Release(handle_);
}

Status Object::SetTag(std::string_view tag) {
  if (!TagTable::IsKnown(tag)) {
    const std::string message =
        "object \"" + name_ + "\": tag \"" + std::string(tag) + "\" is not in the tag table";
    Log::Error(message);
    return MakeError(message);
  }
  tag_ = std::string(tag);
  return Ok();
}

void Object::SetLayer(int layer) {
  assert(layer >= 0 && layer < LayerMask::kLayerCount && "layer out of range");
  // Where asserts are compiled out, a layer out of range is ignored and the old one stays.
  if (layer >= 0 && layer < LayerMask::kLayerCount) layer_ = layer;
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (building_) return;
  const Transform* parent = transform_->parent();
  // An object without a parent counts as having an active one.
  const bool parentActive = !parent || parent->object().activeInHierarchy_;
  RefreshActiveInHierarchy(parentActive);
}

void Object::RefreshActiveInHierarchy(bool parentActive) {
  if (building_) return;
  const bool shouldBeActive = activeSelf_ && parentActive;
  if (shouldBeActive && !activeInHierarchy_) {
    ActivateWalk();
  } else if (!shouldBeActive && activeInHierarchy_) {
    DeactivateWalk();
  }
}

// With revisit, children already marked active are entered too, because MarkActiveTree sets their
// flags without running any hook.
void Object::ActivateWalk(bool revisit) {
  activeInHierarchy_ = true;
  // By index: a callback may add components or children while we walk.
  for (size_t i = 0; i < components_.size(); ++i) {
    if (!activeInHierarchy_) return;  // a callback turned this object off again
    Component* component = components_[i].get();
    if (component->destroying_) continue;
    if (!component->awoken_) {
      // Set before the call: if Awake turns the object off and on again, the nested walk must not
      // run Awake a second time.
      component->awoken_ = true;
      component->Awake();
      if (!activeInHierarchy_) return;
    }
    if (component->enabled_ && !component->enableSent_ && !component->destroying_) {
      component->enableSent_ = true;
      component->OnEnable();
    }
  }
  // Hooks may attach or detach children, so a copy is walked and a child that has moved elsewhere
  // is skipped. This relies on destroyed objects staying in memory until the end of the frame.
  const std::vector<Transform*> children = transform_->children();
  for (Transform* child : children) {
    if (!activeInHierarchy_) return;
    Object& childObject = child->object();
    if (child->parent() != transform_ || childObject.building_) continue;
    if (childObject.activeSelf_ && (revisit || !childObject.activeInHierarchy_))
      childObject.ActivateWalk(revisit);
  }
}

void Object::DeactivateWalk() {
  // Cleared before any hook runs, so OnDisable sees the object as inactive and an ActivateWalk
  // still in progress on it stops.
  activeInHierarchy_ = false;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* component = components_[i].get();
    // Done for disabled components as well, since SetEnabled itself stops no routines.
    scene_->routines().StopAllFor(component->handle_);
    if (component->enableSent_) {
      component->enableSent_ = false;
      component->OnDisable();
    }
  }
  const std::vector<Transform*> children = transform_->children();
  for (Transform* child : children) {
    Object& childObject = child->object();
    if (child->parent() == transform_ && childObject.activeInHierarchy_) childObject.DeactivateWalk();
  }
}

void Object::MarkActiveTree() {
  activeInHierarchy_ = true;
  for (Transform* child : transform_->children()) {
    if (child->object().activeSelf_) child->object().MarkActiveTree();
  }
}

void Object::FinishBuildWalk() {
  building_ = false;
  for (Transform* child : transform_->children()) child->object().FinishBuildWalk();
}

Component* Object::AddComponent(std::unique_ptr<Component> component) {
  QX_CHECK(component != nullptr, "AddComponent takes a component, not null");
  Component* added = component.get();
  added->object_ = this;
  added->handle_ = HandleTable::Allocate(added);
  components_.push_back(std::move(component));
  scene_->Register(added);
  // On an inactive or building object awoken_ stays false, which leaves Awake and OnEnable to a
  // later activation walk.
  if (activeInHierarchy_ && !building_ && !destroying_) {
    added->awoken_ = true;
    added->Awake();
    // Awake may have turned off the object or the component, destroyed it, or already caused
    // OnEnable, so each condition is tested afresh.
    if (activeInHierarchy_ && added->enabled_ && !added->enableSent_ && !added->destroying_) {
      added->enableSent_ = true;
      added->OnEnable();
    }
  }
  return added;
}

}  // namespace qx
