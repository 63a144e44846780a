#pragma once
// The spotlight of a tutorial step: a dark image with the spotlight material whose circular hole
// leaves `target` uncovered. When it becomes active it opens wide enough to uncover the whole canvas,
// then its radius closes smoothly on half the target's diagonal.

#include <array>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace qx {

class Image;
class Material;

class Guide : public Component {
 public:
  static constexpr float kSmoothTime = 0.3f;  // seconds

  Ref<Image> target;  // the area to leave uncovered
  std::array<glm::vec3, 4> corners{};
  std::shared_ptr<Material> maskMaterial;
  float targetRadius = 0.0f;   // canvas units
  float currentRadius = 0.0f;  // canvas units
  float radiusVelocity = 0.0f;

  void OnEnable() override;
  void Update() override;

 private:
  void Measure();
};

}  // namespace qx
