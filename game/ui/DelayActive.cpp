#include "game/ui/DelayActive.h"

#include <cstddef>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace qx {

QX_REGISTER_COMPONENT(DelayActive) {
  type.Field("Gos", &DelayActive::Gos).Field("Delays", &DelayActive::Delays);
}

void DelayActive::OnEnable() {
  for (int index = 0; index < static_cast<int>(Gos.size()); ++index) StartDelayShow(index);
}

void DelayActive::StartDelayShow(int index) { StartRoutine(DelayShowRoutine(index)); }

float DelayActive::DelayFor(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= Delays.size()) return 0.0f;
  const float delay = Delays[static_cast<size_t>(index)];
  return delay > 0.0f ? delay : 0.0f;  // also NaN
}

Routine DelayActive::DelayShowRoutine(int index) {
  const Ref<Object> target = Gos[static_cast<size_t>(index)];
  if (Object* shown = target.Get()) shown->SetActive(false);
  const float delay = DelayFor(index);
  // A wait of no time would be over within this frame, and the object would never be seen hidden.
  if (delay > 0.0f) {
    co_await Wait(delay);
  } else {
    co_await NextFrame();
  }
  if (Object* hidden = target.Get()) hidden->SetActive(true);
}

}  // namespace qx
