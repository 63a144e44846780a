/*
 * Answers the spawn event with a burst of diamonds and flies each one to the counter.
 * EasyDiamondMove starts a routine that instantiates the diamonds one by one under itself; each
 * DiamondSpawner then plans its own path in Start and plays it as a tween sequence. The two meet
 * through the static Current(), which a diamond asks for its destination. Start must have run
 * before an event can be heard.
 */
#include "game/ui/rewards/EasyDiamondMove.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ObjectTree.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/EventMessenger.h"
#include "game/core/GameConst.h"
#include "game/ui/GameUI.h"

namespace qx {

QX_REGISTER_COMPONENT(EasyDiamondMove) {
  type.Field("DiamondSpawnerPrefab", &EasyDiamondMove::DiamondSpawnerPrefab)
      .Field("DiamondCounter", &EasyDiamondMove::DiamondCounter);
}
QX_REGISTER_COMPONENT(DiamondSpawner) {
  type.Field("UpTimeMin", &DiamondSpawner::UpTimeMin)
      .Field("UpTimeMax", &DiamondSpawner::UpTimeMax)
      .Field("DownTimeMin", &DiamondSpawner::DownTimeMin)
      .Field("DownTimeMax", &DiamondSpawner::DownTimeMax)
      .Field("StayTimeMin", &DiamondSpawner::StayTimeMin)
      .Field("StayTimeMax", &DiamondSpawner::StayTimeMax)
      .Field("FlyTimeMin", &DiamondSpawner::FlyTimeMin)
      .Field("FlyTimeMax", &DiamondSpawner::FlyTimeMax);
}

EasyDiamondMove::~EasyDiamondMove() {
  StopListening();
  // Cleared only if it still points here, so destroying an old spawner does not drop a newer one
  // that has taken over.
  if (current_ == this) current_ = nullptr;
}

void EasyDiamondMove::Start() {
  current_ = this;
  EventMessenger::AddListener(GameConst::EventSpawnUIDiamonds,
                              Delegate<void(glm::vec3)>(this, &EasyDiamondMove::OnSpawnUIDiamonds));
  listening_ = true;
}

void EasyDiamondMove::OnDestroy() {
  StopListening();
  if (current_ == this) current_ = nullptr;
}

void EasyDiamondMove::StopListening() {
  // Both OnDestroy and the destructor come through here; the flag makes the second call do
  // nothing.
  if (!listening_) return;
  EventMessenger::RemoveListener(GameConst::EventSpawnUIDiamonds,
                                 Delegate<void(glm::vec3)>(this, &EasyDiamondMove::OnSpawnUIDiamonds));
  listening_ = false;
}

void EasyDiamondMove::OnSpawnUIDiamonds(glm::vec3 position) {
  // A request that arrives while the component is inactive or disabled is dropped, not queued.
  if (IsActiveAndEnabled()) StartRoutine(SpawnDiamonds(position));
}

glm::vec3 EasyDiamondMove::FlyTarget(const glm::vec3& fallback) const {
  // The main UI controller's diamond counter when it has one, else the scene's stand-in.
  if (const GameUI* ui = GameUI::Instance) {
    if (const Text* text = ui->TextDiamond.Get()) return text->transform().position();
  }
  const Object* counter = DiamondCounter.Get();
  return counter ? counter->transform().position() : fallback;
}

Routine EasyDiamondMove::SpawnDiamonds(glm::vec3 position) {
  if (!DiamondSpawnerPrefab) co_return;
  const int count = DiamondBurstSize([](int lo, int hi) { return Random::Range(lo, hi); });
  // The quaternion constructor of glm takes w first, so this is the identity.
  const glm::quat noRotation(1.0f, 0.0f, 0.0f, 0.0f);
  for (int i = 0; i < count; ++i) {
    auto made = Instantiate(*DiamondSpawnerPrefab, position, noRotation, &transform());
    if (!made) {
      Log::Error("Flying diamonds: " + made.error());
      co_return;
    }
    // Waiting after each diamond spreads the burst out: with 11 diamonds the last one starts about
    // 0.2 s after the first.
    co_await Wait(kDiamondSpawnInterval);
  }
}

void DiamondSpawner::Start() {
  // The values are matched by order alone and are all floats, so a swapped pair would still
  // compile. Keep the order of the fields in DiamondTimeRanges.
  const DiamondTimeRanges ranges{UpTimeMin,   UpTimeMax,   DownTimeMin, DownTimeMax,
                                 StayTimeMin, StayTimeMax, FlyTimeMin,  FlyTimeMax};
  const DiamondFlightPlan plan = PlanDiamondFlight(transform().localPosition(), ranges,
                                                   [](float lo, float hi) { return Random::Range(lo, hi); });
  const EasyDiamondMove* spawner = EasyDiamondMove::Current();
  // Read once at the start, so a counter that moves later is not followed. With no spawner or
  // counter, the diamond returns to where it began.
  const glm::vec3 flyTarget = spawner ? spawner->FlyTarget(transform().position()) : transform().position();
  Transform& self = transform();
  // The first three legs use local positions like the plan, while the last uses the world position
  // from FlyTarget. The third leg moves to the point already reached, which makes it the pause.
  // The closing callback holds a Ref because the diamond may be gone by then.
  flight_ = Sequence::Create()
                .Append(Tween::LocalMove(self, plan.upTarget, plan.upTime).SetEase(Ease::Linear))
                .Append(Tween::LocalMove(self, plan.downTarget, plan.downTime).SetEase(Ease::Linear))
                .Append(Tween::LocalMove(self, plan.downTarget, plan.stayTime).SetEase(Ease::Linear))
                .Append(Tween::Move(self, flyTarget, plan.flyTime).SetEase(Ease::Linear))
                .AppendCallback([diamond = Ref<Object>(&object())] {
                  if (Object* alive = diamond.Get()) alive->scene().Destroy(alive);
                });
  flight_.SetTarget(&object());
}

}  // namespace qx
