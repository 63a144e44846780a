// The super press and its kinds. The shotgun, laser and black-hole kinds are placeholders for now: they
// disarm the super fire after the same short wait as the real ones, so the flow of the battle holds.

#include <memory>
#include <string>

#include "engine/assets/ObjectTree.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routine/Routine.h"
#include "game/battle/CannonController.h"
#include "game/battle/CannonResources.h"
#include "game/core/HapticFeedback.h"
#include "game/core/SuperFireData.h"
#include "game/ui/GameUI.h"

namespace qx {
namespace {

// The big shell's push: 30 times a normal shell's of ShootSpeed 15.
constexpr float kBigBulletThrust = 30.0f * 1000.0f * 15.0f;
constexpr float kSuperFireOverDelay = 0.05f;  // seconds from the press to the disarm
constexpr float kContinuousFireTime = 3.0f;

void SuperFireOver() {
  if (GameUI* ui = GameUI::Instance) ui->OnSuperFireOver();
}

Routine DisarmAfterShortWait(Ref<CannonController> cannon) {
  co_await Wait(kSuperFireOverDelay);
  if (cannon) SuperFireOver();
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
  // Disarmed whatever happens, so a broken record cannot hold the player in the super state.
  auto shellTemplate = LoadRequiredTemplate(superFire.BallEffect, "BallEffect");
  if (!shellTemplate || !spawnPoint) {
    SuperFireOver();
    return MakeError(superFire.Id + ": " +
                     (shellTemplate ? "the cannon has no spawn point" : shellTemplate.error()));
  }
  auto made = SetupBall(*shellTemplate.value(), true, nullptr, nullptr);
  if (!made) {
    SuperFireOver();
    return MakeError(made.error());
  }
  // The big shell keeps the mass its template gives it.
  Rigidbody* body = made.value();
  Transform& shell = body->transform();
  shell.SetPosition(spawnPoint->position());
  shell.LookAt(aimPoint);
  body->AddForce(shell.forward() * kBigBulletThrust, ForceMode::Force);
  SuperFireOver();
  return Ok();
}

Routine CannonController::FireManyBullets(glm::vec3 /*target*/) {
  return DisarmAfterShortWait(Ref<CannonController>(this));
}

Routine CannonController::FireLaser(glm::vec3 /*target*/) {
  return DisarmAfterShortWait(Ref<CannonController>(this));
}

Routine CannonController::FireHole(glm::vec3 /*target*/) {
  return DisarmAfterShortWait(Ref<CannonController>(this));
}

Routine CannonController::StartContinuousFire() {
  const Ref<CannonController> self(this);
  IsOnContinuousFire = true;
  co_await Wait(kContinuousFireTime);
  if (!self) co_return;
  // A model change may have switched the automatic fire off already; the super fire ends either way.
  IsOnContinuousFire = false;
  continuousFireTimer = 0.0f;
  SuperFireOver();
}

}  // namespace qx
