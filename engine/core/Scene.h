#pragma once
// The objects of the running game. Structure changes at fixed points: destruction is queued and carried
// out at the end of the frame, so nothing is deleted while it is being iterated.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Result.h"

namespace qx {

class Object;
class Component;
class Transform;
class Template;
class RoutineScheduler;

class Scene {
 public:
  explicit Scene(RoutineScheduler& routines);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The scene of the running engine; null when none runs.
  static Scene* Current();
  static void SetCurrent(Scene* scene);

  // A new active root object (or child of parent), with nothing on it but its transform.
  Object& CreateObject(std::string name, Transform* parent = nullptr);

  // Queues the object, its children and their components for destruction at the end of the frame, or
  // once `delaySeconds` of game time have passed.
  void Destroy(Object* object, float delaySeconds = 0.0f);
  void Destroy(Component* component);
  // Carries out the queued destructions now (the end-of-frame step, and tests).
  void FlushDestroyed();
  // For the file builder: an object that gets no lifecycle calls until FinishBuild of its root.
  Object& CreateUnbuilt(std::string name, Transform* parent, bool activeSelf);
  // Makes a built tree live: Awake and OnEnable run, parent before child, if it is active.
  void FinishBuild(Object& root);
  // As FinishBuild for the roots of one file: every active object is found by Find before the first
  // Awake runs.
  void FinishBuildAll(const std::vector<Object*>& roots);
  // Destroys at once, without lifecycle calls, a tree that never became live (a failed build).
  void DiscardUnbuilt(Object& root);

  void DontDestroyOnLoad(Object* object);
  // Destroys every object not marked to survive, at once and with their lifecycle calls.
  void Clear();
  // Destroys every object, survivors too, with their lifecycle calls: the end of the run.
  void DestroyAll();

  Object* FindWithTag(std::string_view tag) const;
  std::vector<Object*> FindObjectsWithTag(std::string_view tag) const;
  // An active object by name, or a "/"-separated path from a root object.
  Object* Find(std::string_view nameOrPath) const;
  const std::vector<Object*>& rootObjects() const { return roots_; }
  size_t objectCount() const { return objects_.size(); }

  template <class T>
  T* FindObjectOfType() const;
  template <class T>
  std::vector<T*> FindObjectsOfType() const;

  // Components in creation order; entries of destroyed components are null until the end of the flush.
  const std::vector<Component*>& components() const { return components_; }

  // Frame steps the engine drives, in the order it calls them.
  void ProcessTimedDestroys(double now);
  void StartPending();
  void UpdateAll();
  void LateUpdateAll();
  void FixedUpdateAll();
  void SendToAll(const std::function<void(Component&)>& call);

  RoutineScheduler& routines() const { return routines_; }
  // Game time in seconds, for timed destruction.
  void SetClock(std::function<double()> clock) { clock_ = std::move(clock); }

 private:
  friend class Object;
  friend class Component;
  friend class Transform;

  void Register(Component* component);
  // Clears the entries of a destroyed component or object; the lists close up at the end of the flush.
  void Unregister(Component* component);
  void FreeObject(Object& object);
  void CloseUpLists();
  void MarkDestroying(Object& object);
  void DestroyNow(Object& object);
  void OnParentChanged(Object& object, bool wasRoot);
  void NotifyDestroy(Object& object);
  void CollectSubtree(Object& object, std::vector<Object*>& out);

  struct TimedDestroy {
    HandleId object;
    HandleId component;
    double dueTime;
  };

  RoutineScheduler& routines_;
  std::function<double()> clock_;
  int nextObjectId_ = 1;
  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Object*> roots_;
  std::vector<Component*> components_;
  std::vector<HandleId> destroyQueue_;
  std::vector<HandleId> componentDestroyQueue_;
  std::vector<TimedDestroy> timedDestroys_;
  bool hasNullComponents_ = false;
  bool hasNullObjects_ = false;
};

// Shorthands on the current scene, as game code uses them.
Object& CreateObject(std::string name, Transform* parent = nullptr);
void Destroy(Object* object, float delaySeconds = 0.0f);
void Destroy(Component* component);
void DontDestroyOnLoad(Object* object);

}  // namespace qx

#include "engine/core/Object.h"

namespace qx {

template <class T>
T* Scene::FindObjectOfType() const {
  for (Component* component : components_) {
    if (!component || !component->IsActiveAndEnabled()) continue;
    if (auto* typed = dynamic_cast<T*>(component)) return typed;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType() const {
  std::vector<T*> found;
  for (Component* component : components_) {
    if (!component || !component->IsActiveAndEnabled()) continue;
    if (auto* typed = dynamic_cast<T*>(component)) found.push_back(typed);
  }
  return found;
}

}  // namespace qx
