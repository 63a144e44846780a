#pragma once
// Base of the collider components. A collider's shape follows its object's lossy scale and is switched
// off while the scale is near zero on any axis. It moves with the nearest active Rigidbody on its object
// or an ancestor; with none it is static (moving its transform moves it, as a teleport). A trigger
// touches nothing: it reports what overlaps it (OnTriggerEnter, Stay every fixed step, Exit) to every
// component of both objects. A disabled collider, or one on an inactive object, is out of the world.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/physics/detail/ShapeDesc.h"

namespace qx {

template <class T>
class ComponentTypeBuilder;
class PhysicsWorld;
class Rigidbody;

namespace detail {
struct ColliderRecord;
class WorldImpl;
}  // namespace detail

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);

  // The Rigidbody this collider moves with, or null for a static collider.
  Rigidbody* attachedRigidbody() const;

  // Colliders created earlier come first in query results.
  uint64_t creationOrder() const { return creationOrder_; }

  // The shape before scale, in the object's local space.
  virtual detail::ShapeDesc DescribeShape() const = 0;
  uint32_t shapeVersion() const { return shapeVersion_; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void MarkShapeChanged() { ++shapeVersion_; }
  // For the registrations of the concrete types.
  using TriggerMember = bool Collider::*;
  static TriggerMember TriggerField() { return &Collider::isTrigger_; }

 private:
  friend class detail::WorldImpl;

  void Detach();

  bool isTrigger_ = false;
  uint64_t creationOrder_;
  uint32_t shapeVersion_ = 0;
  PhysicsWorld* world_ = nullptr;
  detail::ColliderRecord* record_ = nullptr;
};

}  // namespace qx
