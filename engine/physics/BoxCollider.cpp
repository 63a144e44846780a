/*
 * Keeps a box's centre and edge lengths; each setter raises the shape version, and DescribeShape
 * reports the current values unscaled.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/assets/ComponentRegistry.h"

namespace qx {

QX_REGISTER_COMPONENT(BoxCollider) { BoxCollider::DescribeFields(type); }

void BoxCollider::DescribeFields(ComponentTypeBuilder<BoxCollider>& type) {
  // isTrigger_ is private to Collider, so its member pointer comes from TriggerField and is cast
  // to this class to fit the builder.
  type.Field("isTrigger", static_cast<bool BoxCollider::*>(TriggerField()))
      .Field("center", &BoxCollider::center_)
      .Field("size", &BoxCollider::size_);
}

void BoxCollider::SetCenter(const glm::vec3& center) {
  center_ = center;
  MarkShapeChanged();
}

void BoxCollider::SetSize(const glm::vec3& size) {
  size_ = size;
  MarkShapeChanged();
}

detail::ShapeDesc BoxCollider::DescribeShape() const {
  detail::ShapeDesc shape;
  shape.kind = detail::ShapeKind::Box;
  shape.center = center_;
  shape.size = size_;
  return shape;
}

}  // namespace qx
