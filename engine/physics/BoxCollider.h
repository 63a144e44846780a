#pragma once
// A box collider: `size` edges around `center`, both in the object's local space.

#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace qx {

class BoxCollider final : public Collider {
 public:
  const glm::vec3& center() const { return center_; }
  void SetCenter(const glm::vec3& center);
  const glm::vec3& size() const { return size_; }
  void SetSize(const glm::vec3& size);

  detail::ShapeDesc DescribeShape() const override;
  static void DescribeFields(ComponentTypeBuilder<BoxCollider>& type);

 private:
  glm::vec3 center_{0.0f};
  glm::vec3 size_{1.0f};
};

}  // namespace qx
