#pragma once
// A fire shell that, at its first contact with anything but another shell, sends the blocks within
// BombRadius flying away and breaks into SplitCount son bombs (FireBallSplitSonHandler) that take its
// place among the live shells.

#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/battle/BallHitEffect.h"
#include "game/core/CannonData.h"

namespace qx {

class Template;

class FireBallSplitHandler : public Component {
 public:
  std::optional<CannonData> cannonData;   // BombRadius, SplitCount, SplitBallEffect; passed to the sons
  Ref<BallHitEffect> hitEffect;           // none: the split still happens, without effect and sound
  std::shared_ptr<Template> sonTemplate;  // none: the shell splits into nothing but still goes
  bool triggered = false;                 // the shell has split

  void Init(const CannonData& data);

  void OnCollisionEnter(const Collision& collision) override;

 private:
  void SpawnSon(const glm::vec3& splitPoint);
};

}  // namespace qx
