/*
 * Connects the shake event to a UIShake. The event only marks the start time; Update then passes
 * the current time, the duration, the strength and the transform to the shake, which does the
 * moving.
 */
#include "game/ui/EasyUIShaker.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "game/core/EventMessenger.h"
#include "game/core/GameConst.h"

namespace qx {

QX_REGISTER_COMPONENT(EasyUIShaker) {
  type.Field("ShakeDuration", &EasyUIShaker::ShakeDuration).Field("ShakeLevel", &EasyUIShaker::ShakeLevel);
}

// An engine torn down whole runs no OnDestroy; the messenger must not keep a handler to this.
EasyUIShaker::~EasyUIShaker() { StopListening(); }

void EasyUIShaker::Start() {
  EventMessenger::AddListener(GameConst::EventShakeUI, Delegate<void()>(this, &EasyUIShaker::OnShakeUI));
  listening_ = true;
}

void EasyUIShaker::OnDestroy() { StopListening(); }

void EasyUIShaker::StopListening() {
  // Both OnDestroy and the destructor come here, so the second call must find nothing left to
  // remove.
  if (!listening_) return;
  // The delegate is built from the same object and method as in Start, so that it matches the one
  // registered there.
  EventMessenger::RemoveListener(GameConst::EventShakeUI, Delegate<void()>(this, &EasyUIShaker::OnShakeUI));
  listening_ = false;
}

void EasyUIShaker::OnShakeUI() { shake_.Start(Time::time()); }

void EasyUIShaker::Update() { shake_.Update(Time::time(), ShakeDuration, ShakeLevel, transform()); }

}  // namespace qx
