/*
 * Waits, then drops the reference and destroys its object; if the object has gone meanwhile,
 * `held` stays as it is.
 */
#include "game/battle/DestroyHeldAfter.h"

#include <algorithm>

#include "engine/core/Scene.h"

namespace qx {

Routine DestroyHeldAfter(float seconds, std::vector<Ref<Object>>& held, Ref<Object> o) {
  co_await Wait(seconds);
  Object* target = o.Get();
  if (!target) co_return;
  std::erase(held, o);
  target->scene().Destroy(target);
}

}  // namespace qx
