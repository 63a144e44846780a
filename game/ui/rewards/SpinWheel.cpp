/*
 * Carries a spin from the video request to the payout. OnEnable queues a request for the end of
 * the frame, the video's reward callback calls StartSpin, and the RotateArrow routine turns the
 * arrow and then calls OnSpinEnd, which blinks the slice and pays it. The drawn slice in
 * selectedReward_ is fixed before the arrow moves, so the animation only shows a result already
 * decided. isSpinning_ covers the time from StartSpin until after the payout and refuses further
 * requests meanwhile. With no valid sector table, setup() returns null and neither a request nor a
 * spin starts.
 */
#include "game/ui/rewards/SpinWheel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIMethods.h"
#include "game/core/EventMessenger.h"
#include "game/core/GameConst.h"
#include "game/core/GameUtils.h"
#include "game/ui/rewards/PanelParts.h"
#include "game/ui/rewards/RewardHost.h"

namespace qx {

QX_REGISTER_COMPONENT(SpinWheel) {
  type.Field("chunksParent", &SpinWheel::chunksParent)
      .Field("Arrow", &SpinWheel::Arrow)
      .Field("animationCurve", &SpinWheel::animationCurve)
      .Field("DiamondEffectPoint", &SpinWheel::DiamondEffectPoint)
      .Field("MessagePanel", &SpinWheel::MessagePanel)
      .Field("MessageImgSkill", &SpinWheel::MessageImgSkill)
      .Field("MessageImgDiamond", &SpinWheel::MessageImgDiamond)
      .Field("MessageImgCannon", &SpinWheel::MessageImgCannon)
      .Field("MessageTextContent", &SpinWheel::MessageTextContent)
      .Field("TextNext", &SpinWheel::TextNext)
      .Field("BtnBack", &SpinWheel::BtnBack)
      .Field("TextSuperFireReady", &SpinWheel::TextSuperFireReady)
      .Field("TextTrialCannon", &SpinWheel::TextTrialCannon)
      .Field("EffectReward", &SpinWheel::EffectReward);
}
QX_REGISTER_UI_METHOD(SpinWheel, OnClickStartSpin);
QX_REGISTER_UI_METHOD(SpinWheel, OnClickBack);
QX_REGISTER_UI_METHOD(SpinWheel, OnClickReward);

namespace {

// Shared by the lamp marquee and PlanSpin. The upper bound is left out, so a draw over (0, 8)
// gives 0 to 7.
int DrawInt(int minInclusive, int maxExclusive) { return Random::Range(minInclusive, maxExclusive); }

// The opening's first request waits for the end of the frame, so an Init right after the activation
// (whichever comes first) decides the mode that the request and its analytics carry.
Routine RequestAtEndOfFrame(Ref<SpinWheel> wheel) {
  co_await EndOfFrame();
  // The wheel can be destroyed during the wait, so the Ref is resolved again here instead of
  // holding a plain pointer across it.
  if (SpinWheel* alive = wheel.Get()) alive->OnClickStartSpin();
}

// Hides the target for one frame before showing it, so an object that was still visible goes
// through a fresh activation; it is hidden again 1.5 seconds later.
Routine PulseRoutine(Ref<Object> target) {
  rewards::Show(target, false);
  co_await EndOfFrame();
  rewards::Show(target, true);
  co_await Wait(1.5f);
  rewards::Show(target, false);
}

}  // namespace

SpinWheel::SpinWheel() : face_(&DrawInt) {}

SpinWheel::~SpinWheel() {
  // The check matters when a second wheel exists: destroying that one must not clear the pointer
  // to the registered one.
  if (instance_ == this) instance_ = nullptr;
}

SpinWheel* SpinWheel::Instance() {
  // The panel is hidden until opened, so the wheel is looked for among inactive objects too.
  if (!instance_) {
    if (Scene* scene = Scene::Current()) {
      for (Object* root : scene->rootObjects()) {
        // The assignment inside the condition also stores null for a root without a wheel, so
        // after a failed search the next call looks again.
        if ((instance_ = root->GetComponentInChildren<SpinWheel>(true))) break;
      }
    }
  }
  return instance_;
}

const SpinWheelSetup* SpinWheel::setup() const {
  const auto& table = SpinWheelSetup::Instance();
  return table ? &table.value() : nullptr;
}

void SpinWheel::Awake() {
  if (!instance_) instance_ = this;
  const auto& table = SpinWheelSetup::Instance();
  if (!table) Log::Error("The spin wheel is off: " + table.error());
  // A failed table counts as zero rows, so the face keeps no slices and the later lamp calls find
  // nothing to light.
  face_.Setup(chunksParent.Get(), table ? static_cast<int>(table->rewarItem.size()) : 0);
  // baseAmount_ is still 0 here unless Init ran before Awake; a later Init draws the rows again
  // with the real amount.
  if (table) face_.ShowRows(table.value(), baseAmount_);
  rewards::Show(MessageImgDiamond, false);
  rewards::Show(MessageImgSkill, false);
  rewards::Show(MessageImgCannon, false);
  rewards::Show(MessagePanel, false);
}

void SpinWheel::Start() { rewards::SetText(TextNext, GameConst::TextNext()); }

void SpinWheel::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

void SpinWheel::Init(int amount, std::function<void()> onClosed, SpinWheelMode mode) {
  baseAmount_ = amount;
  mode_ = mode;
  // Every opening shows what each slice pays: only a multiplier slice takes the amount.
  if (const SpinWheelSetup* table = setup()) face_.ShowRows(*table, baseAmount_);
  if (onClosed) onWheelClosed_ = std::move(onClosed);
}

void SpinWheel::Open(int amount, std::function<void()> onClosed, SpinWheelMode mode) {
  // Init comes before the activation so that Awake and OnEnable already find the new amount and
  // mode.
  Init(amount, std::move(onClosed), mode);
  object().SetActive(true);
}

void SpinWheel::OnEnable() {
  WheelAnimation(true);
  // Puts back what an earlier opening may have changed: the back button that a spin hides, and the
  // effects that Pulse shows.
  rewards::Show(BtnBack, true);
  rewards::Show(TextSuperFireReady, false);
  rewards::Show(TextTrialCannon, false);
  rewards::Show(EffectReward, false);
  StartRoutine(RequestAtEndOfFrame(this));
}

void SpinWheel::OnDisable() { WheelAnimation(false); }

void SpinWheel::Update() { face_.Update(Time::deltaTime()); }

void SpinWheel::OnClickStartSpin() {
  // A running spin, a failed table or a mode without names ends here, before an event is logged or
  // a video requested.
  if (isSpinning_ || !setup()) return;
  const auto names = NamesFor(mode_);
  if (!names) return;
  GameUtils::LogEvent(names->requestEvent, rewards::LevelPairs());
  GameUtils::ShowRewardedVideo(rewards::WhileAlive(this, &SpinWheel::OnSpinVideoRewarded),
                               rewards::EndWaitOnClosed(), rewards::EndWaitOnFailed(), names->placementTag,
                               rewards::CurrentLevelText(), rewards::CurrentPrefabName());
}

void SpinWheel::OnSpinVideoRewarded(std::optional<AdPlacement>) {
  rewards::EndWait();
  if (rewards::OnLastSubLevel()) rewards::MarkVideoOnLastSubLevel();
  // mode_ is read again here, so the event name follows the mode in force when the reward arrives.
  if (const auto names = NamesFor(mode_)) GameUtils::LogEvent(names->rewardEvent, rewards::LevelPairs());
  StartSpin();
}

// Clamps the index instead of refusing it: with eight rows 11 becomes 7 and -1 becomes 0. Without
// a table the result is 0.
void SpinWheel::SetSelectedReward(int index) {
  const SpinWheelSetup* table = setup();
  selectedReward_ = ClampRow(index, table ? static_cast<int>(table->rewarItem.size()) : 0);
}

void SpinWheel::StartSpin() {
  const SpinWheelSetup* table = setup();
  if (!table || isSpinning_) return;
  const SpinPlan plan = PlanSpin(*table, &DrawInt);
  spinDuration_ = plan.duration;
  SetSelectedReward(plan.selected);
  WheelAnimation(false);
  // Set before the routine starts, because the routine itself clears the flag when the spin is
  // over.
  isSpinning_ = true;
  StartRoutine(RotateArrow(static_cast<float>(plan.duration), static_cast<float>(plan.targetDegrees)));
  // A loaded table has a duration of at least 1 second, so the routine waits at least one frame
  // and shows the button again only after this line has hidden it.
  rewards::Show(BtnBack, false);
}

// Turns the arrow from its present angle to an absolute target, so the angle left by the last spin
// changes the distance travelled but not the landing place. From 90 to 1485 degrees, for example,
// it travels 1395.
Routine SpinWheel::RotateArrow(float duration, float target) {
  Object* arrow = Arrow.Get();
  const float start = arrow ? arrow->transform().eulerAngles().z : 0.0f;
  for (float t = 0.0f; t < duration; t += Time::deltaTime()) {
    // The arrow is looked up again after each wait; if it is gone, the time still runs out and the
    // reward is still paid.
    if (Object* alive = Arrow.Get()) {
      alive->transform().SetEulerAngles({0.0f, 0.0f, ArrowAngle(start, target, animationCurve, t, duration)});
    }
    co_await NextFrame();
  }
  // The loop stops at the first time past the duration without drawing it, so this line sets the
  // exact landing angle, whatever value the curve ends on.
  if (Object* alive = Arrow.Get()) alive->transform().SetEulerAngles({0.0f, 0.0f, target});
  // The payout runs while isSpinning_ is still true, so a spin requested during it is refused.
  OnSpinEnd();
  isSpinning_ = false;
  rewards::Show(BtnBack, true);
}

void SpinWheel::OnSpinEnd() {
  Log::Info("You have won " + std::to_string(selectedReward_));
  Pulse(EffectReward);
  face_.BlinkWinner(selectedReward_);
  GiveReward();
}

// Pays from the current selectedReward_ and baseAmount_. Nothing records that a slice has been
// paid, so a further call pays it again.
void SpinWheel::GiveReward() {
  const SpinWheelSetup* table = setup();
  if (!table) return;
  const WheelPayout payout = PayoutFor(
      table->rewarItem[static_cast<size_t>(ClampRow(selectedReward_, SpinWheelSetup::kRows))], baseAmount_);
  switch (payout.kind) {
    case WheelPayout::Kind::Diamonds: {
      const Object* point = DiamondEffectPoint.Get();
      // Without an effect point the diamonds start from the panel's own position.
      const glm::vec3 from = point ? point->transform().position() : transform().position();
      EventMessenger::Broadcast<glm::vec3>(GameConst::EventSpawnUIDiamonds, from);
      EventMessenger::Broadcast<int>(GameConst::EventSpinRewardDiamond, payout.diamonds);
      break;
    }
    case WheelPayout::Kind::SuperFire:
      Pulse(TextSuperFireReady);
      EventMessenger::Broadcast<std::string>(GameConst::EventSpinRewardSuperFire, payout.id);
      break;
    case WheelPayout::Kind::CannonTrial:
      Pulse(TextTrialCannon);
      EventMessenger::Broadcast<std::string, int>(GameConst::EventSpinRewardCannon, payout.id,
                                                  payout.subLevels);
      break;
    case WheelPayout::Kind::None:
      break;
  }
}

void SpinWheel::OnClickReward() {
  GiveReward();
  rewards::Show(MessagePanel, false);
}

void SpinWheel::OnClickBack() {
  object().SetActive(false);
  // Runs after the panel is hidden. The callback is kept, so a later close runs it again unless
  // Init has replaced it.
  if (onWheelClosed_) onWheelClosed_();
}

void SpinWheel::Pulse(const Ref<Object>& target) {
  if (target) StartRoutine(PulseRoutine(target));
}

}  // namespace qx
