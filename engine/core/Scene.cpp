/*
 * Owns the objects of a run, lists their components and drives their lifecycle calls. Destruction
 * has two steps: Destroy marks the target and queues its handle, and FlushDestroyed later makes
 * the OnDisable and OnDestroy calls and frees the memory. Meanwhile slots in objects_ and
 * components_ are only set to null, so every stored sceneIndex_ stays right until CloseUpLists
 * compacts both lists. Trees for the file builder start inactive in CreateUnbuilt, then go live
 * through FinishBuild or FinishBuildAll, or are dropped by DiscardUnbuilt.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"

namespace qx {
namespace {
Scene* currentScene = nullptr;

// OnDestroy handlers may destroy more; this bounds a handler that keeps queueing forever.
constexpr int kMaxFlushRounds = 64;
}  // namespace

Scene::Scene(RoutineScheduler& routines) : routines_(routines) {}

Scene::~Scene() {
  // Whatever is left (the engine has destroyed everything with its lifecycle calls) goes without calls.
  routines_.StopAll();
  components_.clear();
  roots_.clear();
  while (!objects_.empty()) objects_.pop_back();
  // Another scene may have been made current since; its pointer is left alone.
  if (currentScene == this) currentScene = nullptr;
}

Scene* Scene::Current() { return currentScene; }
void Scene::SetCurrent(Scene* scene) { currentScene = scene; }

// The returned reference survives growth of objects_, since the list holds pointers to separately
// allocated objects. A child of an inactive parent starts inactive.
Object& Scene::CreateObject(std::string name, Transform* parent) {
  auto owned = std::unique_ptr<Object>(new Object(*this, nextObjectId_++, std::move(name)));
  Object& object = *owned;
  object.sceneIndex_ = objects_.size();
  objects_.push_back(std::move(owned));
  if (parent) {
    object.transform_->parent_ = parent;
    parent->children_.push_back(object.transform_);
    object.activeInHierarchy_ = parent->object().activeInHierarchy_;
  } else {
    roots_.push_back(&object);
    object.activeInHierarchy_ = true;
  }
  return object;
}

Object& Scene::CreateUnbuilt(std::string name, Transform* parent, bool activeSelf) {
  Object& object = CreateObject(std::move(name), parent);
  object.building_ = true;
  object.activeSelf_ = activeSelf;
  // CreateObject may have set this to true; while it is false, Find and the tag searches pass the
  // object over.
  object.activeInHierarchy_ = false;
  return object;
}

void Scene::FinishBuild(Object& root) {
  root.FinishBuildWalk();
  const Transform* parent = root.transform_->parent();
  // Under an inactive parent the tree is finished but not activated.
  const bool parentActive = !parent || parent->object().activeInHierarchy_;
  if (root.activeSelf_ && parentActive) root.ActivateWalk();
}

void Scene::FinishBuildAll(const std::vector<Object*>& roots) {
  // An Awake in one tree may lead to the end of another root in the list, so the second loop goes
  // through Refs, which it can test, and not through the raw pointers.
  std::vector<Ref<Object>> live;
  for (Object* root : roots) {
    root->FinishBuildWalk();
    if (root->activeSelf_) root->MarkActiveTree();
    live.emplace_back(root);
  }
  for (const Ref<Object>& root : live) {
    // Checked again for each root, because the Awake calls of earlier roots may have deactivated
    // it or queued it for destruction.
    if (root && root->activeInHierarchy_ && !root->destroying_) root->ActivateWalk(true);
  }
}

void Scene::DiscardUnbuilt(Object& root) {
  QX_CHECK(root.building_, "only a tree that never went live is discarded, not \"" + root.name() + "\"");
  // Collected before anything is freed: the walk follows the child links of objects that must
  // still exist.
  std::vector<Object*> subtree;
  CollectSubtree(root, subtree);
  for (Object* object : subtree) {
    for (auto& component : object->components_) Unregister(component.get());
  }
  root.transform_->DetachFromParent();
  roots_.erase(std::remove(roots_.begin(), roots_.end(), &root), roots_.end());
  for (Object* object : subtree) FreeObject(*object);
  CloseUpLists();
}

void Scene::CollectSubtree(Object& object, std::vector<Object*>& out) {
  out.push_back(&object);
  for (Transform* child : object.transform_->children_) CollectSubtree(child->object(), out);
}

void Scene::OnParentChanged(Object& object, bool wasRoot) {
  const bool isRoot = object.transform_->parent() == nullptr;
  // A root that gains a parent leaves the list, and a child that loses its parent joins at the
  // end. A move between two parents leaves roots_ as it is.
  if (wasRoot && !isRoot) roots_.erase(std::remove(roots_.begin(), roots_.end(), &object), roots_.end());
  if (!wasRoot && isRoot) roots_.push_back(&object);
}

void Scene::Register(Component* component) {
  component->sceneIndex_ = components_.size();
  components_.push_back(component);
}

void Scene::Unregister(Component* component) {
  const size_t index = component->sceneIndex_;
  // The stored index finds the slot without a search. Comparing the pointer makes a second call
  // for the same component do nothing, as its slot is null by then.
  if (index < components_.size() && components_[index] == component) {
    components_[index] = nullptr;
    hasNullComponents_ = true;
  }
}

void Scene::FreeObject(Object& object) {
  const size_t index = object.sceneIndex_;
  assert(index < objects_.size() && objects_[index].get() == &object && "the object is in its scene's list");
  hasNullObjects_ = true;
  objects_[index].reset();
}

void Scene::CloseUpLists() {
  // One pass for all that left, where erasing each one would walk the whole list every time.
  if (hasNullComponents_) {
    std::erase(components_, static_cast<Component*>(nullptr));
    // Erasing moved later entries forward, so their stored indices are written anew. With slot 1
    // of three cleared, the component from slot 2 now has index 1. Without this, Unregister would
    // miss its entry and FreeObject would hit the wrong one.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->sceneIndex_ = i;
    hasNullComponents_ = false;
  }
  if (hasNullObjects_) {
    std::erase(objects_, nullptr);
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->sceneIndex_ = i;
    hasNullObjects_ = false;
  }
}

// Marks the whole subtree at once, so a later Destroy of a child or of one of its components
// returns early and is not queued twice.
void Scene::MarkDestroying(Object& object) {
  object.destroying_ = true;
  for (auto& component : object.components_) component->destroying_ = true;
  for (Transform* child : object.transform_->children_) MarkDestroying(child->object());
}

void Scene::Destroy(Object* object, float delaySeconds) {
  if (!object || object->destroying_) return;
  if (delaySeconds > 0.0f) {
    const double now = clock_ ? clock_() : 0.0;
    // Kept as a handle, since the object may be gone before its time comes. It is not marked as
    // destroying yet and goes on running. A delay of 2 requested at clock 10 falls due at 12.
    timedDestroys_.push_back({object->handle_, {}, now + delaySeconds});
    return;
  }
  MarkDestroying(*object);
  destroyQueue_.push_back(object->handle_);
}

void Scene::Destroy(Component* component) {
  if (!component || component->destroying_) return;
  assert(component != component->object_->transform_ && "a transform goes with its object");
  // Repeats the condition of the assert for builds where asserts are off: the transform is never
  // removed by itself, as the object and the tree walks depend on it.
  if (component == component->object_->transform_) return;
  component->destroying_ = true;
  componentDestroyQueue_.push_back(component->handle_);
}

void Scene::ProcessTimedDestroys(double now) {
  // Taken out first: Destroy below must not append to the list being walked.
  std::vector<TimedDestroy> due;
  std::erase_if(timedDestroys_, [&](const TimedDestroy& entry) {
    // An entry is due as soon as the clock reaches its time: one for 12.0 is taken at now = 12.0
    // and stays at 11.99.
    if (entry.dueTime > now) return false;
    due.push_back(entry);
    return true;
  });
  for (const TimedDestroy& entry : due) {
    if (auto* object = static_cast<Object*>(HandleTable::Resolve(entry.object))) Destroy(object);
  }
}

// Makes the farewell calls for a subtree, parent before children, and frees nothing. On each
// object every OnDisable runs before the first OnDestroy, so an OnDestroy handler finds its
// sibling components disabled but still in memory.
void Scene::NotifyDestroy(Object& object) {
  // Walked by index, because a handler may add a component and so reallocate the vector.
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component* component = object.components_[i].get();
    routines_.StopAllFor(component->handle_);
    if (component->enableSent_) {
      // Cleared before the call, so that a handler that leads back here does not get a second
      // OnDisable.
      component->enableSent_ = false;
      component->OnDisable();
    }
  }
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component* component = object.components_[i].get();
    // Only a component that had its Awake gets an OnDestroy, and only once.
    if (component->awoken_ && !component->destroyed_ && component != object.transform_) {
      component->destroyed_ = true;
      component->OnDestroy();
    }
    // Stopped a second time, for routines that OnDisable or OnDestroy have just started.
    routines_.StopAllFor(component->handle_);
  }
  object.activeInHierarchy_ = false;
  // A copy, since handlers may move children to another parent while the loop runs.
  const std::vector<Transform*> children = object.transform_->children_;
  for (Transform* child : children) NotifyDestroy(child->object());
}

void Scene::DestroyNow(Object& object) {
  // Comes before the subtree is collected, so that an object which a handler attached to this tree
  // is freed with it.
  NotifyDestroy(object);
  std::vector<Object*> subtree;
  CollectSubtree(object, subtree);
  for (Object* doomedObject : subtree) {
    for (auto& component : doomedObject->components_) Unregister(component.get());
  }
  // Read before the detach, after which every object looks like a root.
  const bool wasRoot = object.transform_->parent() == nullptr;
  object.transform_->DetachFromParent();
  if (wasRoot) roots_.erase(std::remove(roots_.begin(), roots_.end(), &object), roots_.end());
  for (Object* doomedObject : subtree) FreeObject(*doomedObject);
}

// Works in rounds: each takes the present queues, components first, and whatever the handlers
// queue meanwhile waits for the next round. It ends when both queues are empty or after
// kMaxFlushRounds.
void Scene::FlushDestroyed() {
  for (int round = 0; round < kMaxFlushRounds; ++round) {
    if (destroyQueue_.empty() && componentDestroyQueue_.empty()) break;
    std::vector<HandleId> components;
    // Swapped into a local list, because handlers may push to the member queue during the walk.
    components.swap(componentDestroyQueue_);
    for (HandleId id : components) {
      auto* component = static_cast<Component*>(HandleTable::Resolve(id));
      // The component may already be gone, for instance together with its object in an earlier
      // round.
      if (!component) continue;
      Object& owner = *component->object_;
      routines_.StopAllFor(id);
      if (component->enableSent_) {
        component->enableSent_ = false;
        component->OnDisable();
      }
      if (component->awoken_ && !component->destroyed_) {
        component->destroyed_ = true;
        component->OnDestroy();
      }
      // The scene's entry is cleared first, since the erase below deletes the component.
      Unregister(component);
      std::erase_if(owner.components_,
                    [&](const std::unique_ptr<Component>& c) { return c.get() == component; });
    }
    std::vector<HandleId> objects;
    objects.swap(destroyQueue_);
    for (HandleId id : objects) {
      if (auto* object = static_cast<Object*>(HandleTable::Resolve(id))) DestroyNow(*object);
    }
    if (round == kMaxFlushRounds - 1 && !destroyQueue_.empty()) {
      Log::Warning("destroy handlers kept queueing more destruction; the rest waits for the next frame");
    }
  }
  CloseUpLists();
}

void Scene::DontDestroyOnLoad(Object* object) {
  if (!object) return;
  // Only whole trees survive a load, so the mark goes on the root.
  object->transform_->root()->object().dontDestroyOnLoad_ = true;
}

// Roots already marked are skipped, since they are in the queue. The flush then runs at once, so
// the objects are gone when this returns.
void Scene::Clear() {
  const std::vector<Object*> roots = roots_;
  for (Object* root : roots) {
    if (!root->dontDestroyOnLoad_ && !root->destroying_) {
      MarkDestroying(*root);
      destroyQueue_.push_back(root->handle_);
    }
  }
  timedDestroys_.clear();
  FlushDestroyed();
}

void Scene::DestroyAll() {
  const std::vector<Object*> roots = roots_;
  for (Object* root : roots) {
    if (!root->destroying_) {
      MarkDestroying(*root);
      destroyQueue_.push_back(root->handle_);
    }
  }
  timedDestroys_.clear();
  FlushDestroyed();
}

Object* Scene::FindWithTag(std::string_view tag) const {
  for (const auto& object : objects_) {
    if (object && object->activeInHierarchy_ && !object->destroying_ && object->tag_ == tag)
      return object.get();
  }
  return nullptr;
}

std::vector<Object*> Scene::FindObjectsWithTag(std::string_view tag) const {
  std::vector<Object*> found;
  for (const auto& object : objects_) {
    if (object && object->activeInHierarchy_ && !object->destroying_ && object->tag_ == tag) {
      found.push_back(object.get());
    }
  }
  return found;
}

// A plain name is looked up among all objects in creation order. With a slash,
// "Canvas/Panel/Button" takes the roots named "Canvas" and lets each one's transform search for
// "Panel/Button".
Object* Scene::Find(std::string_view nameOrPath) const {
  if (nameOrPath.find('/') != std::string_view::npos) {
    const size_t slash = nameOrPath.find('/');
    const std::string_view rootName = nameOrPath.substr(0, slash);
    for (Object* root : roots_) {
      if (root->name_ != rootName || !root->activeInHierarchy_) continue;
      Transform* found = root->transform_->Find(nameOrPath.substr(slash + 1));
      // Transform::Find also returns inactive objects, so activity is tested here; on a miss the
      // search goes on with the next root of the same name.
      if (found && found->object().activeInHierarchy_) return &found->object();
    }
    return nullptr;
  }
  for (const auto& object : objects_) {
    if (object && object->activeInHierarchy_ && !object->destroying_ && object->name_ == nameOrPath) {
      return object.get();
    }
  }
  return nullptr;
}

// The size is read anew on each step, so a component added by a Start gets its own Start in this
// same pass.
void Scene::StartPending() {
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* component = components_[i];
    if (component && !component->started_ && component->IsActiveAndEnabled()) {
      // Set before the call, so a nested pass cannot start the component twice.
      component->started_ = true;
      component->Start();
    }
  }
}

void Scene::UpdateAll() {
  // Components added during the walk wait for their Start next frame.
  const size_t count = components_.size();
  // The second bound covers a list that gets shorter during the walk; null slots belong to
  // destroyed components.
  for (size_t i = 0; i < count && i < components_.size(); ++i) {
    Component* component = components_[i];
    if (component && component->started_ && component->IsActiveAndEnabled()) component->Update();
  }
}

void Scene::LateUpdateAll() {
  const size_t count = components_.size();
  for (size_t i = 0; i < count && i < components_.size(); ++i) {
    Component* component = components_[i];
    if (component && component->started_ && component->IsActiveAndEnabled()) component->LateUpdate();
  }
}

void Scene::FixedUpdateAll() {
  const size_t count = components_.size();
  for (size_t i = 0; i < count && i < components_.size(); ++i) {
    Component* component = components_[i];
    if (component && component->started_ && component->IsActiveAndEnabled()) component->FixedUpdate();
  }
}

// Unlike the update steps this does not ask for started_, so a component can get the call before
// its Start.
void Scene::SendToAll(const std::function<void(Component&)>& call) {
  const size_t count = components_.size();
  for (size_t i = 0; i < count && i < components_.size(); ++i) {
    Component* component = components_[i];
    if (component && component->IsActiveAndEnabled()) call(*component);
  }
}

Object& CreateObject(std::string name, Transform* parent) {
  QX_CHECK(Scene::Current(), "CreateObject with no scene running");
  return Scene::Current()->CreateObject(std::move(name), parent);
}

// With no scene running this does nothing, whereas CreateObject goes through QX_CHECK, as it must
// return an object.
void Destroy(Object* object, float delaySeconds) {
  if (Scene* scene = Scene::Current()) scene->Destroy(object, delaySeconds);
}

void Destroy(Component* component) {
  if (Scene* scene = Scene::Current()) scene->Destroy(component);
}

void DontDestroyOnLoad(Object* object) {
  if (Scene* scene = Scene::Current()) scene->DontDestroyOnLoad(object);
}

}  // namespace qx
