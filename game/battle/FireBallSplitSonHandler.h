#pragma once
// A son bomb of the split shell. It is a live shell from its Init; at its first contact with anything
// but another shell it shows its blast, plays the block's sound, pushes the obstacles within
// SplitBombRadius, breaks or sets off the glass and TNT blocks there, and is gone.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/CannonData.h"

namespace qx {

class AudioClip;
class AudioSource;
class Template;

class FireBallSplitSonHandler : public Component {
 public:
  std::optional<CannonData> cannonData;  // the split shell's: SplitBombForce, SplitBombRadius, ...
  Ref<AudioSource> audioSource;
  std::vector<std::shared_ptr<AudioClip>> hitSounds;  // the sound of a plain block, one drawn per blast
  std::shared_ptr<Template> blastEffectTemplate;      // none: no effect and no haptic pulse
  bool triggered = false;                             // the son has blasted

  // Gives the son what it lacks (a collider, an audio source) and enters it among the live shells.
  void Init(const CannonData& data);

  void OnCollisionEnter(const Collision& collision) override;

 private:
  void ShowBlast();
  void PlayHitSound(const Object& other);
};

}  // namespace qx
