#pragma once
// The TNT block: a shell's touch or another blast sets it off once. It pushes every body in its radius,
// breaks the glass blocks and sets off the TNT blocks there (depth first: a block it reaches explodes
// completely before it goes on), then leaves play and scores.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace qx {

class Collider;
class Template;
template <class T>
class ComponentTypeBuilder;

class Explosion : public Component {
 public:
  float radius = 2.0f;
  float force = 20.0f;
  float fxLife = 5.0f;  // seconds the explosion effect lives
  Ref<Collider> collider;
  std::shared_ptr<Template> explosionEffect;
  bool exploded = false;

  void Start() override;
  void OnCollisionEnter(const Collision& collision) override;

  // Explodes once. `trigger` is the collider that set it off; the effect shows at this block itself, so
  // a chain shows each blast where it happens.
  void DoExplosion(Collider* trigger = nullptr);
};

}  // namespace qx
