#pragma once
// One item of the cannon shop's carousel: a platform with a cannon model standing on it, drawn by the
// UI's model camera. The platform's animation has the clips "Jump" (the centred cannon hops and turns)
// and "Idle" (it stands still).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace qx {

class Animation;

class AvatarPlatformItem : public Component {
 public:
  Ref<Transform> AvatarPoint;        // where the model stands
  Ref<Transform> PlarformTransform;  // the platform; carries the animation
  Ref<Object> avatarModel;
  Ref<Animation> platformAnimation;

  // Puts the model "Turrets/" + id on the platform, on the "UI" layer. An id the catalogue does not hold
  // shows no model.
  void Init(const std::string& cannonId);
  void Jump();
  void StopJump();
};

}  // namespace qx
