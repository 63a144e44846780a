/*
 * Keeps a capsule's measures and reports them, before scale, through DescribeShape. Setters raise
 * the shape version so that a shape built from older values can be told apart. The axis is checked
 * in two places because loaded fields bypass SetDirection: the setter refuses a bad value, and
 * DescribeShape replaces one.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"

namespace qx {

QX_REGISTER_COMPONENT(CapsuleCollider) { CapsuleCollider::DescribeFields(type); }

void CapsuleCollider::DescribeFields(ComponentTypeBuilder<CapsuleCollider>& type) {
  type.Field("isTrigger", static_cast<bool CapsuleCollider::*>(TriggerField()))
      .Field("center", &CapsuleCollider::center_)
      .Field("radius", &CapsuleCollider::radius_)
      .Field("height", &CapsuleCollider::height_)
      .Field("direction", &CapsuleCollider::direction_);
}

void CapsuleCollider::SetCenter(const glm::vec3& center) {
  center_ = center;
  MarkShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  MarkShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  MarkShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  // A refused axis returns before the version changes: SetDirection(3) on a default capsule logs a
  // warning and leaves direction_ at 1.
  if (axis < 0 || axis > 2) {
    Log::Warning("CapsuleCollider on \"" + name() + "\": direction " + std::to_string(axis) +
                 " is not 0, 1 or 2; it stays " + std::to_string(direction_));
    return;
  }
  direction_ = axis;
  MarkShapeChanged();
}

detail::ShapeDesc CapsuleCollider::DescribeShape() const {
  detail::ShapeDesc shape;
  shape.kind = detail::ShapeKind::Capsule;
  shape.center = center_;
  shape.radius = radius_;
  shape.height = height_;
  // A file may hold any number; out of range reads as the default Y axis.
  shape.axis = direction_ >= 0 && direction_ <= 2 ? direction_ : 1;
  return shape;
}

}  // namespace qx
