/*
 * Run turns the callback into a coroutine and hands it to the start-up component to drive.
 */
#include "game/core/DelayCall.h"

#include <utility>

#include "game/core/GameLoader.h"
#include "game/core/GameUtils.h"

namespace qx {
namespace {

// Both parameters are taken by value, so the coroutine keeps its own callback after Run has
// returned.
Routine DelayRoutine(float seconds, DelayCallback callback) {
  co_await Wait(seconds);
  if (callback) callback();
}

}  // namespace

RoutineHandle DelayCall::Run(float seconds, DelayCallback callback) {
  GameLoader* host = GameLoader::Instance;
  if (!host) {
    GameUtils::LogError("DelayCall: no start-up component to host the call; it is dropped");
    return {};
  }
  return host->StartRoutine(DelayRoutine(seconds, std::move(callback)));
}

}  // namespace qx
