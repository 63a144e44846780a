/*
 * Exposes the sphere's fields to the component registry and hands its centre and radius to the
 * physics code as a shape description; each setter stores its value, then marks the shape changed.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/assets/ComponentRegistry.h"

namespace qx {

QX_REGISTER_COMPONENT(SphereCollider) { SphereCollider::DescribeFields(type); }

void SphereCollider::DescribeFields(ComponentTypeBuilder<SphereCollider>& type) {
  type.Field("isTrigger", static_cast<bool SphereCollider::*>(TriggerField()))
      .Field("center", &SphereCollider::center_)
      .Field("radius", &SphereCollider::radius_);
}

void SphereCollider::SetCenter(const glm::vec3& center) {
  center_ = center;
  MarkShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  MarkShapeChanged();
}

// The values are local and unscaled; the object's scale is not applied here.
detail::ShapeDesc SphereCollider::DescribeShape() const {
  detail::ShapeDesc shape;
  shape.kind = detail::ShapeKind::Sphere;
  shape.center = center_;
  shape.radius = radius_;
  return shape;
}

}  // namespace qx
