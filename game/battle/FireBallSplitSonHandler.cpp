/*
 * Runs one son bomb from arming to blast. Init loads the sounds and the effect and lists the bomb
 * in GameWorld's cacheAliveBalls. The first contact that passes the guards shows the effect, plays
 * a sound, applies the blast, takes the bomb off that table and destroys it. Contacts before Init
 * has stored the cannon data are ignored.
 */
#include "game/battle/FireBallSplitSonHandler.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ObjectTree.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/SphereCollider.h"
#include "game/battle/CannonResources.h"
#include "game/battle/GameWorld.h"
#include "game/battle/ShellBlast.h"
#include "game/core/GameConst.h"
#include "game/core/GameUtils.h"
#include "game/core/HapticFeedback.h"

namespace qx {

QX_REGISTER_COMPONENT(FireBallSplitSonHandler) {}

namespace {
constexpr float kBlastEffectLife = 2.0f;
}  // namespace

void FireBallSplitSonHandler::Init(const CannonData& data) {
  cannonData = data;
  if (!GetComponent<Collider>()) object().AddComponent<SphereCollider>();
  audioSource = GameUtils::GetOrAddComponent<AudioSource>(object());
  // Cleared so that a second Init does not list the clips twice. A path whose clip does not load
  // is left out, so the list can be shorter than HitSounds, or empty.
  hitSounds.clear();
  if (data.HitSounds) {
    for (const std::string& path : *data.HitSounds) {
      if (auto clip = LoadOptionalClip(path)) hitSounds.push_back(std::move(clip));
    }
  }
  blastEffectTemplate = LoadOptionalTemplate(data.SplitSonEffect);
  if (GameWorld* world = GameWorld::Instance) world->cacheAliveBalls[object().id()] = Ref<Object>(&object());
}

void FireBallSplitSonHandler::OnCollisionEnter(const Collision& collision) {
  if (triggered || !cannonData || !collision.collider) return;
  const Object& other = collision.collider->object();
  if (other.CompareTag(GameUtils::BallTag)) return;
  // Set before the effects, so a further contact that arrives before the object is gone cannot
  // blast again.
  triggered = true;
  ShowBlast();
  PlayHitSound(other);

  Blast(transform().position(), cannonData->SplitBombRadius, cannonData->SplitBombForce,
        BlastPushes::ObstaclesOnly, collision.collider);
  // The entry is dropped by hand together with the object, since this class has no OnDestroy to do
  // it.
  if (GameWorld* world = GameWorld::Instance) world->cacheAliveBalls.erase(object().id());
  object().scene().Destroy(&object());
}

void FireBallSplitSonHandler::ShowBlast() {
  if (!blastEffectTemplate) return;
  const glm::vec3 at = transform().position();
  const glm::quat unrotated{1.0f, 0.0f, 0.0f, 0.0f};
  auto made = Instantiate(object().scene(), *blastEffectTemplate, {.position = &at, .rotation = &unrotated});
  // A failed effect also ends the haptic pulse, but not the sound and the push that follow in
  // OnCollisionEnter.
  if (!made) {
    Log::Error(made.error());
    return;
  }
  object().scene().Destroy(made.value(), kBlastEffectLife);
  HapticFeedback::RequestLightHaptic();
}

void FireBallSplitSonHandler::PlayHitSound(const Object& other) {
  if (!other.CompareTag(GameUtils::ObstaclesTag)) return;
  std::shared_ptr<AudioClip> clip;
  // As the shells' own sound: glass wins over TNT, a frozen block's name ending in "Glass".
  if (other.name().find("Glass") != std::string::npos) {
    clip = LoadOptionalClip(std::string(GameConst::PathSoundGlass));
  } else if (other.name().find("TNT") != std::string::npos) {
    clip = LoadOptionalClip(std::string(GameConst::PathSoundBigBall));
  } else if (!hitSounds.empty()) {
    // The draw relies on the integer Range leaving out its upper bound: with three clips, Range(0,
    // 3) has to give 0, 1 or 2.
    clip = hitSounds[static_cast<size_t>(Random::Range(0, static_cast<int>(hitSounds.size())))];
  }
  AudioSource* source = audioSource.Get();
  if (!clip || !source) return;
  source->clip = std::move(clip);
  source->Play();
}

}  // namespace qx
