/*
 * Keeps the process-wide list of system registrations, sorted by order, from which each engine
 * creates its systems.
 */
#include "engine/app/EngineSystem.h"

#include <algorithm>
#include <vector>

namespace qx {
namespace {
std::vector<SystemRegistration>& Registrations() {
  // Built on first use, so static initializers in other source files can register.
  static std::vector<SystemRegistration> registrations;
  return registrations;
}
}  // namespace

void SystemRegistry::Register(SystemRegistration registration) {
  auto& all = Registrations();
  all.push_back(std::move(registration));
  // Stable, so equal orders keep their registration order.
  std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
}

const std::vector<SystemRegistration>& SystemRegistry::All() { return Registrations(); }

}  // namespace qx
