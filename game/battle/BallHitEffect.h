#pragma once
// On every shell. The shell's first contact with something that is not another shell shows its hit
// effect once (with a light haptic pulse); every contact with a glass or TNT obstacle plays the matching
// sound. The cannon sets IsSuper, then calls Init, then adds the record's hit sounds.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/CannonData.h"

namespace qx {

class AudioClip;
class AudioSource;
class Collider;
class Template;

class BallHitEffect : public Component {
 public:
  bool IsSuper = false;  // a super-fire shell: the armed super fire decides the effect
  std::shared_ptr<Template> EffectExplosionPrefab;  // none: nothing to show
  bool hitPlayed = false;                           // the effect has been handled, shown or not
  std::optional<CannonData> cannonData;             // none for super-fire shells
  Ref<AudioSource> audioSource;
  std::vector<std::shared_ptr<AudioClip>> HitSounds;

  // Takes the shell's audio source and chooses the effect: the super fire's when IsSuper, else the
  // record's. `data` may be null.
  void Init(const CannonData* data);

  // Shows the effect at the shell once, unless `other` is another shell. With `attach` it travels with
  // the shell. `life` is in seconds.
  void PlayHitEffect(const Collider& other, bool attach, float life);
  // The glass or TNT sound for an obstacle; nothing for anything else.
  void PlayHitSound(const Collider& other);

  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace qx
