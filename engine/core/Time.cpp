/*
 * Holds the one TimeState that all of Time's accessors share.
 */
#include "engine/core/Time.h"

namespace qx {

TimeState& Time::State() {
  static TimeState state;
  return state;
}

}  // namespace qx
