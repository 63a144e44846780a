/*
 * Drives the cannon from two sides: the fire event, which aims and then fires a normal shot or a
 * super fire, and Update, which fires on a timer while IsOnContinuousFire is set and refreshes the
 * counter texts. Both normal paths go through Shoot, which launches shells through LaunchShell and
 * SetupBall from the points, templates and record that the model change stores in the shared
 * fields. Shoot leaves the counters alone; the press handler pays through ConsumeBall after a
 * successful shot. Aiming has to come before firing, because shells and muzzle effects look at the
 * stored aimPoint.
 */
#include "game/battle/CannonController.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/CameraShake.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ObjectTree.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SaturatingMath.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/TextMesh.h"
#include "engine/routine/Routine.h"
#include "game/battle/BallHitEffect.h"
#include "game/battle/CannonBallBehaviour.h"
#include "game/battle/CannonResources.h"
#include "game/battle/GameWorld.h"
#include "game/core/AmmoView.h"
#include "game/core/BattleHost.h"
#include "game/core/EventMessenger.h"
#include "game/core/GameConfig.h"
#include "game/core/GameConst.h"
#include "game/core/GameUtils.h"
#include "game/core/HapticFeedback.h"

namespace qx {

// The model's points, its templates and the record are not listed, because a model change fills
// them at run time.
QX_REGISTER_COMPONENT(CannonController) {
  type.Field("MaxNoOfBalls", &CannonController::MaxNoOfBalls)
      .Field("noOfBalls", &CannonController::noOfBalls)
      .Field("noOfExtraballs", &CannonController::noOfExtraballs)
      .Field("distance", &CannonController::distance)
      .Field("defaultFov", &CannonController::defaultFov)
      .Field("minAimHeight", &CannonController::minAimHeight)
      .Field("continuousFireInterval", &CannonController::continuousFireInterval)
      .Field("ballTextColor", &CannonController::ballTextColor)
      .Field("ballTextWarningColor", &CannonController::ballTextWarningColor)
      .Field("BallText", &CannonController::BallText)
      .Field("BallTextShadow", &CannonController::BallTextShadow)
      .Field("ExtraText", &CannonController::ExtraText)
      .Field("ExtraTextShadow", &CannonController::ExtraTextShadow)
      .Field("BallTextAnimation", &CannonController::BallTextAnimation)
      .Field("BallTextWarningAnimation", &CannonController::BallTextWarningAnimation);
}

namespace {

constexpr float kEffectLife = 2.0f;         // seconds a muzzle effect stays
// With ShootSpeed 2 the push is 2000 N; on a mass of 20 over a fixed step of 0.02 s it adds 2000 /
// 20 * 0.02 = 2 units per second.
constexpr float kThrustPerSpeed = 1000.0f;  // a shell's push is ShootSpeed times this, in newtons
constexpr float kBonusShellLead = 1.4f;     // the bonus shell starts this far ahead of its point
constexpr int kWarningBallCount = 3;        // the counter turns red below this
// The shot's camera shake.
constexpr float kShakeMagnitude = 1.5f;
constexpr float kShakeRoughness = 1.5f;
constexpr float kShakeFadeIn = 0.0f;
constexpr float kShakeFadeOut = 0.5f;

void SetBoth(const Ref<TextMesh>& text, const Ref<TextMesh>& shadow, const std::string& value) {
  if (TextMesh* found = text.Get()) found->text = value;
  if (TextMesh* found = shadow.Get()) found->text = value;
}

}  // namespace

// Looked up on each call because a model change replaces CurrentAvatar; between the old model and
// the new one the result is null.
Animation* CannonController::animation() const {
  Object* model = CurrentAvatar.Get();
  return model ? model->GetComponent<Animation>() : nullptr;
}

// Listens before the first model is loaded, so a super fire that becomes ready meanwhile is still
// recorded in isSuperFireReady.
void CannonController::Start() {
  EventMessenger::AddListener(GameConst::EventOnFireDownStay,
                              Delegate<void()>(this, &CannonController::OnFireDownStay));
  EventMessenger::AddListener(GameConst::EventSuperFireReady,
                              Delegate<void(bool)>(this, &CannonController::OnSuperFireReady));
  listening_ = true;
  audioSource = GetComponent<AudioSource>();
  camera = Camera::main();
  // A CameraFit on the same camera overwrites this angle in its LateUpdate.
  if (Camera* main = camera.Get()) main->fieldOfView = GameUtils::AdaptFieldOfView(defaultFov);
  LoadAvatar(BattleHost::Instance ? BattleHost::Instance->EquippedCannonId() : GameConfig::DefaultCannonId);
}

void CannonController::OnDestroy() {
  // The ready effect stands beside the cannon, not below it.
  if (Object* effect = superFireReadyEffect.Get()) object().scene().Destroy(effect);
  // Without a completed registration there is nothing to remove. Each pair below must name the
  // same event and method as in Start.
  if (!listening_) return;
  EventMessenger::RemoveListener(GameConst::EventOnFireDownStay,
                                 Delegate<void()>(this, &CannonController::OnFireDownStay));
  EventMessenger::RemoveListener(GameConst::EventSuperFireReady,
                                 Delegate<void(bool)>(this, &CannonController::OnSuperFireReady));
  listening_ = false;
}

void CannonController::Update() {
  if (IsOnContinuousFire) {
    AimAtPointer();
    TickContinuousFire();
  }
  UpdateBallText();
}

void CannonController::TickContinuousFire() {
  // A sub-level won earlier in this frame takes no more shots.
  if (CurrentGameState() != GameState::Playing) return;
  // With an interval of 0.15 s and frames of 0.1 s, the timer reads 0.1, then 0.2 and fires; the
  // surplus 0.05 is lost, so shots come every 0.2 s.
  continuousFireTimer += Time::deltaTime();
  if (continuousFireTimer < continuousFireInterval) return;
  // What the frame gathered beyond the interval is dropped, so slow frames fire fewer shots.
  continuousFireTimer = 0.0f;
  // No ConsumeBall follows, so automatic shots take nothing from the counters.
  if (auto shot = Shoot(); !shot) Log::Error(shot.error());
}

// An armed super fire passes the same gate as a normal shot, so it too needs at least one shell
// left.
void CannonController::OnFireDownStay() {
  BattleHost* host = BattleHost::Instance;
  // The event comes every frame the control is held; only the frame of the press fires.
  if (isChangingAvatar || !host || host->CurrentState() != GameState::Playing || !start ||
      !Input::GetMouseButtonDown(0) || noOfBalls <= 0) {
    return;
  }
  AimAtPointer();
  // While continuous fire runs, Update does the shooting; a press refreshes the aim and costs no
  // shell.
  if (IsOnContinuousFire) return;
  if (!host->SuperFireArmed()) {
    // A shot that could not leave costs no shell.
    if (auto shot = Shoot(); !shot) {
      Log::Error(shot.error());
      return;
    }
    ConsumeBall();
    return;
  }
  if (auto shot = FireSuper(host->CurrentSuperFireInfo()); !shot) Log::Error(shot.error());
}

void CannonController::OnSuperFireReady(bool ready) {
  if (Object* effect = superFireReadyEffect.Get()) effect->SetActive(ready);
  // Kept even while no effect exists, because ReplaceSuperFireReadyEffect reads it to show or hide
  // the effect it builds.
  isSuperFireReady = ready;
}

void CannonController::AddExtraBalls(int n) {
  noOfExtraballs = SaturatingAdd(noOfExtraballs, n);
  if (AmmoView* hud = AmmoView::Instance) hud->UpdateExtraAmmonCount(noOfExtraballs);
}

void CannonController::AddBalls(int n) {
  noOfBalls = SaturatingAdd(noOfBalls, n);
  // The HUD is told at once; the text above the cannon follows in the next UpdateBallText, which
  // compares the counts itself.
  if (AmmoView* hud = AmmoView::Instance) hud->UpdateAmmonCount(noOfBalls);
}

// Both counters drop together: 5 shells and 2 bonus shells become 4 and 1, then 3 and 0. It has to
// follow Shoot, which reads noOfExtraballs; paying first would swallow the last bonus shell.
void CannonController::ConsumeBall() {
  noOfBalls -= 1;
  if (noOfExtraballs > 0) noOfExtraballs -= 1;
  if (AmmoView* hud = AmmoView::Instance) {
    hud->UpdateAmmonCount(noOfBalls);
    hud->UpdateExtraAmmonCount(noOfExtraballs);
  }
}

void CannonController::AimAtPointer() {
  Camera* main = camera.Get();
  if (!main) main = Camera::main();
  // Without a camera aimPoint keeps its last value, and a shot then goes toward that point.
  if (!main) return;
  const glm::vec2 pointer = Input::mousePosition();
  // On a screen 1000 pixels high with minAimHeight 0.2, a pointer at y = 50 aims as if it were at
  // 200, so the barrel never follows it further down.
  const float lowest = minAimHeight * static_cast<float>(Screen::height());
  aimPoint = main->ScreenToWorldPoint(glm::vec3(pointer.x, std::max(pointer.y, lowest), distance));
  // A model without a barrel still shoots where the player points, since shells take their
  // direction from aimPoint and not from the turret.
  if (Transform* turret = barrel.Get()) turret->LookAt(aimPoint);
}

Result<Rigidbody*> CannonController::SetupBall(const Template& shellTemplate, bool isSuper,
                                               const CannonData* data, const Template* attach) {
  const glm::vec3 position = transform().position();
  const glm::quat rotation = transform().rotation();
  Scene& scene = object().scene();
  auto made = Instantiate(scene, shellTemplate, {.position = &position, .rotation = &rotation});
  if (!made) return MakeError(made.error());
  Object& shell = *made.value();

  auto* body = GameUtils::GetOrAddComponent<Rigidbody>(shell);
  body->SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
  // A template that brings its own collider keeps it; the sphere is the fallback.
  if (!shell.GetComponent<Collider>()) shell.AddComponent<SphereCollider>();
  GameUtils::GetOrAddComponent<AudioSource>(shell);

  auto* hitEffect = GameUtils::GetOrAddComponent<BallHitEffect>(shell);
  hitEffect->IsSuper = isSuper;
  hitEffect->Init(data);
  // The equipped cannon's sounds, also on super shells, which carry no record.
  if (cannonData && cannonData->HitSounds) {
    for (const std::string& path : *cannonData->HitSounds) {
      if (auto clip = LoadOptionalClip(path)) hitEffect->HitSounds.push_back(std::move(clip));
    }
  }

  // A failed attachment is logged and the shell flies without it. Once parented with a zero local
  // position, the effect sits at the shell's origin and moves along when LaunchShell places the
  // shell.
  if (attach) {
    if (auto attached = Instantiate(scene, *attach, {.position = &position, .rotation = &rotation})) {
      Transform& effect = attached.value()->transform();
      effect.SetParent(&shell.transform());
      effect.SetLocalPosition(glm::vec3(0.0f));
    } else {
      Log::Error(attached.error());
    }
  }
  // Comes after the body, collider and hit effect, so a behaviour's Init can find them on the
  // shell.
  if (data) AddBallBehaviour(shell, *data);
  if (GameWorld* world = GameWorld::Instance) world->cacheAliveBalls[shell.id()] = Ref<Object>(&shell);
  return body;
}

void CannonController::LaunchShell(const glm::vec3& position) {
  // Both dereferences rely on the check at the top of Shoot. The pointer leads to the cannon's own
  // copy of the record, which a model change overwrites.
  auto made = SetupBall(*ballTemplate, false, &*cannonData, ballAttachTemplate.get());
  if (!made) {
    Log::Error(made.error());
    return;
  }
  Rigidbody* body = made.value();
  Transform& shell = body->transform();
  // Position first: LookAt turns the shell from where it stands, and the push below follows the
  // resulting forward direction.
  shell.SetPosition(position);
  shell.LookAt(aimPoint);
  body->SetMass(cannonData->BallMass);
  // A force acts for the next fixed step, so the mass sets the launch speed.
  body->AddForce(shell.forward() * cannonData->ShootSpeed * kThrustPerSpeed, ForceMode::Force);
}

void CannonController::SpawnMuzzleEffect(const Template& effect, const Transform& point) const {
  const glm::vec3 position = point.position();
  const glm::quat rotation = point.rotation();
  Scene& scene = object().scene();
  auto made = Instantiate(scene, effect, {.position = &position, .rotation = &rotation});
  if (!made) {
    Log::Error(made.error());
    return;
  }
  // Replaces the rotation taken from the point. The effect has no parent, so it stays where the
  // shot left while the barrel turns on.
  made.value()->transform().LookAt(aimPoint);
  scene.Destroy(made.value(), kEffectLife);
}

void CannonController::PlayFireAnimationAndShake() const {
  // This flag of the record drops the camera shake along with the animation.
  if (cannonData && cannonData->NoFireAnimation) return;
  if (Animation* model = animation()) model->Play(GameConst::AnimCannonFire);
  if (CameraShake* shake = CameraShake::Instance()) {
    shake->ShakeOnce(kShakeMagnitude, kShakeRoughness, kShakeFadeIn, kShakeFadeOut);
  }
}

Status CannonController::Shoot() {
  // Checked before anything leaves, so a cannon whose model change failed fires nothing at all and the
  // press costs nothing.
  if (!cannonData || !ballTemplate || !spawnPoint) {
    return MakeError("the cannon \"" + object().name() + "\" has no shell or spawn point to fire");
  }
  HapticFeedback::RequestMediumHaptic();
  if (muzzleTemplate) {
    if (const Transform* point = firePoint.Get()) SpawnMuzzleEffect(*muzzleTemplate, *point);
    if (cannonData->MuzzleCount > 1) {
      // Entries are empty where the model lacks the numbered point, and those are skipped.
      for (const Ref<Transform>& extra : firePoints) {
        if (const Transform* point = extra.Get()) SpawnMuzzleEffect(*muzzleTemplate, *point);
      }
    }
  }
  PlayFireAnimationAndShake();

  // A BallCount of 3 with bonus shells left sends four shells when the model has all its points:
  // the main one, two from spawnPoints and the bonus one.
  LaunchShell(spawnPoint->position());
  if (cannonData->BallCount > 1) {
    for (const Ref<Transform>& extra : spawnPoints) {
      if (const Transform* point = extra.Get()) LaunchShell(point->position());
    }
  }
  if (const Transform* bonus = extraSpawnPoint.Get(); bonus && noOfExtraballs > 0) {
    LaunchShell(bonus->position() + bonus->forward() * kBonusShellLead);
  }
  if (AudioSource* source = audioSource.Get()) {
    // Assigned on each shot because a model change replaces `shoot`.
    source->clip = shoot;
    source->Play();
  }
  return Ok();
}

void CannonController::UpdateBallText() {
  if (TextMesh* text = BallText.Get(); text && text->object().activeSelf() != start)
    text->object().SetActive(start);

  if (noOfBalls <= 0) {
    const std::string empty = GameConst::TextEmpty();
    const TextMesh* text = BallText.Get();
    // Compares the text, not the count: lastNumberOfBalls starts at 0, so a cannon that begins
    // without shells would otherwise never show the empty text.
    if (!text || text->text != empty) {
      lastNumberOfBalls = 0;
      SetBoth(BallText, BallTextShadow, empty);
    }
  } else if (noOfBalls != lastNumberOfBalls) {
    lastNumberOfBalls = noOfBalls;
    SetBoth(BallText, BallTextShadow, "X" + std::to_string(noOfBalls));
    // Counts of 2 and 1 warn, 3 does not. The pulse plays on each change to such a count, also on
    // a refill from 0 to 2.
    const bool warning = noOfBalls < kWarningBallCount;
    if (TextMesh* text = BallText.Get()) text->color = warning ? ballTextWarningColor : ballTextColor;
    if (Animation* pulse = BallTextWarningAnimation.Get(); warning && pulse && pulse->IsActiveAndEnabled()) {
      pulse->Play();
    }
  }

  TextMesh* extra = ExtraText.Get();
  if (noOfExtraballs > 0 && noOfExtraballs != lastNumberOfExtraBalls) {
    lastNumberOfExtraBalls = noOfExtraballs;
    if (extra) extra->object().SetActive(true);
    SetBoth(ExtraText, ExtraTextShadow, "+" + std::to_string(noOfExtraballs) + GameConst::TextBonus());
  } else if (noOfExtraballs <= 0 && extra && extra->object().activeSelf()) {
    // Forgetting the last count lets the same number show again later: after +2 has run out, a new
    // grant of 2 differs from 0 and reactivates the text.
    lastNumberOfExtraBalls = 0;
    SetBoth(ExtraText, ExtraTextShadow, "0" + GameConst::TextBonus());
    extra->object().SetActive(false);
  }
}

}  // namespace qx
