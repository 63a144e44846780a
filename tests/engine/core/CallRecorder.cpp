/*
 * Holds the one journal that recorders share, created on first use, and registers CallRecorder as
 * a component.
 */
#include "tests/engine/core/CallRecorder.h"

#include "engine/assets/ComponentRegistry.h"

namespace qx::test {

std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

}  // namespace qx::test

using qx::test::CallRecorder;
QX_REGISTER_COMPONENT(CallRecorder) {}
