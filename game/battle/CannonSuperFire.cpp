// The super press and its kinds: the big shell, the shotgun ring, the laser, the black hole and the
// continuous fire. Every kind disarms the super fire through BattleHost::OnSuperFireOver, also when it
// cannot fire, so a broken record never holds the player in the super state.

#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/assets/ObjectTree.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SafeNormalize.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "game/battle/BlockRemoval.h"
#include "game/battle/CannonController.h"
#include "game/battle/CannonResources.h"
#include "game/battle/HoleHandler.h"
#include "game/core/BattleHost.h"
#include "game/core/GameUtils.h"
#include "game/core/HapticFeedback.h"
#include "game/core/SuperFireData.h"

namespace qx {
namespace {

constexpr float kThrustPerSpeed = 1000.0f;  // as a normal shot: ShootSpeed times this, in newtons
// The big shell's push: 30 times a normal shell's of ShootSpeed 15.
constexpr float kBigBulletThrust = 30.0f * kThrustPerSpeed * 15.0f;
constexpr float kSuperFireOverDelay = 0.05f;  // seconds from the press to the disarm
constexpr float kContinuousFireTime = 3.0f;

// The shotgun: ten shells toward a ring around the aim point, as the camera sees it, the first ones
// starting furthest ahead so the salvo does not collide with itself.
constexpr int kManyBulletsCount = 10;
constexpr float kRingStepDegrees = 36.0f;
constexpr glm::vec3 kRingSpoke{0.0f, 2.0f, 0.0f};  // turned about the view axis to each ring point
constexpr float kShellLeadStep = 0.8f;

constexpr float kLaserRadius = 2.5f;
constexpr float kLaserReach = 100.0f;
constexpr float kLaserDestroyDelay = 0.25f;  // seconds; the beam's look plays meanwhile

constexpr float kHoleRadius = 2.5f;
constexpr float kHoleSpeed = 10.0f;
constexpr float kHoleLife = 10.0f;

void SuperFireOver() {
  if (BattleHost* host = BattleHost::Instance) host->OnSuperFireOver();
}

// The armed super fire; the routines copy it at their start, before the disarm can change it.
SuperFireData ArmedSuperFire() {
  return BattleHost::Instance ? BattleHost::Instance->CurrentSuperFireInfo() : SuperFireData{};
}

bool StillPlaying() { return CurrentGameState() == GameState::Playing; }

// A super shell at `position`, turned toward `target`.
Result<Rigidbody*> PlaceSuperShell(CannonController& cannon, const Template& shellTemplate,
                                   const glm::vec3& position, const glm::vec3& target) {
  auto made = cannon.SetupBall(shellTemplate, true, nullptr, nullptr);
  if (!made) return made;
  Transform& shell = made.value()->transform();
  shell.SetPosition(position);
  shell.LookAt(target);
  return made;
}

}  // namespace

Status CannonController::FireSuper(const SuperFireData& superFire) {
  HapticFeedback::RequestHeavyHaptic();
  if (auto muzzle = LoadOptionalTemplate(superFire.MuzzleEffect)) {
    if (const Transform* point = firePoint.Get()) SpawnMuzzleEffect(*muzzle, *point);
  }
  if (AudioSource* source = audioSource.Get()) {
    source->clip = LoadOptionalClip(superFire.ShootSound);
    source->Play();
  }
  PlayFireAnimationAndShake();
  switch (superFire.Type) {
    case SuperFireType::BigBullet:
      return FireBigBullet(superFire);
    case SuperFireType::ManyBullets:
      StartRoutine(FireManyBullets(aimPoint));
      break;
    case SuperFireType::Laser:
      StartRoutine(FireLaser(aimPoint));
      break;
    case SuperFireType::Hole:
      StartRoutine(FireHole(aimPoint));
      break;
    case SuperFireType::ContinuousFire:
      StartRoutine(StartContinuousFire());
      break;
  }
  return Ok();
}

Status CannonController::FireBigBullet(const SuperFireData& superFire) {
  auto shellTemplate = LoadRequiredTemplate(superFire.BallEffect, "BallEffect");
  if (!shellTemplate || !spawnPoint) {
    SuperFireOver();
    return MakeError(superFire.Id + ": " +
                     (shellTemplate ? "the cannon has no spawn point" : shellTemplate.error()));
  }
  auto made = PlaceSuperShell(*this, *shellTemplate.value(), spawnPoint->position(), aimPoint);
  if (!made) {
    SuperFireOver();
    return MakeError(made.error());
  }
  // The big shell keeps the mass its template gives it.
  Rigidbody* body = made.value();
  body->AddForce(body->transform().forward() * kBigBulletThrust, ForceMode::Force);
  SuperFireOver();
  return Ok();
}

Routine CannonController::FireManyBullets(glm::vec3 target) {
  const SuperFireData superFire = ArmedSuperFire();
  auto shellTemplate = LoadRequiredTemplate(superFire.BallEffect, "BallEffect");
  if (!shellTemplate || !spawnPoint || !cannonData) {
    Log::Error(superFire.Id + ": " +
               (!shellTemplate ? shellTemplate.error() : "the cannon has nothing to fire"));
    SuperFireOver();
    co_return;
  }
  const Camera* view = camera.Get() ? camera.Get() : Camera::main();
  // Without a camera the ring is seen from the cannon.
  const glm::vec3 eye = view ? view->transform().position() : transform().position();
  const glm::vec3 axis = SafeNormalize(target - eye);
  for (int i = 0; i < kManyBulletsCount; ++i) {
    const glm::quat turn = axis == glm::vec3(0.0f)
                               ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f)
                               : glm::angleAxis(glm::radians(static_cast<float>(i) * kRingStepDegrees), axis);
    const glm::vec3 ringPoint = target + turn * kRingSpoke;
    auto made = SetupBall(*shellTemplate.value(), true, nullptr, nullptr);
    if (!made) {
      Log::Error(made.error());
      continue;
    }
    Rigidbody* body = made.value();
    body->SetMass(cannonData->BallMass);
    Transform& shell = body->transform();
    // The shell still has the cannon's rotation here, so this is the cannon's forward.
    const float lead = static_cast<float>(kManyBulletsCount - i) * kShellLeadStep;
    shell.SetPosition(spawnPoint->position() + shell.forward() * lead);
    shell.LookAt(ringPoint);
    body->AddForce(shell.forward() * cannonData->ShootSpeed * kThrustPerSpeed, ForceMode::Force);
  }
  co_await Wait(kSuperFireOverDelay);
  SuperFireOver();
}

Routine CannonController::FireLaser(glm::vec3 target) {
  const SuperFireData superFire = ArmedSuperFire();
  if (spawnPoint) {
    const glm::vec3 origin = spawnPoint->position();
    // The catalogue's laser has no shell; a record that names one shows it at the muzzle, unpushed.
    if (auto shellTemplate = LoadOptionalTemplate(superFire.BallEffect)) {
      if (auto made = PlaceSuperShell(*this, *shellTemplate, origin, target); !made) Log::Error(made.error());
    }
  }
  const glm::vec3 direction = spawnPoint ? target - spawnPoint->position() : glm::vec3(0.0f);
  co_await Wait(kSuperFireOverDelay);
  if (const Transform* from = spawnPoint.Get()) {
    const auto hits = Physics::SphereCastAll(from->position(), kLaserRadius, SafeNormalize(direction),
                                             kLaserReach, GameUtils::ObjectsMask());
    for (const RaycastHit& hit : hits) {
      Object& block = hit.collider->object();
      // Re-tagged at once, so a second collider of the same block, or anything else that reaches it in
      // its last moments, finds no obstacle there.
      if (block.CompareTag(GameUtils::ObstaclesTag)) {
        TakeOutOfPlay(block, {.retag = true, .destroyAfter = kLaserDestroyDelay});
      }
    }
  }
  SuperFireOver();
}

Routine CannonController::FireHole(glm::vec3 target) {
  const SuperFireData superFire = ArmedSuperFire();
  auto shellTemplate = LoadOptionalTemplate(superFire.BallEffect);
  if (shellTemplate && spawnPoint) {
    if (auto made = PlaceSuperShell(*this, *shellTemplate, spawnPoint->position(), target); !made) {
      Log::Error(made.error());
    } else {
      // The hole moves itself and passes through everything; its trigger does the swallowing.
      Rigidbody* body = made.value();
      body->SetIsKinematic(true);
      Object& hole = body->object();
      auto* reach = GameUtils::GetOrAddComponent<SphereCollider>(hole);
      reach->SetIsTrigger(true);
      reach->SetRadius(kHoleRadius);
      auto* handler = GameUtils::GetOrAddComponent<HoleHandler>(hole);
      handler->speed = kHoleSpeed;
      handler->life = kHoleLife;
    }
  }
  co_await Wait(kSuperFireOverDelay);
  SuperFireOver();
}

Routine CannonController::StartContinuousFire() {
  IsOnContinuousFire = true;
  // A won sub-level ends the fire at once: its shells would only fly into the next one.
  const double end = Time::time() + kContinuousFireTime;
  co_await Until([end] { return Time::time() >= end || !StillPlaying(); });
  // A model change may have switched the automatic fire off already; the super fire ends either way.
  IsOnContinuousFire = false;
  continuousFireTimer = 0.0f;
  SuperFireOver();
}

}  // namespace qx
