/*
 * Answers a shell's collisions with a visual effect and a sound. Init picks the effect template
 * beforehand, and OnCollisionEnter passes each contact to both PlayHitEffect and PlayHitSound. The
 * hitPlayed flag limits only the effect; the sound depends on the obstacle's tag and name alone.
 */
#include "game/battle/BallHitEffect.h"

#include <string_view>

#include <glm/gtc/quaternion.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ObjectTree.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/battle/CannonResources.h"
#include "game/core/BattleHost.h"
#include "game/core/GameConst.h"
#include "game/core/GameUtils.h"
#include "game/core/HapticFeedback.h"

namespace qx {

QX_REGISTER_COMPONENT(BallHitEffect) { type.Field("IsSuper", &BallHitEffect::IsSuper); }

namespace {

// An adsorption shell's effect rides with it and lives as long as it does in practice.
constexpr float kAttachedEffectLife = 100.0f;
constexpr float kEffectLife = 2.0f;

}  // namespace

void BallHitEffect::Init(const CannonData* data) {
  audioSource = GetComponent<AudioSource>();
  // Cleared first, so a second Init with null keeps no earlier record. hitPlayed is not reset
  // here.
  cannonData.reset();
  if (data) cannonData = *data;
  if (IsSuper) {
    BattleHost* host = BattleHost::Instance;
    EffectExplosionPrefab = host ? LoadOptionalTemplate(host->CurrentSuperFireInfo().HitEffect) : nullptr;
    return;
  }
  EffectExplosionPrefab = data ? LoadOptionalTemplate(data->HitEffect) : nullptr;
}

void BallHitEffect::PlayHitEffect(const Collider& other, bool attach, float life) {
  if (hitPlayed || other.object().CompareTag(GameUtils::BallTag)) return;
  // Set before the template is checked, so a shell without an effect is finished too. Contact with
  // another shell returns earlier and does not use up the one chance.
  hitPlayed = true;
  if (!EffectExplosionPrefab) return;
  const glm::vec3 at = transform().position();
  const glm::quat unrotated{1.0f, 0.0f, 0.0f, 0.0f};
  auto made =
      Instantiate(object().scene(), *EffectExplosionPrefab, {.position = &at, .rotation = &unrotated});
  if (!made) {
    Log::Error(made.error());
    return;
  }
  Object& effect = *made.value();
  if (attach) {
    effect.transform().SetParent(&transform());
    // Set after parenting, because it is relative to the new parent: zero puts the effect at the
    // shell's own position.
    effect.transform().SetLocalPosition(glm::vec3(0.0f));
  }
  object().scene().Destroy(&effect, life);
  // Reached only when an effect was really made, so no template or a failed build means no pulse.
  HapticFeedback::RequestLightHaptic();
}

void BallHitEffect::PlayHitSound(const Collider& other) {
  const Object& block = other.object();
  if (!block.CompareTag(GameUtils::ObstaclesTag)) return;
  std::string_view path;
  // A frozen block's name ends in "Glass", so glass wins over TNT.
  if (block.name().find("Glass") != std::string::npos) {
    path = GameConst::PathSoundGlass;
  } else if (block.name().find("TNT") != std::string::npos) {
    path = GameConst::PathSoundBigBall;
  } else {
    return;
  }
  // Without a source the contact stays silent.
  AudioSource* source = audioSource.Get();
  if (!source) return;
  source->clip = LoadOptionalClip(std::string(path));
  source->Play();
}

void BallHitEffect::OnCollisionEnter(const Collision& collision) {
  if (!collision.collider) return;
  // An adsorption shell carries its effect along for 100 seconds; for others it stays at the point
  // of impact for 2. Without a record the shell counts as an ordinary one.
  const bool adsorption = cannonData && cannonData->BallType == BallType::ElectrostaticAdsorption;
  PlayHitEffect(*collision.collider, adsorption, adsorption ? kAttachedEffectLife : kEffectLife);
  PlayHitSound(*collision.collider);
}

}  // namespace qx
