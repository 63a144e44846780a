/*
 * Copies the position and button index 0 from the current input system, or returns a default frame
 * without one.
 */
#include "engine/ui/PointerSource.h"

#include "engine/input/InputSystem.h"

namespace qx {

PointerFrame InputPointerSource::Read() {
  const InputSystem* input = InputSystem::Current();
  if (!input) return {};
  const PointerState& state = input->pointer();
  return {state.position, state.pressed[0], state.held[0], state.released[0]};
}

}  // namespace qx
