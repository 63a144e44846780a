/*
 * Builds the services from one group of settings and keeps a pointer to the set in use. That
 * pointer does not own its set: whoever installs one must uninstall it before destroying it.
 */
#include "engine/platform/PlatformServices.h"

#include <utility>

namespace qx {
namespace {
PlatformServices* installed = nullptr;
}  // namespace

PlatformServices::PlatformServices(const PlatformServicesSettings& settings)
    : adverts_(settings.logDirectory, settings.clock),
      analytics_(settings.logDirectory, settings.clock),
      attribution_(settings.logDirectory, settings.clock),
      social_(settings.logDirectory, settings.clock),
      haptics_(std::make_unique<RecordingHaptics>()),
      urls_(settings.allowedUrls) {}

void PlatformServices::SetHapticsBackend(std::unique_ptr<HapticsBackend> backend) {
  // A null backend is ignored, since haptics() dereferences the pointer unchecked.
  if (backend) haptics_ = std::move(backend);
}

void PlatformServices::Pump() {
  social_.Pump();
  adverts_.Pump();
}

PlatformServices& PlatformServices::Current() {
  if (installed) return *installed;
  // Built at the first call that finds nothing installed, then kept until the program exits.
  static PlatformServices fallback;
  return fallback;
}

bool PlatformServices::IsInstalled() { return installed != nullptr; }

PlatformServices* PlatformServices::Install(PlatformServices* services) {
  return std::exchange(installed, services);
}

}  // namespace qx
