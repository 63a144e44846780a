#pragma once
// Base of every behaviour attached to an object. The engine calls the hooks below at fixed points of the
// frame (see engine/app/Engine.h for the order); inactive objects and disabled components get no calls.

#include <string>
#include <vector>

#include "engine/core/Handle.h"

namespace qx {

class Object;
class Transform;
class Collider;
struct Collision;
class Routine;
class RoutineHandle;

class Component {
 public:
  Component();
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Object& object() const { return *object_; }
  Transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy and not being destroyed.
  bool IsActiveAndEnabled() const;
  bool started() const { return started_; }
  // Destroyed this frame, on its own or with its object; it goes at the end of the frame.
  bool IsDestroying() const { return destroying_; }
  bool awoken() const { return awoken_; }

  template <class T>
  T* GetComponent() const;

  // Runs the routine at once up to its first suspension. It ends when this component is destroyed or
  // its object is deactivated.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  // The registered type name of this component ("Rigidbody", "GameUI"), empty when unregistered.
  std::string TypeName() const;

  HandleId handle() const { return handle_; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnApplicationPause(bool) {}
  virtual void OnApplicationFocus(bool) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Object;
  friend class Scene;

  Object* object_ = nullptr;
  HandleId handle_;
  size_t sceneIndex_ = 0;  // its place in the scene's component list
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableSent_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyed_ = false;   // OnDestroy has run
  bool destroying_ = false;  // queued for removal at the end of the frame
};

}  // namespace qx

#include "engine/core/Object.h"

namespace qx {
template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}
}  // namespace qx
