#pragma once
// Turns the object to face where it has moved since the last frame. An object that stands still (or
// moves less than kMinMove) keeps its facing, whatever turns it meanwhile.

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace qx {

class FaceToMoveDir : public Component {
 public:
  static constexpr float kMinMove = 0.00001f;  // world units a frame

  glm::vec3 lastPosition{0.0f};  // world position at the previous look

  void Start() override;
  void Update() override;
};

}  // namespace qx
