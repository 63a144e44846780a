#pragma once
// A capsule collider: `height` end to end along the local axis `direction` (0 = X, 1 = Y, 2 = Z), round
// ends of `radius`. The height scales with that axis, the radius with the larger of the other two.

#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace qx {

class CapsuleCollider final : public Collider {
 public:
  const glm::vec3& center() const { return center_; }
  void SetCenter(const glm::vec3& center);
  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);
  int direction() const { return direction_; }
  void SetDirection(int axis);

  detail::ShapeDesc DescribeShape() const override;
  static void DescribeFields(ComponentTypeBuilder<CapsuleCollider>& type);

 private:
  glm::vec3 center_{0.0f};
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace qx
