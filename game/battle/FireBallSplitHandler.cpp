/*
 * Ends a shell at its first contact with anything but another shell and replaces it with smaller
 * ones. Init stores the record and loads the son template; OnCollisionEnter then scatters the
 * blocks around the split point, runs BlastReaction on each collider found, spawns the sons and
 * destroys the shell. The sons get the same record through their own Init.
 */
#include "game/battle/FireBallSplitHandler.h"

#include <numbers>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ObjectTree.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SafeNormalize.h"
#include "game/battle/CannonResources.h"
#include "game/battle/FireBallSplitSonHandler.h"
#include "game/battle/GameWorld.h"
#include "game/battle/ShellBlast.h"
#include "game/core/GameUtils.h"

namespace qx {

QX_REGISTER_COMPONENT(FireBallSplitHandler) {}

namespace {

constexpr float kHitEffectLife = 2.0f;
constexpr float kScatterSpeedShare = 0.8f;  // of the shell's speed, given to each block it scatters
// A son starts one unit behind the split point and one unit off it, and is thrown up and outward.
constexpr glm::vec3 kSonBehind{0.0f, 0.0f, 1.0f};
constexpr glm::vec3 kSonLift{0.0f, 1000.0f, 0.0f};
constexpr float kSonOutwardPush = 200.0f;

}  // namespace

void FireBallSplitHandler::Init(const CannonData& data) {
  cannonData = data;
  hitEffect = GetComponent<BallHitEffect>();
  // May be null; the shell then still scatters the blocks and goes, but leaves no sons.
  sonTemplate = LoadOptionalTemplate(data.SplitBallEffect);
}

void FireBallSplitHandler::OnCollisionEnter(const Collision& collision) {
  if (triggered || !cannonData || !collision.collider) return;
  // Tested before `triggered` is set, so touching another shell does not use up the split.
  if (collision.collider->object().CompareTag(GameUtils::BallTag)) return;
  // Set before any effect or blast, so a further contact before the shell is gone cannot split it
  // again.
  triggered = true;
  if (BallHitEffect* effect = hitEffect.Get()) {
    effect->PlayHitEffect(*collision.collider, false, kHitEffectLife);
    effect->PlayHitSound(*collision.collider);
  }

  const glm::vec3 splitPoint = transform().position();
  const auto* ownBody = GetComponent<Rigidbody>();
  // A shell moving at 20 scatters blocks at 16, whatever their mass or distance; without a body
  // the speed is 0 and tagged blocks are stopped.
  const float scatterSpeed = kScatterSpeedShare * (ownBody ? glm::length(ownBody->velocity()) : 0.0f);
  for (Collider* found : FindInBlastArea(splitPoint, cannonData->BombRadius)) {
    Object& other = found->object();
    auto* body = other.GetComponent<Rigidbody>();
    if (body && other.CompareTag(GameUtils::ObstaclesTag)) {
      body->SetVelocity(SafeNormalize(other.transform().position() - splitPoint) * scatterSpeed);
    }
    // Outside the tag test, so colliders without the tag or a body get their reaction too.
    BlastReaction(*found, splitPoint, collision.collider);
  }

  // Destroy takes effect only at the end of the frame, so the shell is switched off before its
  // sons appear in the same place.
  object().SetActive(false);
  if (sonTemplate) {
    // A SplitCount of zero or less spawns none.
    for (int i = 0; i < cannonData->SplitCount; ++i) SpawnSon(splitPoint);
  }
  if (GameWorld* world = GameWorld::Instance) world->cacheAliveBalls.erase(object().id());
  object().scene().Destroy(&object());
}

void FireBallSplitHandler::SpawnSon(const glm::vec3& splitPoint) {
  const glm::quat rotation = transform().rotation();
  auto made = Instantiate(object().scene(), *sonTemplate, {.position = &splitPoint, .rotation = &rotation});
  // A son that cannot be made is logged and skipped; the caller's loop goes on with the next.
  if (!made) {
    Log::Error(made.error());
    return;
  }
  Object& son = *made.value();
  auto* body = GameUtils::GetOrAddComponent<Rigidbody>(son);
  body->SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
  const float angle = Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
  // Both offsets follow the world axes, not the shell's rotation. With the split at the origin and
  // an angle of 0 the son starts at (1, 0, -1).
  son.transform().SetPosition(splitPoint - kSonBehind + glm::vec3(std::cos(angle), std::sin(angle), 0.0f));
  GameUtils::GetOrAddComponent<FireBallSplitSonHandler>(son)->Init(*cannonData);
  const glm::vec3 outward = SafeNormalize(son.transform().position() - splitPoint);
  // For that son `outward` is about (0.71, 0, -0.71), so the force is about (141, 1000, -141):
  // mostly up, a little away from the split.
  body->AddForce(kSonLift + kSonOutwardPush * outward, ForceMode::Force);
}

}  // namespace qx
