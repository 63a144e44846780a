#pragma once
// A sphere collider around `center` (local space); its radius scales with the largest axis of the
// object's scale.

#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace qx {

class SphereCollider final : public Collider {
 public:
  const glm::vec3& center() const { return center_; }
  void SetCenter(const glm::vec3& center);
  float radius() const { return radius_; }
  void SetRadius(float radius);

  detail::ShapeDesc DescribeShape() const override;
  static void DescribeFields(ComponentTypeBuilder<SphereCollider>& type);

 private:
  glm::vec3 center_{0.0f};
  float radius_ = 0.5f;
};

}  // namespace qx
