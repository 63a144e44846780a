// The cannon's model change: the old model leaves, "Turrets/" + id takes its place, its points and the
// cannon's record with every template it names are loaded, and firing stays blocked until it is done.

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/anim/Animation.h"
#include "engine/assets/ObjectTree.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "game/battle/CannonController.h"
#include "game/battle/CannonResources.h"
#include "game/core/GameConfig.h"
#include "game/core/GameConst.h"
#include "game/core/GameUtils.h"

namespace qx {
namespace {

constexpr float kLeaveClipTime = 1.0f;   // seconds the leave clip plays before the swap
constexpr float kAppearClipTime = 1.0f;  // seconds the appear clip plays before firing is allowed
constexpr float kBornEffectLife = 0.5f;

// The catalogue row of the id, or of the default cannon for an id the catalogue does not hold. Ids come
// from stored player data, so one is never turned into a resource path unchecked.
const CannonData& EquippableCannon(std::string_view cannonId) {
  const auto& ids = GameConfig::CannonIds;
  auto found = std::find(ids.begin(), ids.end(), cannonId);
  if (found == ids.end()) found = std::find(ids.begin(), ids.end(), GameConfig::DefaultCannonId);
  return GameConfig::Cannons[static_cast<size_t>(found - ids.begin())];
}

// "ef_01_01", "ef_01_02"...: the first part of the model with each numbered name; empty where none has it.
std::vector<Ref<Transform>> NumberedPoints(Transform& model, std::string_view prefix, int count) {
  std::vector<Ref<Transform>> points;
  for (int number = 1; number <= count; ++number) {
    char digits[12];
    std::snprintf(digits, sizeof digits, "%02d", number);
    points.emplace_back(GameUtils::FindChildRecursive(model, std::string(prefix) + digits));
  }
  return points;
}

}  // namespace

Routine CannonController::ChangeAvatar(std::string cannonId) {
  return ChangeAvatarSequence(std::move(cannonId));
}

void CannonController::LoadAvatar(std::string cannonId) { StartRoutine(ChangeAvatar(std::move(cannonId))); }

Routine CannonController::ChangeAvatarSequence(std::string cannonId) {
  // Changes are not queued: the one started last owns the cannon, an older one stops at its next step
  // without touching anything, so there is one model and firing stays blocked until the last one ends.
  const unsigned serial = ++avatarChangeSerial_;
  // Callers may host the routine elsewhere, so the cannon is re-checked after every wait; once it is
  // known alive, `this` is too.
  const Ref<CannonController> self(this);
  const CannonData& record = EquippableCannon(cannonId);

  IsOnContinuousFire = false;
  continuousFireTimer = 0.0f;
  isChangingAvatar = true;

  if (Object* old = CurrentAvatar.Get()) {
    Animation* leaving = old->GetComponent<Animation>();
    if (cannonData && HasPath(cannonData->DisappearAnimation) && leaving) {
      leaving->Play(*cannonData->DisappearAnimation);
      co_await Wait(kLeaveClipTime);
      if (!self || !self->IsLatestAvatarChange(serial)) co_return;
    }
    if (Object* leavingModel = CurrentAvatar.Get()) object().scene().Destroy(leavingModel);
    CurrentAvatar.Reset();
  }
  // Nothing of the old model survives the change, even where the new one lacks a point or fails to load.
  ForgetModelPoints();

  const auto fail = [this](const std::string& error) {
    Log::Error("cannon model change: " + error);
    isChangingAvatar = false;
  };

  auto model = Resources::Load<Template>(std::string(GameConst::PathTurretsDir) + record.Id);
  if (!model) co_return fail(model.error());
  const glm::vec3 position = transform().position();
  const glm::quat rotation = transform().rotation();
  auto made = Instantiate(object().scene(), *model.value(),
                          {.parent = &transform(), .position = &position, .rotation = &rotation});
  if (!made) co_return fail(made.error());
  Object& avatar = *made.value();
  CurrentAvatar = Ref<Object>(&avatar);

  FindModelPoints(avatar.transform());
  cannonData = record;
  if (record.BallCount > 1) spawnPoints = NumberedPoints(avatar.transform(), "ef_01_", record.BallCount - 1);
  if (record.MuzzleCount > 1) {
    firePoints = NumberedPoints(avatar.transform(), "ef_02_", record.MuzzleCount - 1);
  }
  if (auto loaded = LoadRecordTemplates(record); !loaded) co_return fail(loaded.error());
  ReplaceSuperFireReadyEffect();
  shoot = LoadOptionalClip(record.ShootSound);

  if (auto born = LoadOptionalTemplate(record.BornEffect)) {
    if (auto effect = Instantiate(object().scene(), *born, {.position = &position, .rotation = &rotation})) {
      object().scene().Destroy(effect.value(), kBornEffectLife);
    }
  }
  if (HasPath(record.BornAnimation)) {
    if (Animation* appearing = avatar.GetComponent<Animation>()) appearing->Play(*record.BornAnimation);
    co_await Wait(kAppearClipTime);
    if (!self || !self->IsLatestAvatarChange(serial)) co_return;
  }
  isChangingAvatar = false;
}

void CannonController::ForgetModelPoints() {
  barrel.Reset();
  spawnPoint.Reset();
  extraSpawnPoint.Reset();
  firePoint.Reset();
  spawnPoints.clear();
  firePoints.clear();
}

void CannonController::FindModelPoints(Transform& model) {
  const auto takePoint = [this](Transform& part) {
    const std::string& name = part.object().name();
    if (name == "ef_00") extraSpawnPoint = Ref<Transform>(&part);
    if (name == "ef_01") spawnPoint = Ref<Transform>(&part);
    if (name == "ef_02") firePoint = Ref<Transform>(&part);
  };
  for (Transform* child : model.children()) {
    if (child->object().name().find("Turret") == std::string::npos) {
      takePoint(*child);
      continue;
    }
    barrel = Ref<Transform>(child);
    for (Transform* part : child->children()) takePoint(*part);
  }
}

Status CannonController::LoadRecordTemplates(const CannonData& data) {
  // Cleared first, so a record that fails leaves nothing of the old cannon to fire.
  ballTemplate.reset();
  superFireReadyTemplate.reset();
  ballAttachTemplate = LoadOptionalTemplate(data.AttachEffect);
  muzzleTemplate = LoadOptionalTemplate(data.MuzzleEffect);
  auto shell = LoadRequiredTemplate(data.BallEffect, "BallEffect");
  if (!shell) return MakeError(data.Id + ": " + shell.error());
  auto ready = LoadRequiredTemplate(data.SuperFireEffect, "SuperFireEffect");
  if (!ready) return MakeError(data.Id + ": " + ready.error());
  ballTemplate = shell.value();
  superFireReadyTemplate = ready.value();
  return Ok();
}

void CannonController::ReplaceSuperFireReadyEffect() {
  Scene& scene = object().scene();
  if (Object* old = superFireReadyEffect.Get()) scene.Destroy(old);
  superFireReadyEffect.Reset();
  const glm::vec3 position = transform().position();
  const glm::quat rotation = transform().rotation();
  auto made = Instantiate(scene, *superFireReadyTemplate, {.position = &position, .rotation = &rotation});
  if (!made) {
    Log::Error(made.error());
    return;
  }
  // A ready super fire stays shown across the change.
  made.value()->SetActive(isSuperFireReady);
  superFireReadyEffect = Ref<Object>(made.value());
}

}  // namespace qx
