#pragma once
// A developer's test component: each press of the primary pointer button fires an instance of Bullet
// from the world origin with one push of its forward axis x Factor x 1000.

#include <memory>

#include "engine/core/Component.h"

namespace qx {

class Template;

class AddForceTest : public Component {
 public:
  std::shared_ptr<Template> Bullet;
  float Factor = 0.0f;  // thrust factor

  void Update() override;
};

}  // namespace qx
