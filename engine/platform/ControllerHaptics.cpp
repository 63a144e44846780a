/*
 * Turns an impact into two motor strengths and a duration and sends them through SDL. The device
 * looks for a controller at each rumble, so one plugged in or pulled out is noticed at the next
 * impact. An impact is counted only when SDL accepts the rumble.
 */
#include "engine/platform/ControllerHaptics.h"

#include <SDL.h>

namespace qx {
namespace {

class SdlRumbleDevice final : public RumbleDevice {
 public:
  SdlRumbleDevice() : ready_(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}
  ~SdlRumbleDevice() override {
    // The controller is closed while its subsystem still runs. The quit pairs with a successful
    // init only, as SDL counts both.
    if (controller_) SDL_GameControllerClose(controller_);
    if (ready_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  SdlRumbleDevice(const SdlRumbleDevice&) = delete;
  SdlRumbleDevice& operator=(const SdlRumbleDevice&) = delete;

  bool Play(const Rumble& rumble) override {
    SDL_GameController* controller = Controller();
    return controller && SDL_GameControllerRumble(controller, rumble.lowFrequency, rumble.highFrequency,
                                                  rumble.milliseconds) == 0;
  }

 private:
  // The open controller while it stays attached, else the first one connected now.
  SDL_GameController* Controller() {
    if (!ready_) return nullptr;
    if (controller_ && SDL_GameControllerGetAttached(controller_)) return controller_;
    if (controller_) SDL_GameControllerClose(controller_);
    controller_ = nullptr;
    // Brings SDL's device list up to date before the scan. A controller that fails to open leaves
    // the pointer null, so the next index is tried.
    SDL_GameControllerUpdate();
    for (int index = 0; index < SDL_NumJoysticks() && !controller_; ++index) {
      if (SDL_IsGameController(index)) controller_ = SDL_GameControllerOpen(index);
    }
    return controller_;
  }

  bool ready_;
  SDL_GameController* controller_ = nullptr;
};

}  // namespace

Rumble RumbleFor(HapticImpact impact) {
  switch (impact) {
    case HapticImpact::Light:
      return {0x3000, 0x6000, 40};
    case HapticImpact::Medium:
      return {0x7000, 0x9000, 70};
    case HapticImpact::Heavy:
      return {0xC000, 0xFFFF, 120};
  }
  // Reached only by a value outside the enum: no strength, no time.
  return {};
}

void ControllerHaptics::Play(HapticImpact impact) {
  if (device_ && device_->Play(RumbleFor(impact))) ++rumbled_;
}

std::unique_ptr<ControllerHaptics> MakeControllerHaptics() {
  return std::make_unique<ControllerHaptics>(std::make_unique<SdlRumbleDevice>());
}

}  // namespace qx
