/*
 * Keeps one function-local dispatcher, constructed thread-safely on the first call.
 */
#include "game/core/EventMessenger.h"

namespace qx {

EventDispatcher& EventMessenger::dispatcher() {
  static EventDispatcher instance;
  return instance;
}

}  // namespace qx
